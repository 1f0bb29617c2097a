#include "draw/draw_remembered_values.h"

#include "core/text/number_check.h"
#include "core/text/number_text.h"

#include <cmath>

namespace vanzo {

std::optional<std::string> DrawRememberedText(const DrawRememberedValues& r,
                                              std::string_view target) {
    // Six decimals give the kept factor back exactly.
    if (target == "w:ResizeClusters")
        return RealToString(static_cast<double>(r.ResizeClustersMillionths) / 1000000.0, 0, 6);
    return std::nullopt;
}

bool RememberInDraw(DrawRememberedValues& r, std::string_view target, const std::string& text) {
    if (target == "w:ResizeClusters") {
        r.ResizeClustersMillionths =
            static_cast<std::int64_t>(std::nearbyint(ParseRealNumber(text).value_or(0) * 1000000));
        return true;
    }
    return false;
}

} // namespace vanzo
