/*
 * Decides how real values and vector sizes are worded in titles, reports and log lines, and which
 * values are left out as missing. The title and report forms may round, whereas the log form goes
 * through ExactRealText, which switches to another text when the preferred one would not read back
 * as the same number.
 */
#include "objects/vector_texts.h"

#include "core/frame/session.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"

#include <charconv>
#include <cmath>

namespace vanzo {

bool SkippedAsMissing(const Session& s, double x) {
    // With IgnoreMissing on, the marker is treated like any other number, so nothing is skipped.
    return !s.Options.IgnoreMissing && IsMissingReal(x);
}

std::string ConstantTitleText(const Session& s, double x) {
    return FormatReal(s, x, 0, 4, 8, 0.0001);
}

std::string ExactRealText(double x, const std::string& preferred) {
    if (StringToDouble(preferred) == x)
        return preferred;
    char buf[400];
    // Plain decimals while they stay short; the exponent form beyond.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    if (ec == std::errc{} && end - buf <= 24)
        return std::string(buf, end);
    // The shortest text that reads back as x: 1e30 would need 31 plain digits and becomes 1E+30.
    auto [end2, ec2] = std::to_chars(buf, buf + sizeof buf, x);
    if (ec2 != std::errc{})
        return preferred;
    std::string text(buf, end2);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

std::string ConstantLogText(const Session& s, double x) {
    return ExactRealText(x, FormatReal(s, x, 0, 4, 14, 0.0001));
}

std::string ScalarReportText(const Session& s, double x) {
    return FormatReal(s, x, 0, 6, 8, 0.000001);
}

std::string ScalarPlainText(double x) {
    // 3.0000005 counts as whole and gets no decimals; 2.9999999 is measured from 2, so it gets
    // six.
    return RealToString(x, 0, std::fabs(x - std::trunc(x)) > 0.000001 ? 6 : 0);
}

std::string DimensionSuffix(const Session& s, const vec& v, ValueForm form) {
    if (v.dimen == 1 && form != ValueForm::None) {
        const double x = v.p[1];
        return " (Scalar, " +
               (form == ValueForm::Report ? ScalarReportText(s, x) : ScalarPlainText(x)) + ")";
    }
    return SizeText(v.dimen);
}

} // namespace vanzo
