// A small picture held as its own pixels, such as the picture of a menu
// item. Pixels run row by row from the top-left corner; a pixel of
// ColorClear lets the background show through.
#pragma once

#include "platform/color.h"

#include <cstddef>
#include <vector>

namespace vanzo {

// Outside the 24-bit colours, so no real colour is taken for it.
inline constexpr Color ColorClear = 0xFF000000u;

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Color> Pixels;

    Picture() = default;
    Picture(int width, int height, Color fill)
        : Width(width), Height(height),
          Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    bool Empty() const { return Width <= 0 || Height <= 0; }
    // The pixel at (x, y); ColorClear outside the picture.
    Color At(int x, int y) const {
        if (x < 0 || y < 0 || x >= Width || y >= Height)
            return ColorClear;
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
    friend bool operator==(const Picture&, const Picture&) = default;
};

} // namespace vanzo
