// The values the Draw window's dialogs propose next time, which the settings
// file keeps; a definition names one as "w:<name>".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vanzo {

struct DrawRememberedValues {
    // Options > Transform > Resize Clusters Area: the last factor times
    // 1000000 ("Form8.ResizeClusters1"), so 1.0 at first.
    std::int64_t ResizeClustersMillionths = 1000000;
};

// The remembered value's text; nullopt for a target that is none of these.
std::optional<std::string> DrawRememberedText(const DrawRememberedValues& r,
                                              std::string_view target);
// Keeps an accepted text; false for a target that is none of these.
bool RememberInDraw(DrawRememberedValues& r, std::string_view target, const std::string& text);

} // namespace vanzo
