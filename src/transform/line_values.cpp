/*
 * Rewrites the value of every line in the current network by a formula. Most commands hand their
 * formula to Rewrite, which opens the command, applies it and closes with title and log line; the
 * others do the same steps themselves. Formulas with a limited range first scan the values through
 * AnyValue, before any copy is made, so a refusal changes no value. Normalizing takes two passes,
 * as its divisor depends on all lines.
 */
#include "transform/line_values.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

// The leading space lets the flag be appended straight to the other arguments of the log line.
std::string Flag(bool asNewNetwork) {
    return asNewNetwork ? " 1" : " 0";
}

// The seven steps of a line-value command: frame, copy, formula on every
// line, title, log line with the new-network flag, end.
template <class F>
void Rewrite(Session& s, bool asNewNetwork, const std::string& title, CommandCode code,
             const std::string& description, const std::string& extra, const std::string& arguments,
             F formula) {
    // Has to run before s.CurrentNetwork is used, so that with asNewNetwork the formula works on
    // the new network and not on the source.
    const std::int32_t old = BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork, title);
    ForEachLine(*s.CurrentNetwork, [&formula](lines& line) { line.val = formula(line.val); });
    EndNetworkCommand(s, *s.CurrentNetwork, code, old, description, extra,
                      arguments + Flag(asNewNetwork));
}

// The first line value for which refuse is true; whether there is one.
template <class F> bool AnyValue(const Session& s, F refuse) {
    bool found = false;
    // The walk has no early exit, but once a value is refused the short circuit stops further
    // calls of refuse. Without lines the answer is false, so range checks pass.
    ForEachLine(*s.CurrentNetwork, [&](lines& line) { found = found || refuse(line.val); });
    return found;
}

} // namespace

void MultiplyLineValues(Session& s, double x, bool asNewNetwork) {
    const std::int32_t old = BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork, "Multiplying");
    ForEachLine(*s.CurrentNetwork, [x](lines& line) { line.val *= x; });
    // The constant is formatted twice, by TitleValue for the title and by LogValue for the log
    // line. The word "by" fills the word slot of the command's "net word sreal byte" grammar,
    // which puts the constant in argument 2.
    EndNetworkCommand(s, *s.CurrentNetwork, MultiplyLineValuesCode, old,
                      "Multiplying line values of ", " by " + TitleValue(s, x),
                      " by " + LogValue(s, x) + Flag(asNewNetwork));
}

void DivideLineValues(Session& s, double x, bool asNewNetwork) {
    const std::int32_t old = BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork, "Dividing");
    // Both substitutes come from the session's options and are fetched once, before the lines are
    // visited.
    const double byZero = s.Options.DivideByZeroResult;
    const double zeroByZero = s.Options.ZeroByZeroResult;
    ForEachLine(*s.CurrentNetwork, [=](lines& line) {
        line.val = x != 0 ? line.val / x : line.val != 0 ? byZero : zeroByZero;
    });
    EndNetworkCommand(s, *s.CurrentNetwork, DivideLineValuesCode, old, "Dividing line values of ",
                      " by " + TitleValue(s, x), " by " + LogValue(s, x) + Flag(asNewNetwork));
}

void AddConstantToLineValues(Session& s, double x, bool asNewNetwork) {
    // No word stands before the constant here, in line with the "net sreal byte" grammar, where it
    // is argument 1.
    Rewrite(s, asNewNetwork, "Adding Constant to Line Values", AddToLineValuesCode,
            "Adding constant " + TitleValue(s, x) + " to line values of ", "", " " + LogValue(s, x),
            [x](double v) { return v + x; });
}

void MinOfLineValuesAndConstant(Session& s, double x, bool asNewNetwork) {
    // With x = 3, a value 5 becomes 3 and a value 2 stays. A NaN value fails the comparison and is
    // kept.
    Rewrite(s, asNewNetwork, "Minimum of Line Values and Constant", MinWithConstantCode,
            "Minimum of line value and constant " + TitleValue(s, x) + " of ", "",
            " " + LogValue(s, x), [x](double v) { return v > x ? x : v; });
}

void MaxOfLineValuesAndConstant(Session& s, double x, bool asNewNetwork) {
    // With x = 3, a value 2 becomes 3 and a value 5 stays; NaN is kept here too.
    Rewrite(s, asNewNetwork, "Maximum of Line Values and Constant", MaxWithConstantCode,
            "Maximum of line value and constant " + TitleValue(s, x) + " of ", "",
            " " + LogValue(s, x), [x](double v) { return x > v ? x : v; });
}

void AbsoluteLineValues(Session& s, bool asNewNetwork) {
    Rewrite(s, asNewNetwork, "Absolute Line Values", AbsoluteLineValuesCode,
            "Absolute line values of ", "", "", [](double v) { return std::fabs(v); });
}

void SetLineValuesToOne(Session& s, bool asNewNetwork, bool isSigned) {
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork,
                            isSigned ? "Set All Positive Line Values to 1, Negative to -1"
                                     : "Setting all Line Values to 1");
    ForEachLine(*s.CurrentNetwork, [isSigned](lines& line) {
        // In signed mode zero is neither positive nor negative and stays as it is: -2.5, 0, 0.4
        // become -1, 0, 1.
        line.val = !isSigned ? 1.0 : line.val > 0 ? 1.0 : line.val < 0 ? -1.0 : line.val;
    });
    // The text after "N<old>" carries the rest of the title.
    net1& net = *s.CurrentNetwork;
    EndNetworkCommand(s, net, isSigned ? SignedLineValuesToOneCode : LineValuesToOneCode, old,
                      isSigned ? "All positive line values of " : "All line values of ",
                      isSigned ? " set to 1, negative set to -1" : " set to 1", Flag(asNewNetwork));
}

