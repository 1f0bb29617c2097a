/*
 * Maps dialog field names to remembered drawing settings, in both directions. DrawRememberedText
 * turns a stored value into text and RememberInDraw parses text back into the same field. Both go
 * through the same two lookup helpers, so a whole number or spin real added there becomes readable
 * and writable at once.
 */
#include "draw/draw_remembered_values.h"

#include "core/text/number_check.h"
#include "core/text/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vanzo {

namespace {

// The whole numbers the layouts' dialogs propose again, by their names.
template <class Values>
auto WholeNamed(Values& r, std::string_view target) -> decltype(&r.RandomPivots) {
    // Values deduces as const for reading and non-const for writing, and the decltype return type
    // follows it, so one table serves both callers.
    if (target == "w:RandomPivots")
        return &r.RandomPivots;
    if (target == "w:VosRestarts")
        return &r.VosRestarts;
    if (target == "w:VosIterations")
        return &r.VosIterations;
    return nullptr;
}

// The spin's reals by their names: the axis and the step.
template <class Values>
auto SpinRealNamed(Values& r, std::string_view target) -> decltype(&r.SpinStep) {
    if (target == "w:SpinNormalX")
        return &r.SpinNormal[0];
    if (target == "w:SpinNormalY")
        return &r.SpinNormal[1];
    if (target == "w:SpinNormalZ")
        return &r.SpinNormal[2];
    if (target == "w:SpinStep")
        return &r.SpinStep;
    return nullptr;
}

// The shortest text that reads back as the value.
std::string ExactText(double x) {
    std::array<char, 32> buffer{};
    // Without a precision, to_chars writes the fewest digits that round-trip; ptr marks the end,
    // as no terminator is written.
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr};
}

} // namespace

std::optional<std::string> DrawRememberedText(const DrawRememberedValues& r,
                                              std::string_view target) {
    // Six decimals give the kept factor back exactly.
    if (target == "w:ResizeClusters")
        return RealToString(static_cast<double>(r.ResizeClustersMillionths) / 1000000.0, 0, 6);
    if (const std::int64_t* whole = WholeNamed(r, target))
        return IntToString(*whole);
    if (const double* real = SpinRealNamed(r, target))
        return ExactText(*real);
    if (target == "w:ProjectFile")
        return r.ProjectFile;
    // Distinguishes an unknown name from a known one whose text is empty.
    return std::nullopt;
}

bool RememberInDraw(DrawRememberedValues& r, std::string_view target, const std::string& text) {
    if (target == "w:ResizeClusters") {
        // Rounding keeps a product just below a whole number from being truncated one too low:
        // "0.1234567" gives 123456.7 and is stored as 123457.
        r.ResizeClustersMillionths =
            static_cast<std::int64_t>(std::nearbyint(ParseRealNumber(text).value_or(0) * 1000000));
        return true;
    }
    if (std::int64_t* whole = WholeNamed(r, target)) {
        *whole = StringToInt64(text);
        return true;
    }
    // Text that yields no number stores 0 and still counts as handled.
    if (double* real = SpinRealNamed(r, target)) {
        *real = ParseRealNumber(text).value_or(0);
        return true;
    }
    if (target == "w:ProjectFile") {
        r.ProjectFile = text;
        return true;
    }
    // The name matched nothing and r is unchanged.
    return false;
}

} // namespace vanzo
