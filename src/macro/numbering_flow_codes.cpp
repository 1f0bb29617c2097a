// The lines of the search numberings and Reverse Cuthill-McKee (P NUMB and
// RCM, which have definitions), the bicomponents and the maximum flows (N
// BIC, BIC1, MAXF..., MAFL..., which has a definition) and the distributions of distances (V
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
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"
#include "platform/dialogs.h"

namespace vanzo {

namespace {

bool Refuse(MacroCall& c, const std::string& text) {
    ShowWarning(c.s, text);
    return false;
}

// ---- N

bool Bic(MacroCall& c) {
    const bool asNew = LeadingWholeNumber(c.token2) != LeadingWholeNumber(c.arg(0).text);
    const bool hierarchy = c.code == BicomponentsCode.word;
    BiconnectedComponentsCommand(c.s, hierarchy, true, true, static_cast<vint>(c.arg(1).whole),
                                 asNew);
    return true;
}

// The logged vertices, shown again while a macro file is played; both must
// lie in the network and differ, as the dialog checks.
bool Maxf(MacroCall& c) {
    const std::string& code = c.code;
    if (code.size() != 6 || (code[4] != 'L' && code[4] != '1') ||
        (code[5] != 'C' && code[5] != 'N')) {
        DialogsOf(c.s).ShowMessage("Unknown command: " + c.line);
        return false;
    }
    vint source = static_cast<vint>(c.arg(1).whole);
    vint sink = static_cast<vint>(c.arg(2).whole);
    if (c.s.MacroMode && !InputInitialTerminalVertex(c.s, 3, source, sink))
        return false;
    const vint n = c.s.CurrentNetwork->dimen;
    if (source < 1 || source > n || sink < 1 || sink > n || source == sink)
        return Refuse(c, "Terminal Vertex:\nInput Vertex Number or (part of) Vertex "
                         "Label.\nInitial and Terminal Vertices must be different.");
    const bool useValues = c.code[4] == 'L';
    const bool identify = c.code[5] == 'C';
    MaximumFlowCommand(c.s, source, sink, !useValues, identify);
    return true;
}

constexpr MacroCommandRow NetworkRows[] = {
    {BicomponentsCode.word, CodeMatch::Whole, 0, "net int", NoRole, &Bic},
    {BicomponentsOnlyCode.word, CodeMatch::Whole, 0, "net int", NoRole, &Bic},
    {MaximumFlowCode.word, CodeMatch::Prefix, 4, "net int int", NoRole, &Maxf},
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
