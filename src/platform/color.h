// An RGB colour. Settings files store colours in the Windows integer form
// 0x00BBGGRR (red in the lowest byte).
#pragma once

#include <cstdint>
#include <string>

namespace vanzo {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr Color() = default;
    constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : r(red), g(green), b(blue) {}

    // From 0x00BBGGRR; the top byte (system-colour and palette flags) is
    // ignored.
    static constexpr Color FromWinColor(std::int64_t value) {
        const auto v = static_cast<std::uint32_t>(value);
        return Color(static_cast<std::uint8_t>(v & 0xFF),
                     static_cast<std::uint8_t>((v >> 8) & 0xFF),
                     static_cast<std::uint8_t>((v >> 16) & 0xFF));
    }
    constexpr std::int32_t ToWinColor() const {
        return static_cast<std::int32_t>(r | (g << 8) | (b << 16));
    }
    // "#rrggbb", lower case.
    std::string ToHex() const;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 128, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Gray{128, 128, 128};

} // namespace vanzo
