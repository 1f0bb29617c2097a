/*
 * Converts colours to "#RRGGBB" text and back, going through the red, green and blue accessors so
 * that the byte order inside the integer does not matter here. The top byte is ignored.
 */
#include "platform/color.h"

namespace vanzo {

std::string ColorToHex(Color c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (int v : {RedOf(c), GreenOf(c), BlueOf(c)}) {
        out.push_back(digits[v >> 4]);
        out.push_back(digits[v & 0xF]);
    }
    return out;
}

std::optional<Color> ColorFromHex(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    int v[6];
    for (int i = 0; i < 6; ++i) {
        const char ch = text[static_cast<std::size_t>(i) + 1];
        if (ch >= '0' && ch <= '9') {
            v[i] = ch - '0';
        } else if (ch >= 'a' && ch <= 'f') {
            v[i] = ch - 'a' + 10;
        } else if (ch >= 'A' && ch <= 'F') {
            v[i] = ch - 'A' + 10;
        } else {
            return std::nullopt;
        }
    }
    // Digits pair up high first: "#FF8000" gives 255, 128 and 0, stored as 0x000080FF.
    return RgbColor(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
}

} // namespace vanzo
