/*
 * Supplies the vertex shapes of an export, first the default shape and then named ones read from
 * the text of the shapes file. A named shape starts as a built-in outline; the parameter lines of
 * its block then overwrite single values, and its HOOKS sections replace the outline's hooks.
 * BlockReader carries the position in the file through all these steps, so the order in which they
 * run decides which line each of them sees. New shapes go to the front of the list, and
 * currentShapeName remembers the latest one as the fallback for a name that can't be found.
 */
#include "export/shapes_file.h"

#include "core/numeric/geometry.h"
#include "export/builtin_shapes.h"
#include "export/export_state.h"
#include "platform/textfile.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string_view>
#include <system_error>
#include <vector>

namespace vanzo {

namespace {

constexpr double Pi = std::numbers::pi;
// A CIRC step that would give more hooks than this makes none.
constexpr double MaxCircleHooks = 36000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The longest leading numeric part of a word (0 when it has none); whole is
// set when that part is the whole word.
double LeadingNumber(std::string_view w, bool* whole = nullptr) {
    // Takes blanks, a sign, digits, a fraction and an exponent, each only as far as it is well
    // formed: "12abc" gives 12 and ".5" gives 0.5, while "3e" gives 3 and leaves the "e" over, so
    // whole is false.
    std::size_t p = 0;
    while (p < w.size() && IsBlank(w[p]))
        ++p;
    const std::size_t start = p;
    if (p < w.size() && (w[p] == '+' || w[p] == '-'))
        ++p;
    std::size_t digits = 0;
    while (p < w.size() && w[p] >= '0' && w[p] <= '9')
        ++p, ++digits;
    if (p < w.size() && w[p] == '.') {
        std::size_t q = p + 1, fraction = 0;
        while (q < w.size() && w[q] >= '0' && w[q] <= '9')
            ++q, ++fraction;
        if (digits + fraction > 0) {
            p = q;
            digits += fraction;
        }
    }
    if (digits == 0) {
        if (whole != nullptr)
            *whole = false;
        return 0;
    }
    if (p < w.size() && (w[p] == 'e' || w[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < w.size() && (w[q] == '+' || w[q] == '-'))
            ++q;
        if (q < w.size() && w[q] >= '0' && w[q] <= '9') {
            while (q < w.size() && w[q] >= '0' && w[q] <= '9')
                ++q;
            p = q;
        }
    }
    std::string_view text = w.substr(start, p - start);
    // from_chars accepts a leading minus but no plus.
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A number beyond the range of double, such as 1e999, reads as 0, though whole may still be
    // true.
    if (ec != std::errc() || !std::isfinite(v))
        v = 0;
    (void)end;
    if (whole != nullptr)
        *whole = p == w.size();
    return v;
}

// The reading state of one block: the open file, the current line and its
// first two words.
// The lines of the shapes file; a file that is missing or too short to hold
// a shape reads as the default shapes file, which is not written for it.
std::vector<std::string> ShapesFileLines(const std::string& path) {
    std::error_code ec;
    // With the error code a missing file is reported through ec instead of an exception.
    const auto size = std::filesystem::file_size(path, ec);
    TextFileReader in;
    if (ec || size <= 8 || !in.Open(path, TextEncoding::Ansi))
        return DefaultShapesFileLines();
    std::vector<std::string> lines;
    std::string line;
    while (in.ReadLine(line))
        lines.push_back(line);
    return lines;
}

// Steps through the lines of the file. Next moves on and splits the new line into its words, while
// ReadLine alone moves on and leaves the words as they were. Past the last line Next empties the
// words, so Key matches no keyword. LinesLeft is already false while the last line is the current
// one.
struct BlockReader {
    std::vector<std::string> lines;
    std::size_t at = 0;
    std::string line, first, second;
    std::size_t firstEnd = 0; // index just after the first word

    bool ReadLine(std::string& out) {
        if (at >= lines.size())
            return false;
        out = lines[at++];
        return true;
    }
    bool Next() {
        if (!ReadLine(line)) {
            line.clear();
            first.clear();
            second.clear();
            return false;
        }
        Split();
        return true;
    }
    bool LinesLeft() const { return at < lines.size(); }
    void Split() {
        std::size_t p = 0;
        auto word = [&](std::string& out) {
            while (p < line.size() && IsBlank(line[p]))
                ++p;
            const std::size_t s = p;
            while (p < line.size() && !IsBlank(line[p]))
                ++p;
            out = line.substr(s, p - s);
            return p;
        };
        firstEnd = word(first);
        word(second);
    }
    std::string Key() const { return Upper(first); }
};

// Only S_SIZE is scaled by the vertex size, and PHI is turned from degrees into radians (90
// becomes about 1.571); LPHI keeps the number as written. A key not listed here changes nothing,
// so the SHAPE and HOOKS lines may pass through.
void ReadShapeParameter(const ShapeList& list, TShapeDef& shape, const BlockReader& r) {
    const double u = list.options.edit11 * list.sizeFactor;
    const std::string key = r.Key();
    const double v = LeadingNumber(r.second);
    if (key == "S_SIZE")
        shape.s_size = v * u;
    else if (key == "X_FACT")
        shape.x_fact = v;
    else if (key == "Y_FACT")
        shape.y_fact = v;
    else if (key == "PHI")
        shape.phi = v * Pi / 180;
    else if (key == "R")
        shape.r = v;
    else if (key == "Q")
        shape.q = v;
    else if (key == "IC") {
        bool whole = false;
        LeadingNumber(r.second, &whole);
        // A colour given wholly as a number becomes "White"; any other word is kept as a name.
        shape.ic = whole ? std::string("White") : Cut30(r.second);
    } else if (key == "BC")
        shape.bc = Cut30(r.second);
    else if (key == "BW")
        shape.bw = v;
    else if (key == "LC")
        shape.lc = Cut30(r.second);
    else if (key == "LA")
        shape.la = v;
    else if (key == "LR")
        shape.lr = v;
    else if (key == "LPHI")
        shape.lphi = v;
    else if (key == "FOS")
        shape.fos = v;
    else if (key == "FONT") {
        // A font name may hold blanks, so the rest of the line is taken instead of the second
        // word: in "FONT Times New Roman" firstEnd is 4 and the name starts at index 5.
        const std::size_t from = r.firstEnd + 1;
        const std::string font = from < r.line.size() ? r.line.substr(from, 200) : std::string();
        shape.font = Cut30(font);
    }
}

bool EndsSection(const BlockReader& r) {
    const std::string key = r.Key();
    return key == "HOOKS" || key == "ENDSHAPE";
}

// CART (x y) and POLAR (radius angle) point lines up to HOOKS or ENDSHAPE;
// a point line that is the file's last line is not used.
void ReadPointHooks(const ShapeList& list, TShapeDef& shape, BlockReader& r, bool polar) {
    // Hooks are stored as a radius and an angle in both forms. With u = 1, the CART line "3 4"
    // gives radius 5, and the POLAR line "2 90" gives radius 2 and angle Pi / 2.
    const double u = list.options.edit11 * list.sizeFactor;
    r.Next();
    while (r.LinesLeft() && !EndsSection(r)) {
        const double a = LeadingNumber(r.first);
        const double b = LeadingNumber(r.second);
        if (polar) {
            shape.hooks.push_back({a * u, b * Pi / 180});
        } else {
            const double x = a * u, y = b * u;
            shape.hooks.push_back({std::sqrt(x * x + y * y), AngleOf(y, x)});
        }
        r.Next();
    }
}

void ReadCircleHooks(const ShapeList& list, TShapeDef& shape, BlockReader& r) {
    const double u = list.options.edit11 * list.sizeFactor;
    r.Next();
    const double radius = LeadingNumber(r.first) * u;
    const double step = LeadingNumber(r.second);
    // A step of 0 or less would never bring sum to 360. The first hook lies at one step, not at 0:
    // a step of 90 gives 90, 180, 270 and 360, and a step of 100 ends at 400.
    if (step > 0 && 360 / step <= MaxCircleHooks) {
        double sum = 0;
        while (sum < 360) {
            sum += step;
            shape.hooks.push_back({radius, sum * Pi / 180});
        }
    }
    r.Next();
}

} // namespace

void EnsureShapesFile(TExportState& e) {
    // Touches no file. The box starts with its minimum above its maximum, which marks it as empty;
    // the labels' box takes its start values from a fresh TExportState.
    e.minX = 1000;
    e.maxX = 0;
    e.minY = 1000;
    e.maxY = 0;
    const TExportState empty;
    e.labelMinX = empty.labelMinX;
    e.labelMaxX = empty.labelMaxX;
    e.labelMinY = empty.labelMinY;
    e.labelMaxY = empty.labelMaxY;
}

void BuildDefaultShape(ShapeList& list) {
    using enum BuiltinShape;
    // The shapes the options' shape item picks, in its order.
    static const BuiltinShape KindOfItem[] = {Ellipse, Box, Diamond, Triangle, House, Man, Woman};
    // An item outside 0 to 6 falls back to the ellipse.
    const int item = list.options.shapeItem;
    list.currentShapeName = "circdef";
    list.shapes.insert(list.shapes.begin(), TShapeDef{});
    BuildBuiltinShape(list, list.shapes.front(),
                      item >= 0 && item <= 6 ? KindOfItem[item] : Ellipse);
}

TShapeDef* FindShapeByName(ShapeList& list, const std::string& name) {
    // The comparison is case-sensitive, unlike the search in the shapes file. The pointer refers
    // to an element that the list owns.
    const std::string key = Cut30(name);
    for (TShapeDef& shape : list.shapes)
        if (shape.name == key)
            return &shape;
    return nullptr;
}

void LoadShapeFromShapesFile(ShapeList& list, std::string& name) {
    name = Cut30(name);
    BlockReader r;
    r.lines = ShapesFileLines(list.options.shapesFileName);
    const std::string wanted = Upper(name);
    bool found = false;
    while (r.Next()) {
        if (r.Key() == "SHAPE" && Upper(r.second) == wanted) {
            // A SHAPE line that ends the file has no block after it and counts as not found.
            found = r.LinesLeft();
            break;
        }
    }
    if (!found) {
        name = list.currentShapeName;
        return;
    }
    list.currentShapeName = name;
    list.shapes.insert(list.shapes.begin(), TShapeDef{});
    TShapeDef& shape = list.shapes.front();
    BuildBuiltinShape(list, shape, ShapeKindOfName(name));
    shape.name = name;
    // With this option the built-in outline stays as built, but the block must still exist in the
    // file.
    if (list.options.overwriteShapes)
        return;
    // The kind line, whole; the SHAPE line's words stay current for the
    // first test of the parameter loop.
    std::string kind;
    if (r.ReadLine(kind))
        shape.kindWord = Cut30(kind);
    shape.r = 0;
    shape.q = 0.5;
    // The test looks at the line handled last, so the loop stops with the HOOKS or ENDSHAPE line
    // still current for the loop below.
    while (r.LinesLeft() && !EndsSection(r)) {
        r.Next();
        ReadShapeParameter(list, shape, r);
    }
    bool firstSection = true;
    // Each way through this loop moves the reader on, which guarantees its end. The section
    // readers leave the line after their own data current, so a following HOOKS line is seen here.
    while (r.LinesLeft() && r.Key() != "ENDSHAPE") {
        if (r.Key() != "HOOKS") {
            r.Next(); // a line the reader expects no other way: passed over
            continue;
        }
        const std::string kindOfSection = Upper(r.second);
        if (kindOfSection != "CART" && kindOfSection != "POLAR" && kindOfSection != "CIRC") {
            r.Next();
            continue;
        }
        if (firstSection) {
            // Only the first section cuts the list, so the hooks of several sections add up behind
            // the one hook kept from the outline.
            shape.hooks.resize(1); // the file's hooks replace the outline's
            firstSection = false;
        }
        if (kindOfSection == "CIRC")
            ReadCircleHooks(list, shape, r);
        else
            ReadPointHooks(list, shape, r, kindOfSection == "POLAR");
    }
}

} // namespace vanzo
