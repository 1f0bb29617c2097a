// The lines of citation networks and cohesion: main paths and the critical
// path, the two-mode core review (N rows); islands and two-mode cores (C
// rows); traversal weights, probabilistic flow, genetic structure,
// generalized cores and the two-mode core border (V rows).
#include "analysis/critical_path_commands.h"
#include "analysis/generalized_core_commands.h"
#include "analysis/island_commands.h"
#include "analysis/main_path_commands.h"
#include "analysis/probabilistic_flow.h"
#include "analysis/probabilistic_flow_commands.h"
#include "analysis/traversal_weight_commands.h"
#include "analysis/two_mode_core_commands.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

bool Refuse(MacroCall& c, const std::string& text) {
    ShowWarning(c.s, text);
    return false;
}

// A logged tolerance lies in [0, 1], as the dialogs ask it.
bool Tolerance(MacroCall& c, std::size_t at, double& t) {
    t = c.arg(at).real;
    if (t < 0 || t > 1)
        return Refuse(c, "Tolerance must be a real number between 0 and 1");
    return true;
}

bool KeyRoute(MacroCall& c, KeyRouteResult result) {
    switch (result) {
    case KeyRouteResult::Done:
        return true;
    case KeyRouteResult::NotAcyclic:
        return Refuse(c, "Network is not acyclic.");
    case KeyRouteResult::TooLarge:
        return Refuse(c, "Sequential number of route larger than number of arcs.");
    default:
        return Refuse(c, c.arg(1).text + "\n is not a valid input.\n Routes or intervals of "
                                         "routes should be delimited with one space or one comma.");
    }
}

bool LocalKeyRoute(MacroCall& c) {
    double t = 0;
    if (!Tolerance(c, 2, t))
        return false;
    return KeyRoute(c, FindKeyRouteLocalMainPath(c.s, c.arg(1).text, t, c.arg(3).truth));
}

bool GlobalKeyRoute(MacroCall& c) {
    return KeyRoute(c, FindKeyRouteGlobalMainPath(c.s, c.arg(1).text, c.arg(2).truth));
}

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<CriticalPathMethodCommand>(),
    DefinedRow<GlobalMainPathCommand>(),
    DefinedRow<ForwardLocalMainPathCommand>(),
    DefinedRow<BackwardLocalMainPathCommand>(),
    DefinedRow<LocalMainPathThroughClusterCommand>(),
    DefinedRow<GlobalMainPathThroughClusterCommand>(),
    {LocalKeyRouteCode.word, CodeMatch::Whole, 0, "net sel real one", NoRole, &LocalKeyRoute},
    {GlobalKeyRouteCode.word, CodeMatch::Whole, 0, "net sel one", NoRole, &GlobalKeyRoute},
    DefinedRow<TwoModeCoreReviewCommand>(),
};

constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<TwoModeCoreCommand>(),
    DefinedRow<ValuedTwoModeCoreCommand>(),
    DefinedRow<LineIslandsCommand>(),
    DefinedRow<VertexIslandsCommand>(),
};

constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<SearchPathCountCommand>(),          DefinedRow<SearchPathLinkCountCommand>(),
    DefinedRow<SearchPathNodePairCommand>(),       DefinedRow<ProbabilisticFlowVectorCommand>(),
    DefinedRow<GeneticStructureVectorsCommand>(),  DefinedRow<GeneralizedCoreVectorCommand>(),
    DefinedRow<TwoModeCoreBorderVectorsCommand>(),
};

} // namespace

std::span<const MacroCommandRow> CitationNetworkRows() {
    return NetworkRows;
}
std::span<const MacroCommandRow> CitationPartitionRows() {
    return PartitionRows;
}
std::span<const MacroCommandRow> CitationVectorRows() {
    return VectorRows;
}

} // namespace vanzo
