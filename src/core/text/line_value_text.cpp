#include "core/text/line_value_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace vanzo {

void AppendLineValueText(std::string& out, double v) {
    char buf[64];
    const double a = std::fabs(v);
    if ((a > 0 && a < 0.001) || a > 1e15) {
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 13);
        // to_chars writes "e-04"; the file form is "E-4".
        char* e = buf;
        while (e != end && *e != 'e')
            ++e;
        out.append(buf, e);
        if (e == end)
            return; // not finite
        out += 'E';
        const char* q = e + 1;
        out += *q == '-' ? '-' : '+';
        if (*q == '-' || *q == '+')
            ++q;
        while (q + 1 < end && *q == '0')
            ++q;
        out.append(q, static_cast<std::size_t>(end - q));
        return;
    }
    if (std::fabs(v - std::trunc(v)) < 1e-14) {
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(v));
        out.append(buf, end);
        return;
    }
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 9);
    out.append(buf, end);
}

std::string LineValueText(double v) {
    std::string out;
    AppendLineValueText(out, v);
    return out;
}

} // namespace vanzo