void AbsSqrtLineValues(Session& s, bool asNewNetwork) {
    Rewrite(s, asNewNetwork, "Absolute + Sqrt of Line Values", AbsSqrtLineValuesCode,
            "Square root of absolute line values of ", "", "",
            [](double v) { return std::sqrt(std::fabs(v)); });
}

// The limit, as a double, is 2^63. Casting a value beyond the 64-bit range is undefined in C++, so
// the scan must come before the rewrite. The negated comparison refuses NaN as well, because NaN <
// limit is false.
bool TruncateLineValues(Session& s, bool asNewNetwork) {
    // The integer part is taken through a 64-bit integer.
    if (AnyValue(s, [](double v) { return !(std::fabs(v) < 9223372036854775807.0); })) {
        ShowWarning(s, "Line values too large to truncate!");
        return false;
    }
    // The cast drops the fraction towards zero, so 2.7 becomes 2 and -2.7 becomes -2, not -3.
    Rewrite(s, asNewNetwork, "Truncating Line Values", TruncateLineValuesCode,
            "Truncating line values of ", "", "",
            [](double v) { return static_cast<double>(static_cast<std::int64_t>(v)); });
    return true;
}

bool ExpLineValues(Session& s, bool asNewNetwork) {
    // Bounds the results: e to the power 25 is about 7.2e10. Large negative values need no check,
    // since their results only approach 0.
    if (AnyValue(s, [](double v) { return v > 25; })) {
        ShowWarning(s, "Line values must be smaller than 25!");
        return false;
    }
    Rewrite(s, asNewNetwork, "Exp of Line Values", ExpLineValuesCode, "Exponential line values of ",
            "", "", [](double v) { return std::exp(v); });
    return true;
}

bool LnLineValues(Session& s, bool asNewNetwork) {
    // Zero is refused along with negative values, as its logarithm is minus infinity. Values
    // between 0 and 1 pass and turn negative: 0.5 becomes about -0.693.
    if (AnyValue(s, [](double v) { return v <= 0; })) {
        ShowWarning(s, "Line values must be positive!");
        return false;
    }
    Rewrite(s, asNewNetwork, "Ln of Line Values", LnLineValuesCode,
            "Natural Logarithm of line values of ", "", "", [](double v) { return std::log(v); });
    return true;
}

bool PowerLineValues(Session& s, double x, bool asNewNetwork) {
    // The power is computed as exp(x * ln v), so v must be positive even for whole exponents. This
    // check must come first because the next one takes the logarithm.
    if (AnyValue(s, [](double v) { return v <= 0; })) {
        ShowWarning(s, "Line values must be positive!");
        return false;
    }
    // Tests the argument that exp will get. For x = 2 and v = 10 it is about 4.6 and the result is
    // 100; for x = 3 and v = 10000 it is about 27.6 and refused. A negative x with a small v can
    // reach the limit too.
    if (AnyValue(s, [x](double v) { return x * std::log(v) > 25; })) {
        ShowWarning(s, "Line value or exponent too large!");
        return false;
    }
    // The title shows the exponent with 3 decimals, the log line with 4.
    Rewrite(s, asNewNetwork, "Powering Line Values", PowerLineValuesCode,
            "Power (" + RealToString(x, 0, 3) + ") of line values of ", "",
            " to " + RealToString(x, 0, 4), [x](double v) { return std::exp(x * std::log(v)); });
    return true;
}

void NormalizeLineValues(Session& s, const std::string& kind, bool asNewNetwork) {
    // Any kind other than "Sum" is treated as the maximum, while the title repeats the text of
    // kind as given.
    const bool sum = kind == "Sum";
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork, "Normalizing Line Values");
    net1& net = *s.CurrentNetwork;
    // The sum starts at 0, the maximum far below ordinary values so that networks with only
    // negative values still find their largest one.
    double by = sum ? 0.0 : -999999999999999.9;
    // The divisor has to be complete before any value is rewritten, hence a pass of its own.
    // Values 2, 3, 5 give 10 for the sum and 5 for the maximum.
    ForEachLine(net, [&](lines& line) { by = sum ? by + line.val : std::max(by, line.val); });
    // Only a warning: the command goes on, and the option results replace the quotients.
    if (by == 0)
        ShowWarning(s, sum ? "Sum of line values is 0!" : "Max line value is 0!");
    const double byZero = s.Options.DivideByZeroResult;
    const double zeroByZero = s.Options.ZeroByZeroResult;
    ForEachLine(net, [=](lines& line) {
        // By the sum, 2, 3, 5 become 0.2, 0.3, 0.5; by the maximum, 0.4, 0.6, 1. A negative
        // divisor flips signs: -4 and -2 by their maximum -2 become 2 and 1. Values 3 and -3 sum
        // to 0, so both become byZero.
        line.val = by != 0 ? line.val / by : line.val != 0 ? byZero : zeroByZero;
    });
    EndNetworkCommand(s, net, sum ? NormalizeSumCode : NormalizeMaxCode, old,
                      "Normalize line values of ", " according to their " + kind,
                      Flag(asNewNetwork));
}

} // namespace vanzo
