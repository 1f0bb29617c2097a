/*
 * Adapts command arguments to the network-enlarging functions.
 */
#include "transform/adding_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool RunLoopsToDuplicates(CommandRun& r, std::span<const double> values) {
    ReplaceLoopsWithDuplicates(r.s, values[0] == 1 ? 1 : 0);
    return true;
}

template <int Direction> bool RunSiblingEdges(CommandRun& r, std::span<const double>) {
    AddSiblingEdges(r.s, Direction);
    return true;
}

// The template's body is visible only here, so both directions that the header's definitions point
// to must be instantiated.
template bool RunSiblingEdges<0>(CommandRun&, std::span<const double>);
template bool RunSiblingEdges<1>(CommandRun&, std::span<const double>);

const CommandDefinition* SiblingEdgesByDirectionDigit(std::string_view code) {
    // The size test guards the index: "ADDSIBL" has seven characters and falls to the output twin.
    return code.size() > 7 && code[7] == '1' ? &SiblingEdgesInputCommand
                                             : &SiblingEdgesOutputCommand;
}

bool RunAddSourceAndSink(CommandRun& r, std::span<const double> values) {
    return AddSourceAndSink(r.s, r.s.CurrentNetwork, values[0]);
}

} // namespace vanzo
