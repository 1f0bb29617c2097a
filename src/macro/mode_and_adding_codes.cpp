// The N lines of the one- and two-mode conversions and of the commands that
// add vertices and lines: INCIDENCE2MODE, 1MODE2MODE, 2MODE1MODE,
// 2MODE1MODESIMPLE, NORM12, ADDSS, LOOPSTODUPLICATES and ADDSIBL read their
// definitions.
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "transform/adding_commands.h"
#include "transform/mode_conversion_commands.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow Rows[] = {
    DefinedRow<IncidenceCommand>(),
    DefinedRow<OneModeToTwoModeCommand>(),
    DefinedRow<TwoModeToOneModeCommand>(),
    DefinedRow<TwoModeColsZeroCommand>(),
    DefinedRow<NormalizeByLoopsCommand>(),
    DefinedRow<AddSourceAndSinkCommand>(),
    DefinedRow<LoopsToDuplicatesCommand>(),
    DefinedRow<SiblingEdgesInputCommand>(),
    DefinedRow<SiblingEdgesOutputCommand>(),
    // A longer code (ADDSIBLX) runs the twin its direction digit names.
    PickingRow<SiblingEdgesCode, SiblingEdgesInputCommand, &SiblingEdgesByDirectionDigit>(),
};

} // namespace

std::span<const MacroCommandRow> ModeAndAddingCommandRows() {
    return Rows;
}

} // namespace vanzo
