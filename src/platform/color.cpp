#include "platform/color.h"

namespace vanzo {

std::string Color::ToHex() const {
    static const char digits[] = "0123456789abcdef";
    std::string s = "#";
    for (const std::uint8_t c : {r, g, b}) {
        s.push_back(digits[c >> 4]);
        s.push_back(digits[c & 15]);
    }
    return s;
}

} // namespace vanzo
