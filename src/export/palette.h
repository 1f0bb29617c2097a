// The colour vocabulary of the drawings: the 99 colour names, the "RGB" and
// "CMYK" colour texts, the 40-row cluster palette with its three order
// tables (kept in the session), the grey names of line values and the colour
// keywords of vertex and line descriptions.
#pragma once

#include "platform/color.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vanzo {

struct Session;

// One row of the cluster palette.
struct tipbarva {
    std::string_view s; // colour name in EPS and SVG pictures
    std::string_view m; // colour name in Kinemage files
    std::string_view c; // chemical element symbol in MOL files
    Color i;            // the colour on screen
};

using PaletteOrder = std::array<std::uint8_t, 40>;

struct NamedColor {
    std::string_view name;
    Color color;
};
// The 99 colour names in table order.
const std::array<NamedColor, 99>& ColorNames();
const std::array<tipbarva, 40>& ClusterPalette();

// The built-in orders and the two grey orders of the colour page.
PaletteOrder DefaultPartitionColors();
PaletteOrder DefaultPartitionColors2();
PaletteOrder DefaultRelationColors();
PaletteOrder GreyScaleOrder1();
PaletteOrder GreyScaleOrder2();
// Fills the session's three order tables with the built-in orders.
void BuildPaletteOrders(Session& s);

// The palette row of slot number mod 40. A negative number takes the
// non-negative remainder, so every number has a row.
const tipbarva& ClusterColor(std::int64_t number, const PaletteOrder& order);

// Names are compared exactly; "RGB..." and "CMYK..." texts in any case;
// "No" is white; anything else gives the default.
Color ColorNameToColor(std::string_view name, Color fallback);
Color ParseRgbColor(std::string_view text, Color fallback);
Color ParseCmykColor(std::string_view text, Color fallback);
// The colour operand of a PostScript picture.
std::string ColorNameToEpsColor(std::string_view text, bool rgbMode);
// "1.0000 0.3882 0.1294" and "rgb(255,99,33)".
std::string ColorToRgbTriple(Color c);
std::string ColorToCssRgb(Color c);
// The grey that expresses a value relative to the largest absolute value.
std::string GrayName(double value, double maxAbsLineValue);

// The word after a keyword (" ic ", " c " ...) in a description, or the
// default; the keyword is also tried with TABs in place of its blanks.
std::string ReadDescriptionValue(std::string_view keyword, std::string_view description,
                                 std::string_view fallback);
Color FindColorInDescription(std::string_view keyword, std::string_view description,
                             Color fallback);

} // namespace vanzo
