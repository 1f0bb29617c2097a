// The lines of citation networks and cohesion: main paths and the critical
// path, the two-mode core review (N rows); islands and two-mode cores (C
// rows); traversal weights, probabilistic flow, genetic structure,
// generalized cores and the two-mode core border (V rows).
#include "analysis/critical_path.h"
#include "analysis/generalized_core_commands.h"
#include "analysis/islands.h"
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
#include "platform/dialogs.h"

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

// "N k CPM net L|1 S|D (m)"
bool Cpm(MacroCall& c) {
    const bool useValues = c.arg(1).text == "L";
    const bool only = c.arg(2).text == "S";
    if (CriticalPathCommand(c.s, useValues, only, true, false))
        return true;
    DialogsOf(c.s).ShowMessage("Cannot execute CPM!");
    return false;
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

// The island sizes as the dialogs accept them: 1 <= minimum <= maximum <= n.
bool IslandSizes(MacroCall& c, std::size_t at, vint& minSize, vint& maxSize) {
    const std::int64_t n = c.s.CurrentNetwork->dimen;
    const std::int64_t low = c.arg(at).whole;
    const std::int64_t high = c.arg(at + 1).whole;
    if (low < 1 || low > n)
        return Refuse(c, "Input Minimum Size of Island [1.." + std::to_string(n) + "].");
    if (high < low || high > n)
        return Refuse(c, "Input Maximum Size of Island [" + std::to_string(low) + ".." +
                             std::to_string(n) + "].");
    minSize = static_cast<vint>(low);
    maxSize = static_cast<vint>(high);
    return true;
}

bool Simple(const MacroCall& c) {
    return c.code.size() > 9 && c.code[9] == '1';
}

// "C k ISLANDSLW<v> net [min,max,mode] (n)"
bool LineIslands(MacroCall& c) {
    vint minSize = 0;
    vint maxSize = 0;
    if (!IslandSizes(c, 1, minSize, maxSize))
        return false;
    const std::int64_t mode = c.arg(3).whole;
    FindIslandsByLineWeights(c.s, minSize, maxSize, Simple(c),
                             mode == 0 || mode == 1 ? static_cast<int>(mode) : 2);
    return true;
}

// "C k ISLANDSVW<v> net vec [min,max] (n)"
bool VertexIslands(MacroCall& c) {
    if (c.s.CurrentVector->dimen != c.s.CurrentNetwork->dimen)
        return Refuse(c, "Network and Vector of equal size needed.");
    vint minSize = 0;
    vint maxSize = 0;
    if (!IslandSizes(c, 2, minSize, maxSize))
        return false;
    FindIslandsByVertexWeights(c.s, minSize, maxSize, Simple(c));
    return true;
}

constexpr MacroCommandRow NetworkRows[] = {
    {CriticalPathCode.word, CodeMatch::Whole, 0, "net word word", NoRole, &Cpm},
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
    {LineIslandsCode.word, CodeMatch::Prefix, 9, "net int int int", NoRole, &LineIslands},
    {VertexIslandsCode.word, CodeMatch::Prefix, 9, "net vec int int", NoRole, &VertexIslands},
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
