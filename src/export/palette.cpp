/*
 * Turns colour texts into Color values and back into the operands of EPS and SVG pictures, and
 * picks palette rows for cluster numbers. One constant table resolves names; the other is reached
 * through an order, a table of 40 row numbers. ColorNameToColor is the centre of the text side: it
 * tries the name table, then hands RGB and CMYK texts to their parsers, and both the EPS
 * conversion and the description lookup rely on it. BuildPaletteOrders stores three orders in the
 * session, while ClusterColor reads whichever order it is given.
 */
#include "export/palette.h"

#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/text_case.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vanzo {

namespace {

constexpr Color C(int r, int g, int b) {
    return RgbColor(r, g, b);
}

// Names are matched exactly, so their spelling is part of the picture format. The number in a grey
// name is the percentage of black: Gray95 is nearly black (12) and Gray05 nearly white (242).
constexpr std::array<NamedColor, 99> Names{{
    {"Yellow", C(255, 255, 0)},
    {"Orange", C(255, 99, 33)},
    {"Red", C(255, 0, 0)},
    {"Magenta", C(255, 0, 255)},
    {"Purple", C(140, 35, 255)},
    {"Plum", C(127, 0, 255)},
    {"Violet", C(53, 30, 255)},
    {"Blue", C(0, 0, 255)},
    {"Cyan", C(0, 255, 255)},
    {"Green", C(0, 255, 0)},
    {"Brown", C(102, 0, 0)},
    {"Gray", C(127, 127, 127)},
    {"Black", C(0, 0, 0)},
    {"White", C(255, 255, 255)},
    {"Pink", C(255, 216, 242)},
    {"LightYellow", C(255, 255, 153)},
    {"LightCyan", C(204, 255, 255)},
    {"LightMagenta", C(255, 204, 255)},
    {"LightPurple", C(204, 204, 255)},
    {"LightGreen", C(204, 255, 178)},
    {"LightOrange", C(255, 217, 188)},
    {"Canary", C(255, 255, 127)},
    {"LFadedGreen", C(229, 255, 204)},
    {"LSkyBlue", C(216, 242, 255)},
    {"VanzoGreen", C(94, 125, 128)},
    {"Wheat", C(244, 221, 178)},
    {"GreenYellow", C(216, 255, 79)},
    {"Goldenrod", C(255, 229, 40)},
    {"Dandelion", C(255, 181, 40)},
    {"Apricot", C(255, 173, 122)},
    {"Peach", C(255, 127, 76)},
    {"Melon", C(255, 137, 127)},
    {"YellowOrange", C(255, 147, 0)},
    {"BurntOrange", C(255, 124, 0)},
    {"Bittersweet", C(193, 2, 0)},
    {"RedOrange", C(255, 58, 33)},
    {"Mahogany", C(165, 0, 0)},
    {"Maroon", C(173, 0, 0)},
    {"BrickRed", C(183, 0, 0)},
    {"OrangeRed", C(255, 0, 127)},
    {"RubineRed", C(255, 0, 221)},
    {"WildStrawberry", C(255, 10, 155)},
    {"Salmon", C(255, 119, 158)},
    {"CarnationPink", C(255, 94, 255)},
    {"VioletRed", C(255, 48, 255)},
    {"Rhodamine", C(255, 45, 255)},
    {"Mulberry", C(163, 20, 249)},
    {"RedViolet", C(150, 0, 168)},
    {"Fuchsia", C(114, 2, 234)},
    {"Lavender", C(255, 132, 255)},
    {"Thistle", C(224, 104, 255)},
    {"Orchid", C(173, 91, 255)},
    {"DarkOrchid", C(153, 50, 204)},
    {"RoyalPurple", C(63, 25, 255)},
    {"BlueViolet", C(25, 12, 244)},
    {"Periwinkle", C(109, 114, 255)},
    {"CadetBlue", C(96, 109, 196)},
    {"CornflowerBlue", C(89, 221, 255)},
    {"MidnightBlue", C(0, 112, 145)},
    {"NavyBlue", C(15, 117, 255)},
    {"RoyalBlue", C(0, 127, 255)},
    {"Cerulean", C(15, 226, 255)},
    {"ProcessBlue", C(10, 255, 255)},
    {"SkyBlue", C(96, 255, 224)},
    {"Turquoise", C(38, 255, 204)},
    {"TealBlue", C(30, 249, 163)},
    {"Aquamarine", C(45, 255, 178)},
    {"BlueGreen", C(38, 255, 170)},
    {"Emerald", C(15, 255, 127)},
    {"JungleGreen", C(2, 255, 122)},
    {"SeaGreen", C(79, 255, 127)},
    {"ForestGreen", C(0, 224, 0)},
    {"PineGreen", C(0, 191, 40)},
    {"LimeGreen", C(127, 255, 0)},
    {"YellowGreen", C(142, 255, 66)},
    {"SpringGreen", C(188, 255, 61)},
    {"OliveGreen", C(0, 153, 0)},
    {"RawSienna", C(140, 0, 0)},
    {"Sepia", C(76, 0, 0)},
    {"Tan", C(219, 147, 112)},
    {"Gray95", C(12, 12, 12)},
    {"Gray90", C(25, 25, 25)},
    {"Gray85", C(38, 38, 38)},
    {"Gray80", C(51, 51, 51)},
    {"Gray75", C(63, 63, 63)},
    {"Gray70", C(76, 76, 76)},
    {"Gray65", C(89, 89, 89)},
    {"Gray60", C(102, 102, 102)},
    {"Gray55", C(114, 114, 114)},
    {"Gray50", C(127, 127, 127)},
    {"Gray45", C(140, 140, 140)},
    {"Gray40", C(153, 153, 153)},
    {"Gray35", C(165, 165, 165)},
    {"Gray30", C(178, 178, 178)},
    {"Gray25", C(191, 191, 191)},
    {"Gray20", C(204, 204, 204)},
    {"Gray15", C(216, 216, 216)},
    {"Gray10", C(229, 229, 229)},
    {"Gray05", C(242, 242, 242)},
}};

// The orders hold positions in this table (6 is white, 13 black), so moving a row changes what
// they select. The screen colour is stored with the row, not looked up by name: Maroon is (128, 0,
// 0) here but (173, 0, 0) in Names.
constexpr std::array<tipbarva, 40> Palette{{
    {"Cyan", "cyan", "C", C(0, 255, 255)},
    {"Yellow", "yellow", "S", C(255, 255, 0)},
    {"LimeGreen", "lime", "Cl", C(127, 255, 0)},
    {"Red", "red", "O", C(255, 0, 0)},
    {"Blue", "blue", "Na", C(0, 0, 255)},
    {"Pink", "pinktint", "He", C(255, 216, 242)},
    {"White", "white", "H", C(255, 255, 255)},
    {"Orange", "orange", "Li", C(255, 99, 33)},
    {"Purple", "purple", "I", C(140, 35, 255)},
    {"CadetBlue", "sky", "N", C(96, 109, 196)},
    {"TealBlue", "greentint", "Na", C(30, 249, 163)},
    {"OliveGreen", "sea", "Mg", C(0, 153, 0)},
    {"Gray", "gray", "Al", C(128, 128, 128)},
    {"Black", "black", "Al", C(0, 0, 0)},
    {"Maroon", "brown", "Fe", C(128, 0, 0)},
    {"LightGreen", "peachtint", "Mg", C(204, 255, 178)},
    {"LightYellow", "yellow", "C", C(255, 255, 153)},
    {"Magenta", "lilactint", "S", C(255, 0, 255)},
    {"MidnightBlue", "magenta", "Cl", C(0, 112, 145)},
    {"Dandelion", "gold", "O", C(255, 181, 40)},
    {"WildStrawberry", "pink", "Na", C(255, 10, 155)},
    {"ForestGreen", "green", "He", C(0, 224, 0)},
    {"Salmon", "peach", "H", C(255, 119, 158)},
    {"LSkyBlue", "lilac", "Li", C(216, 242, 255)},
    {"GreenYellow", "yellowtint", "I", C(216, 255, 79)},
    {"Lavender", "hotpink", "N", C(255, 132, 255)},
    {"LFadedGreen", "greentint", "Na", C(229, 255, 204)},
    {"LightPurple", "purple", "Mg", C(204, 204, 255)},
    {"CornflowerBlue", "bluetint", "Al", C(89, 221, 255)},
    {"LightOrange", "orange", "Al", C(255, 217, 188)},
    {"Tan", "brown", "Fe", C(219, 147, 112)},
    {"LightCyan", "white", "Mg", C(204, 255, 255)},
    {"Gray15", "white", "H", C(216, 216, 216)},
    {"Gray60", "gray", "Al", C(102, 102, 102)},
    {"Gray35", "gray", "H", C(165, 165, 165)},
    {"Gray75", "black", "Al", C(63, 63, 63)},
    {"Gray10", "white", "H", C(229, 229, 229)},
    {"Gray85", "black", "Al", C(38, 38, 38)},
    {"Gray25", "white", "H", C(191, 191, 191)},
    {"Gray65", "gray", "Al", C(89, 89, 89)},
}};

PaletteOrder Identity() {
    return Session::IdentityPaletteOrder();
}

// The pairs are slots, swapped one after another, so a slot that occurs twice takes part in both
// swaps and the sequence of the pairs matters.
void Exchange(PaletteOrder& o, std::initializer_list<std::pair<int, int>> pairs) {
    for (auto [a, b] : pairs)
        std::swap(o[static_cast<std::size_t>(a)], o[static_cast<std::size_t>(b)]);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Two hexadecimal digits at 0-based position p; -1 when they are none.
int HexByte(std::string_view t, std::size_t p) {
    // Tested before any character is read, so a short text such as "RGBFF" yields -1 for its
    // second byte at position 5.
    if (p + 2 > t.size())
        return -1;
    const int a = HexDigit(t[p]), b = HexDigit(t[p + 1]);
    return a < 0 || b < 0 ? -1 : a * 16 + b;
}

// The numbers of a list form from 0-based position p, each ended by ",", a
// blank or ")"; reading stops before the last character. A part that is no
// number counts as 0.
std::vector<double> ListNumbers(std::string_view t, std::size_t p, std::size_t count) {
    std::vector<double> out;
    // The last character is taken to be the closing ")" and is left out; an empty text gives 0
    // here instead of wrapping around.
    const std::size_t end = t.empty() ? 0 : t.size() - 1;
    while (out.size() < count && p < end) {
        std::size_t q = p;
        while (q < end && t[q] != ',' && t[q] != ' ' && t[q] != ')')
            ++q;
        const std::string part(t.substr(p, q - p));
        char* stop = nullptr;
        const double v = std::strtod(part.c_str(), &stop);
        // A part counts only when strtod consumed all of it: "0.5" gives 0.5, while "0.5x" and an
        // empty part between two separators give 0.
        out.push_back(stop != nullptr && *stop == '\0' && !part.empty() ? v : 0.0);
        p = q + 1;
    }
    // Missing numbers are filled with 0, so callers can index up to count - 1 without a test.
    out.resize(count, 0.0);
    return out;
}

int Component(double x) {
    // Rounds before clamping: 0.3882 gives 98.99 and so 99, while 1.2 gives 306 and is cut to 255.
    return std::clamp(static_cast<int>(std::nearbyint(x * 255)), 0, 255);
}

// Only the text is converted to upper case, so the prefix must be passed in upper case.
bool StartsNoCase(std::string_view t, std::string_view prefix) {
    return t.size() >= prefix.size() &&
           UpperCase(std::string(t.substr(0, prefix.size()))) == prefix;
}

std::string Join4(const std::vector<double>& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i)
        out += (i ? " " : "") + RealToString(v[i], 0, 4);
    return out;
}

// The text from 0-based position p up to ")" with "," turned into blanks.
std::string ListText(std::string_view t, std::size_t p) {
    std::string out;
    for (; p < t.size() && t[p] != ')'; ++p)
        out += t[p] == ',' ? ' ' : t[p];
    return out;
}

} // namespace

