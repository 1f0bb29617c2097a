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

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<CriticalPathMethodCommand>(),
    DefinedRow<GlobalMainPathCommand>(),
    DefinedRow<ForwardLocalMainPathCommand>(),
    DefinedRow<BackwardLocalMainPathCommand>(),
    DefinedRow<LocalMainPathThroughClusterCommand>(),
    DefinedRow<GlobalMainPathThroughClusterCommand>(),
    DefinedRow<KeyRouteLocalMainPathCommand>(),
    DefinedRow<KeyRouteGlobalMainPathCommand>(),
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
