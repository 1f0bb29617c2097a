/*
 * Formats a real number under the session's own ScientificFormat option, through the six-argument
 * FormatReal.
 */
#include "core/frame/session_settings.h"

#include "core/text/format_real.h"

namespace vanzo {

std::string FormatReal(const SessionSettings& s, double x, int w, int d, int p, double t) {
    return FormatReal(x, w, d, p, t, s.Options.ScientificFormat);
}

} // namespace vanzo
