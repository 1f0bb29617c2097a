// A font as windows and dialogs describe it: name, size in points, style and
// colour.
#pragma once

#include "platform/color.h"

#include <string>

namespace vanzo {

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool operator==(const FontStyle&) const = default;
};

struct FontSpec {
    std::string name;
    int size = 10;
    FontStyle style;
    Color color = ColorBlack;
    bool operator==(const FontSpec&) const = default;
};

} // namespace vanzo
