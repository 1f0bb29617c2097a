/*
 * Runs the removal on the current network or a copy, with the kind fixed by the template
 * arguments.
 */
#include "transform/multiple_lines_commands.h"

#include "core/frame/session.h"

namespace vanzo {

template <bool Loops, int Mode>
bool RunRemoveMultipleLines(CommandRun& r, std::span<const double> values) {
    // The call may replace CurrentNetwork and, when nothing changed, dispose the copy, so the
    // starting network is remembered for putting back.
    net1* source = r.s.CurrentNetwork;
    const bool changed =
        RemoveLoopsOrMultipleLines(r.s, r.s.CurrentNetwork, values[0] != 0, Loops, Mode, true);
    if (!changed)
        r.s.CurrentNetwork = source;
    return changed;
}

// The header only declares the template, so a combination used there needs its instantiation here
// to link.
template bool RunRemoveMultipleLines<false, SumValues>(CommandRun&, std::span<const double>);
template bool RunRemoveMultipleLines<false, NumberOfLines>(CommandRun&, std::span<const double>);
template bool RunRemoveMultipleLines<false, MinValue>(CommandRun&, std::span<const double>);
template bool RunRemoveMultipleLines<false, MaxValue>(CommandRun&, std::span<const double>);
template bool RunRemoveMultipleLines<false, SingleLine>(CommandRun&, std::span<const double>);
template bool RunRemoveMultipleLines<true, SumValues>(CommandRun&, std::span<const double>);

} // namespace vanzo
