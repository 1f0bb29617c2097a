// Colours as the program stores them: one 32-bit integer, red in the lowest
// byte, then green, then blue (0x00BBGGRR), the form the settings file keeps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vanzo {

using Color = std::uint32_t;

constexpr Color RgbColor(int r, int g, int b) {
    return static_cast<Color>(r & 0xFF) | (static_cast<Color>(g & 0xFF) << 8) |
           (static_cast<Color>(b & 0xFF) << 16);
}
constexpr int RedOf(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

inline constexpr Color ColorBlack = RgbColor(0, 0, 0);
inline constexpr Color ColorWhite = RgbColor(255, 255, 255);

// The "#RRGGBB" text of a colour (upper-case hexadecimal digits), and back;
// nothing when the text is not "#" and six hexadecimal digits.
std::string ColorToHex(Color c);
std::optional<Color> ColorFromHex(std::string_view text);

} // namespace vanzo
