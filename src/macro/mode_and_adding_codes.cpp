// The N lines of the one- and two-mode conversions and of the commands that
// add vertices and lines: INCIDENCE2MODE, 1MODE2MODE, 2MODE1MODE,
// 2MODE1MODESIMPLE and LOOPSTODUPLICATES read their definitions; NORM12,
// ADDSS and ADDSIBL have their own procedures.
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "platform/dialogs.h"
#include "transform/adding_commands.h"
#include "transform/mode_conversion_commands.h"

namespace vanzo {

namespace {

bool Norm12(MacroCall& c) {
    const std::int64_t kind = c.arg(1).whole;
    if (kind < 1 || kind > 7) {
        ShowWarning(c.s, "Kind of normalisation must be 1..7.");
        return false;
    }
    const NormalizeResult r = NormalizeOneModeByLoops(c.s, static_cast<int>(kind));
    if (r == NormalizeResult::Done)
        return true;
    DialogsOf(c.s).ShowMessage(NormalizeRefusal(r));
    return false;
}

bool AddSs(MacroCall& c) {
    if (AddSourceAndSink(c.s, c.s.CurrentNetwork, c.arg(1).real))
        return true;
    DialogsOf(c.s).ShowMessage("Cannot add source and sink!");
    return false;
}

// Character 8 of the code: "1" for a common predecessor.
bool AddSibl(MacroCall& c) {
    AddSiblingEdges(c.s, c.code.size() > 7 && c.code[7] == '1' ? 1 : 0);
    return true;
}

constexpr MacroCommandRow Rows[] = {
    DefinedRow<IncidenceCommand>(),
    DefinedRow<OneModeToTwoModeCommand>(),
    DefinedRow<TwoModeToOneModeCommand>(),
    DefinedRow<TwoModeColsZeroCommand>(),
    {NormalizeByLoopsCode.word, CodeMatch::Whole, 0, "net byte", std::nullopt, &Norm12},
    {AddSourceSinkCode.word, CodeMatch::Whole, 0, "net kreal", std::nullopt, &AddSs},
    DefinedRow<LoopsToDuplicatesCommand>(),
    {SiblingEdgesCode.word, CodeMatch::Prefix, 7, "net", std::nullopt, &AddSibl},
};

} // namespace

std::span<const MacroCommandRow> ModeAndAddingCommandRows() {
    return Rows;
}

} // namespace vanzo
