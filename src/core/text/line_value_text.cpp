/*
 * Writes a double into the caller's buffer in one of three forms. The magnitude is tested first,
 * then the closeness to a whole number. The two string functions are wrappers that let
 * PutLineValueText fill a local buffer.
 */
#include "core/text/line_value_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace vanzo {

char* PutLineValueText(char* out, double v) {
    char* const limit = out + LineValueTextMax;
    const double a = std::fabs(v);
    if ((a > 0 && a < 0.001) || a > 1e15) {
        char buf[LineValueTextMax];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 13);
        // to_chars writes "e-04"; the file form is "E-4".
        char* e = buf;
        while (e != end && *e != 'e')
            *out++ = *e++;
        if (e == end)
            return out; // not finite
        *out++ = 'E';
        const char* q = e + 1;
        *out++ = *q == '-' ? '-' : '+';
        if (*q == '-' || *q == '+')
            ++q;
        // Leading zeros of the exponent go, but its last digit stays in any case, so "e+20"
        // becomes "E+20".
        while (q + 1 < end && *q == '0')
            ++q;
        while (q != end)
            *out++ = *q++;
        return out;
    }
    // Magnitudes above 1e15 have returned already, so the cast fits 64 bits. NaN fails this
    // comparison and takes the last form.
    if (std::fabs(v - std::trunc(v)) < 1e-14)
        return std::to_chars(out, limit, static_cast<std::int64_t>(v)).ptr;
    return std::to_chars(out, limit, v, std::chars_format::fixed, 9).ptr;
}

void AppendLineValueText(std::string& out, double v) {
    char buf[LineValueTextMax];
    out.append(buf, PutLineValueText(buf, v));
}

std::string LineValueText(double v) {
    std::string out;
    AppendLineValueText(out, v);
    return out;
}

} // namespace vanzo
