// The lines of the search numberings and Reverse Cuthill-McKee (P NUMB and
// RCM, which have definitions), the bicomponents and the maximum flows (N
// BIC, BIC1, and MAXF... and MAFL..., which have definitions) and the distributions of distances (V
// DISTRDISTALL, DISTRDISTCLS, which have definitions). The letter after
// MAXF is L when line values are the capacities and 1 when every path
// carries one unit, as in SHP; after MAFL the letters are the other way
// round (L when units are counted, 1 when line values are used). The next
// letter is C when the vertices were identified in the source.
#include "analysis/bicomponents.h"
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

// ---- N

bool Bic(MacroCall& c) {
    const bool asNew = LeadingWholeNumber(c.token2) != LeadingWholeNumber(c.arg(0).text);
    const bool hierarchy = c.code == BicomponentsCode.word;
    BiconnectedComponentsCommand(c.s, hierarchy, true, true, static_cast<vint>(c.arg(1).whole),
                                 asNew);
    return true;
}

constexpr MacroCommandRow NetworkRows[] = {
    {BicomponentsCode.word, CodeMatch::Whole, 0, "net int", NoRole, &Bic},
    {BicomponentsOnlyCode.word, CodeMatch::Whole, 0, "net int", NoRole, &Bic},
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
