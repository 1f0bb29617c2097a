// The lines of the search numberings and Reverse Cuthill-McKee (P NUMB and
// RCM), the bicomponents and the maximum flows (N BIC, BIC1, MAXF... and
// MAFL...) and the distributions of distances (V DISTRDISTALL,
// DISTRDISTCLS), all of which have definitions. The letter after
// MAXF is L when line values are the capacities and 1 when every path
// carries one unit, as in SHP; after MAFL the letters are the other way
// round (L when units are counted, 1 when line values are used). The next
// letter is C when the vertices were identified in the source.
#include "analysis/bicomponent_commands.h"
#include "analysis/distance_commands.h"
#include "analysis/max_flow.h"
#include "analysis/max_flow_commands.h"
#include "analysis/numbering_commands.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<BicomponentsCommand>(),
    DefinedRow<BicomponentsOnlyCommand>(),
    DefinedRow<TwoVertexFlowCommand>(),
    DefinedRow<PairsInClusterFlowCommand>(),
};

constexpr MacroCommandRow PermutationRows[] = {
    DefinedRow<SearchNumberingCommand>(),
    DefinedRow<CuthillMcKeeCommand>(),
};

constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<ClusterDistanceDistributionCommand>(),
    DefinedRow<DistanceDistributionAllCommand>(),
};

} // namespace

std::span<const MacroCommandRow> NumberingFlowNetworkRows() {
    return NetworkRows;
}
std::span<const MacroCommandRow> NumberingPermutationRows() {
    return PermutationRows;
}
std::span<const MacroCommandRow> DistanceDistributionVectorRows() {
    return VectorRows;
}

} // namespace vanzo
