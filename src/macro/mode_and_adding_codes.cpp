// The N lines of the one- and two-mode conversions and of the commands that
// add vertices and lines: INCIDENCE2MODE, 1MODE2MODE, 2MODE1MODE,
// 2MODE1MODESIMPLE, NORM12, ADDSS, LOOPSTODUPLICATES and ADDSIBL.
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "macro/dispatchers.h"
#include "platform/dialogs.h"
#include "transform/adding.h"
#include "transform/mode_conversions.h"

namespace vanzo {

namespace {

template <void (*Command)(Session&)> bool Plain(MacroCall& c) {
    Command(c.s);
    return true;
}

bool RowsEqualCols(MacroCall& c) {
    const net1& net = *c.s.CurrentNetwork;
    if (net.dimen2 == 0 || net.dimen2 * 2 != net.dimen) {
        ShowWarning(c.s, "2-Mode Network with the same number of vertices in both subsets needed.");
        return false;
    }
    TwoModeToOneModeRowsEqualCols(c.s);
    return true;
}

bool ColsZero(MacroCall& c) {
    if (c.s.CurrentNetwork->dimen2 == 0) {
        ShowWarning(c.s, "2-Mode Network needed.");
        return false;
    }
    TwoModeToOneModeColsZero(c.s, c.arg(1).truth);
    return true;
}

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

bool LoopsToDuplicates(MacroCall& c) {
    ReplaceLoopsWithDuplicates(c.s, c.arg(1).whole == 1 ? 1 : 0);
    return true;
}

// Character 8 of the code: "1" for a common predecessor.
bool AddSibl(MacroCall& c) {
    AddSiblingEdges(c.s, c.code.size() > 7 && c.code[7] == '1' ? 1 : 0);
    return true;
}

constexpr MacroCommandRow Rows[] = {
    {IncidenceCode.word, CodeMatch::Whole, 0, "net", std::nullopt, &Plain<MakeIncidenceNetwork>},
    {OneModeToTwoModeCode.word, CodeMatch::Whole, 0, "net", std::nullopt, &Plain<OneModeToTwoMode>},
    {TwoModeToOneModeCode.word, CodeMatch::Whole, 0, "net", std::nullopt, &RowsEqualCols},
    {TwoModeColsZeroCode.word, CodeMatch::Whole, 0, "net byte", std::nullopt, &ColsZero},
    {NormalizeByLoopsCode.word, CodeMatch::Whole, 0, "net byte", std::nullopt, &Norm12},
    {AddSourceSinkCode.word, CodeMatch::Whole, 0, "net kreal", std::nullopt, &AddSs},
    {LoopsToDuplicatesCode.word, CodeMatch::Whole, 0, "net byte", std::nullopt, &LoopsToDuplicates},
    {SiblingEdgesCode.word, CodeMatch::Prefix, 7, "net", std::nullopt, &AddSibl},
};

} // namespace

std::span<const MacroCommandRow> ModeAndAddingCommandRows() {
    return Rows;
}

} // namespace vanzo