const std::array<NamedColor, 99>& ColorNames() {
    return Names;
}

const std::array<tipbarva, 40>& ClusterPalette() {
    return Palette;
}

PaletteOrder DefaultPartitionColors() {
    return Identity();
}

PaletteOrder DefaultPartitionColors2() {
    PaletteOrder o = Identity();
    // The chained pairs depend on their sequence. If slot i starts with row i, {6, 18} followed by
    // {0, 18} leaves row 6 in slot 0, row 18 in slot 6 and row 0 in slot 18; reversing the two
    // would give another result.
    Exchange(o, {{1, 13},  {2, 14},  {6, 18},  {0, 18},  {3, 5},   {4, 7},   {8, 10},  {9, 11},
                 {12, 15}, {16, 17}, {19, 20}, {21, 23}, {22, 24}, {25, 26}, {27, 28}, {29, 31},
                 {30, 31}, {11, 29}, {9, 26},  {32, 39}, {33, 38}, {34, 37}, {35, 36}});
    return o;
}

PaletteOrder DefaultRelationColors() {
    PaletteOrder o = Identity();
    Exchange(o, {{1, 13}, {2, 14}, {6, 18}});
    return o;
}

PaletteOrder GreyScaleOrder1() {
    PaletteOrder o{};
    // The 16 rows here, the 18 rows from 14 to 31 and the last 6 fill the 40 slots with each row
    // exactly once. The first five slots alternate light and dark: 216, 0, 165, 255, 89.
    const int head[] = {32, 13, 34, 6, 39, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
    std::size_t k = 0;
    for (int v : head)
        o[k++] = static_cast<std::uint8_t>(v);
    for (int v = 14; v <= 31; ++v)
        o[k++] = static_cast<std::uint8_t>(v);
    for (int v : {12, 33, 35, 36, 37, 38})
        o[k++] = static_cast<std::uint8_t>(v);
    return o;
}

PaletteOrder GreyScaleOrder2() {
    PaletteOrder o{};
    // The first 11 rows run from white through ever darker greys to black: 255, 229, 216, 191,
    // 165, 128, 102, 89, 63, 38, 0. The other 11 and rows 14 to 31 complete the 40 slots without a
    // repeat.
    const int head[] = {6, 36, 32, 38, 34, 12, 33, 39, 35, 37, 13,
                        0, 1,  2,  3,  4,  5,  7,  8,  9,  10, 11};
    std::size_t k = 0;
    for (int v : head)
        o[k++] = static_cast<std::uint8_t>(v);
    for (int v = 14; v <= 31; ++v)
        o[k++] = static_cast<std::uint8_t>(v);
    return o;
}

void BuildPaletteOrders(Session& s) {
    // Overwrites whatever orders the session held; the two grey orders are not stored here.
    s.PartitionColors = DefaultPartitionColors();
    s.PartitionColors2 = DefaultPartitionColors2();
    s.RelationColors = DefaultRelationColors();
}

const tipbarva& ClusterColor(std::int64_t number, const PaletteOrder& order) {
    // The remainder of a negative number is negative in C++, hence the added 40: -3 gives -3, then
    // 37, and 43 gives 3.
    const std::int64_t slot = ((number % 40) + 40) % 40;
    const std::uint8_t row = order[static_cast<std::size_t>(slot)];
    // An order entry is a byte and could hold up to 255, so a value outside the table selects row
    // 0 instead of reading past the end. The reference points into the constant table and stays
    // valid.
    return Palette[row < 40 ? row : 0];
}

Color ParseRgbColor(std::string_view t, vanzo::Color fallback) {
    // Without "(" after the prefix the text is six hexadecimal digits, as in "RGBFF6321". The
    // prefix itself is not checked here; ColorNameToColor has done that.
    if (t.size() > 3 && t[3] != '(') {
        const int r = HexByte(t, 3), g = HexByte(t, 5), b = HexByte(t, 7);
        return r < 0 || g < 0 || b < 0 ? fallback : RgbColor(r, g, b);
    }
    // The list form does not use the fallback: missing or unreadable numbers are 0, so a bare
    // "RGB" is black.
    const auto v = ListNumbers(t, 4, 3);
    return RgbColor(Component(v[0]), Component(v[1]), Component(v[2]));
}

Color ParseCmykColor(std::string_view t, vanzo::Color fallback) {
    std::vector<double> v;
    if (t.size() > 4 && t[4] != '(') {
        // Four bytes at positions 4, 6, 8 and 10; one bad digit rejects the whole colour.
        for (std::size_t p = 4; p <= 10; p += 2) {
            const int x = HexByte(t, p);
            if (x < 0)
                return fallback;
            v.push_back(x / 255.0);
        }
    } else {
        v = ListNumbers(t, 5, 4);
    }
    const double k = v[3];
    // Equals (1 - x) * (1 - k): with x = 0.5 and k = 0.2 the result is 1 - (0.4 + 0.2) = 0.4,
    // which becomes component 102.
    auto part = [&](double x) { return Component(1 - (x * (1 - k) + k)); };
    return RgbColor(part(v[0]), part(v[1]), part(v[2]));
}

Color ColorNameToColor(std::string_view name, vanzo::Color fallback) {
    // The table comes first and is case-sensitive: "Red" is found here, while "red" matches
    // nothing below either and ends as the fallback.
    for (const auto& n : Names)
        if (n.name == name)
            return n.color;
    if (StartsNoCase(name, "RGB"))
        return ParseRgbColor(name, fallback);
    if (StartsNoCase(name, "CMYK"))
        return ParseCmykColor(name, fallback);
    if (name == "No")
        return ColorWhite;
    return fallback;
}

std::string ColorToRgbTriple(Color c) {
    return RealToString(RedOf(c) / 255.0, 0, 4) + " " + RealToString(GreenOf(c) / 255.0, 0, 4) +
           " " + RealToString(BlueOf(c) / 255.0, 0, 4);
}

std::string ColorToCssRgb(Color c) {
    return "rgb(" + IntToString(RedOf(c)) + "," + IntToString(GreenOf(c)) + "," +
           IntToString(BlueOf(c)) + ")";
}

std::string ColorNameToEpsColor(std::string_view text, bool rgbMode) {
    const bool rgb = StartsNoCase(text, "RGB"), cmyk = StartsNoCase(text, "CMYK");
    // Plain names pass through unchanged, so the PostScript picture must define them itself.
    if (!rgb && !cmyk)
        return std::string(text);
    if (rgbMode) {
        // List texts already hold the operand's numbers and are copied; converting them to a Color
        // first would round them to steps of 1/255. Hexadecimal and CMYK texts do need that
        // conversion.
        if (StartsNoCase(text, "RGB("))
            return ListText(text, 4);
        return ColorToRgbTriple(ColorNameToColor(text, ColorWhite));
    }
    if (cmyk) {
        if (text.size() > 4 && text[4] != '(') {
            std::vector<double> v;
            // A bad or missing byte counts as 0 here, since there is no fallback to return.
            for (std::size_t p = 4; p <= 10; p += 2)
                v.push_back(std::max(0, HexByte(text, p)) / 255.0);
            return Join4(v);
        }
        return ListText(text, 5);
    }
    const Color c = ColorNameToColor(text, ColorWhite);
    const double r = RedOf(c) / 255.0, g = GreenOf(c) / 255.0, b = BlueOf(c) / 255.0;
    // Black is answered first because its k is 1, which would make the divisor 1 - k below zero.
    // The smallest non-zero component is 1/255, about 0.0039, so the limit catches exact black
    // only.
    if (r < 0.0001 && g < 0.0001 && b < 0.0001)
        return "0 0 0 1";
    const double cc = 1 - r, mm = 1 - g, yy = 1 - b;
    // The share common to all three inks moves to black and the rest is rescaled. For
    // "RGB(0.8,0.4,0)" the inks are 0.2, 0.6 and 1, k is 0.2, and the result is "0.0000 0.5000
    // 1.0000 0.2000".
    const double k = std::min({cc, mm, yy});
    if (k >= 1)
        return "0 0 0 1";
    return Join4({(cc - k) / (1 - k), (mm - k) / (1 - k), (yy - k) / (1 - k), k});
}

std::string GrayName(double value, double maxAbsLineValue) {
    // The sign of the value is dropped, and a zero maximum gives ratio 0 and so the lightest grey
    // instead of a division by zero.
    const double ratio = maxAbsLineValue != 0 ? std::fabs(value / maxAbsLineValue) : 0;
    std::int64_t p = static_cast<std::int64_t>(std::nearbyint(ratio * 100));
    // Integer division rounds down to a step of 5, so the name exists in the table: 3 of 8 is 37.5
    // percent, rounded to 38 and lowered to 35, "Gray35".
    p = (p / 5) * 5;
    if (p <= 5)
        return "Gray05";
    // After the rounding down the largest value here is 95; only ratios that round to 100 percent
    // or more become "Black".
    if (p < 96)
        return "Gray" + IntToString(p);
    return "Black";
}

std::string ReadDescriptionValue(std::string_view keyword, std::string_view description,
                                 std::string_view fallback) {
    std::size_t p = description.find(keyword);
    if (p == std::string_view::npos) {
        std::string tabbed(keyword);
        std::replace(tabbed.begin(), tabbed.end(), ' ', '\t');
        p = description.find(tabbed);
    }
    if (p == std::string_view::npos)
        return std::string(fallback);
    // Holds for both searches, since replacing blanks by TABs keeps the keyword's length.
    p += keyword.size();
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (p < description.size() && blank(description[p]))
        ++p;
    std::size_t q = p;
    // The word ends at a blank, a TAB or the end of the text. A keyword with nothing after it
    // gives an empty string, not the fallback.
    while (q < description.size() && !blank(description[q]))
        ++q;
    return std::string(description.substr(p, q - p));
}

Color FindColorInDescription(std::string_view keyword, std::string_view description,
                             vanzo::Color fallback) {
    // "xx" is no colour name, so a missing keyword ends in the caller's fallback just as an
    // unknown colour does.
    return ColorNameToColor(ReadDescriptionValue(keyword, description, "xx"), fallback);
}

} // namespace vanzo
