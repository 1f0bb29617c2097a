/*
 * Correlates the degrees at the two ends of the lines. DegreeAssortativity fills one degree table
 * per side, gathers whole-number sums over the lines and turns to floating point only for the
 * final quotient. The command checks the side numbers before converting them, then reports, sets
 * the constant and logs whether or not a value exists.
 */
#include "analysis/assortativity.h"

#include "analysis/degrees.h"
#include "analysis/info_helpers.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "transform/network_command.h"

#include <cmath>

namespace vanzo {

std::optional<double> DegreeAssortativity(const net1& net, DirectionModes sourceSide,
                                          DirectionModes targetSide) {
    IntArray source(static_cast<std::size_t>(net.dimen) + 1, 0);
    IntArray target(static_cast<std::size_t>(net.dimen) + 1, 0);
    DegreesByDirection(net, source, sourceSide);
    DegreesByDirection(net, target, targetSide);
    // An arc is itself part of the output degree of its tail and the input degree of its head, so
    // one is taken off there; the opposite degrees do not hold it.
    const std::int64_t lessX = sourceSide == OutputMode ? 1 : 0;
    const std::int64_t lessY = targetSide == InputMode ? 1 : 0;
    // Whole sums, so that a constant side is recognised exactly.
    __int128 m = 0, sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    auto add = [&](vint from, vint to) {
        const __int128 x = source[static_cast<std::size_t>(from)] - lessX;
        const __int128 y = target[static_cast<std::size_t>(to)] - lessY;
        ++m;
        sx += x;
        sy += y;
        sxy += x * y;
        sxx += x * x;
        syy += y * y;
    };
    ForEachLine(net, [&](const lines& line) {
        vint from = 0;
        vint to = 0;
        LineEnds(net, &line, from, to);
        add(from, to);
        if (line.edge)
            add(to, from);
    });
    // These are m squared times the variances, and 0 exactly when a side is constant. For arcs 1
    // -> 2, 1 -> 3 and 2 -> 3 with Output-Input, x is 1, 1, 0 and y is 0, 1, 1: cxx = cyy = 3 * 2
    // - 4 = 2, cxy = 3 * 1 - 4 = -1, and the result is -0.5.
    const __int128 cxx = m * sxx - sx * sx;
    const __int128 cyy = m * syy - sy * sy;
    if (m == 0 || cxx == 0 || cyy == 0)
        return std::nullopt;
    const long double cxy = static_cast<long double>(m * sxy - sx * sy);
    // The roots are taken separately because the whole product cxx * cyy could pass 128 bits.
    return static_cast<double>(cxy / (std::sqrt(static_cast<long double>(cxx)) *
                                      std::sqrt(static_cast<long double>(cyy))));
}

std::string AssortativityName(DirectionModes sourceSide, DirectionModes targetSide) {
    return std::string(sourceSide == OutputMode ? "Output" : "Input") +
           (targetSide == OutputMode ? "-Output" : "-Input");
}

bool DegreeAssortativityCommand(Session& s, int sourceSide, int targetSide) {
    auto side = [](int x) { return x == InputMode || x == OutputMode; };
    if (!side(sourceSide) || !side(targetSide)) {
        ShowWarning(s, "Degree kinds must be 0 (Input) or 1 (Output).");
        return false;
    }
    // A current network must be set by now, as the pointer is followed without a test.
    const net1& net = *s.CurrentNetwork;
    const DirectionModes source = DirectionFromNumber(sourceSide);
    const DirectionModes target = DirectionFromNumber(targetSide);
    const std::string name = AssortativityName(source, target);
    BeginCommand(s, name + " Degree Assortativity of " + net.vsebina);
    const std::optional<double> value = DegreeAssortativity(net, source, target);
    ResetReportedConstants(s, 1);
    if (value) {
        SetReportedConstant(s, 1, *value);
        ReportLine(s, " " + name + " Degree Assortativity = " + RealToString(*value, 0, 5));
    } else {
        // Having no value is a result, not a failure: the log line is still written and the
        // command returns true.
        SetReportedConstant(s, 1, static_cast<double>(Infinity));
        ReportLine(s, " Degree Assortativity cannot be computed.");
    }
    const std::string number = IntToString(net.oznaka_tabele);
    AppendLogLine(s, DegreeAssortativityCode.Head(number) + number + " " + IntToString(sourceSide) +
                         " " + IntToString(targetSide) + SizeText(net.dimen));
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
