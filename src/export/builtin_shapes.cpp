/*
 * Turns the nine predefined vertex outlines into data in two ways: as hooks of one shape in
 * memory, sized and coloured by the export options, and as the text lines of a shapes file with
 * fixed default values. Both take the man and the woman from the same point lists, which are
 * computed once from half a figure and its mirror image. The other outlines are worked out
 * separately for each form, so a change to one of them has to be made in both BuildBuiltinShape
 * and DefaultShapesFileLines.
 */
#include "export/builtin_shapes.h"

#include "core/numeric/geometry.h"
#include "core/text/number_text.h"
#include "platform/textfile.h"
#include "platform/utf8.h"

#include <cmath>
#include <numbers>

namespace vanzo {

namespace {

constexpr double Pi = std::numbers::pi;

using Points = std::vector<std::pair<double, double>>;

// Three decimals are also what FigureLines prints, so the figure points in memory and in the
// shapes file are the same numbers.
double Round3(double v) {
    return std::nearbyint(v * 1000) / 1000;
}

// A number with up to `decimals` decimals, trailing zeros dropped ("10",
// "-9.8", "64.817").
std::string Short(double v, int decimals) {
    std::string text = RealToString(v, 0, decimals);
    // Zeros are dropped only behind a decimal point; without this test "10" would shrink to "1".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    // A tiny negative value can round to zero and keep its sign, which would otherwise be written
    // as "-0".
    return text == "-0" ? "0" : text;
}

// The right or left half of a figure (from the top of the head down) and
// its mirror images back up: point n + 2 - i mirrors point i.
Points Mirrored(const Points& half) {
    Points all = half;
    // Runs from the last point down to index 1. Index 0, the top of the head on the axis, is left
    // out because its mirror image is itself, so a half of h points gives 2h - 1 points.
    for (std::size_t i = half.size(); i-- > 1;)
        all.push_back({-half[i].first, half[i].second});
    return all;
}

// Appends points from..to of a segment cut into `steps` equal parts. Start with from = 1 when the
// list already ends with (x0, y0), and with 0 when it does not. For (-20.15, -7.28) to (-24.635,
// -22.945) in 7 steps, j = 1 gives (-20.791, -9.518).
void Line(Points& p, double x0, double y0, double x1, double y1, int from, int to, int steps) {
    for (int j = from; j <= to; ++j)
        p.push_back({Round3(x0 + (x1 - x0) * j / steps), Round3(y0 + (y1 - y0) * j / steps)});
}

// Lists the half with positive x, going down from the head; BuildWoman lists the negative half.
// Mirrored only negates x, so either side will do, but the first point must lie on the axis.
Points BuildMan() {
    Points p = {{0, 65},     {2, 64.817},  {4, 64.247},  {6, 63.22},   {6.325, 63}, {8, 61.55},
                {8.485, 61}, {9.165, 60},  {9.798, 59},  {6, 52},      {6, 50},     {10, 45},
                {14.5, 42},  {18.711, 39}, {21.5, 36.5}, {23.6, 33.5}, {24.8, 31},  {25.356, 29}};
    for (int y = 27; y >= 1; y -= 2)
        p.push_back({25.5, static_cast<double>(y)});
    for (int y = 0; y >= -6; y -= 2)
        p.push_back({25.5, static_cast<double>(y)});
    p.insert(p.end(), {{24, -8}, {22, -10}, {20.75, -10.75}, {13.5, -10.75}});
    for (int y = -12; y >= -58; y -= 2)
        p.push_back({13.5, static_cast<double>(y)});
    // The foot: half an ellipse about (7.25, -59) from its right to its left end.
    for (int j = 0; j <= 20; ++j) {
        // The angle runs from 0 to -Pi, through the lower half: j = 0 gives (13.495, -59), j = 10
        // the lowest point (7.25, -65) and j = 20 the inner end (1.005, -59).
        const double a = -Pi * j / 20;
        p.push_back({Round3(7.25 + 6.245 * std::cos(a)), Round3(-59 + 6 * std::sin(a))});
    }
    p.push_back({1, -58.75});
    return Mirrored(p);
}

Points BuildWoman() {
    Points p = {{0, 65},          {-1.69, 64.415}, {-3.5, 63.6}, {-5.2, 62.5},
                {-6.8, 61.2},     {-8.2, 59.8},    {-9.4, 58.2}, {-10.3, 56.6},
                {-11.05, 54.925}, {-11.3, 50},     {-11.5, 45},  {-11.765, 40.365}};
    // Starts at step 1 because the point (-11.765, 40.365) already closes the list above.
    Line(p, -11.765, 40.365, -29.705, -0.39, 1, 20, 20);
    p.insert(p.end(), {{-29.705, -1.95}, {-28.4, -3.5}, {-27.1, -4.6}, {-25.805, -5.37}});
    Line(p, -20.15, -7.28, -24.635, -22.945, 0, 7, 7);
    p.insert(p.end(),
             {{-22, -22.945}, {-19, -22.945}, {-16, -22.945}, {-13.5, -22.945}, {-11.18, -22.945}});
    Line(p, -11.18, -25, -11.18, -58.825, 0, 19, 19);
    p.insert(p.end(), {{-10.92, -61.1},
                       {-9.6, -62.7},
                       {-7.54, -63.655},
                       {-5.59, -63.655},
                       {-3.5, -62.9},
                       {-1.82, -61.36}});
    return Mirrored(p);
}

// Hooks are stored as distance from the centre and angle, so outlines computed in x and y pass
// through here. The ellipse has both values at hand and skips it.
TShapeHook HookAt(double x, double y) {
    return {std::sqrt(x * x + y * y), AngleOf(y, x)};
}

} // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid
// and later calls cost nothing.
const Points& ManPoints() {
    static const Points points = BuildMan();
    return points;
}

const Points& WomanPoints() {
    static const Points points = BuildWoman();
    return points;
}

std::string Cut30(const std::string& text) {
    return std::string(Utf8Left(text, 30));
}

// Indexed by the enum value, so the words must stay in the order of BuiltinShape. These are not
// the names ShapeKindOfName accepts: the triangle is "tria" here but "triangle" there, and "tria"
// given as a name selects the ellipse.
const char* ShapeKindWord(BuiltinShape kind) {
    static const char* const Words[] = {"ellipse", "box",   "diamond", "tria", "cross",
                                        "empty",   "house", "man",     "woman"};
    return Words[static_cast<int>(kind)];
}

BuiltinShape ShapeKindOfName(const std::string& name) {
    static const char* const Names[] = {"box",   "diamond", "triangle", "cross",
                                        "empty", "house",   "man",      "woman"};
    // The table starts with the box, whose enum value is 1, hence k + 1: "house" at index 5
    // becomes 6. The ellipse has no entry since it is the fallback.
    for (int k = 0; k < 8; ++k)
        if (name == Names[k])
            return static_cast<BuiltinShape>(k + 1);
    return BuiltinShape::Ellipse;
}

void BuildBuiltinShape(const ShapeList& list, TShapeDef& shape, BuiltinShape kind) {
    using enum BuiltinShape;
    const ShapeOptions& o = list.options;
    // The unit of all outlines below: they are laid out for a half width of about 10 and
    // multiplied by u, so u = 1.5 gives a box reaching 15 from its centre.
    const double u = o.edit11 * list.sizeFactor;
    shape.name = Cut30(list.currentShapeName);
    shape.kindWord = ShapeKindWord(kind);
    shape.s_size = 10 * u;
    shape.ic = Cut30(o.ic);
    shape.bc = Cut30(o.bc);
    shape.lc = Cut30(o.lc);
    shape.la = o.la;
    shape.phi = o.shapeAngle * Pi / 180;
    shape.q = 0.001;
    shape.font = Cut30(list.svg ? list.svgFont : std::string("Helvetica"));
    shape.r = 0;
    // Plain factors, as in the shapes file: the drawn size grows with u once.
    shape.x_fact = o.xy;
    shape.y_fact = 1;
    // Multiplies instead of assigning, so the user's x to y ratio in x_fact survives. The figure
    // points reach 65 from the centre and are left unscaled in the hooks; the reduction is carried
    // by these factors alone.
    if (kind == Man || kind == Woman) {
        shape.x_fact *= 0.3;
        shape.y_fact *= 0.3;
    }
    shape.bw = o.bw * 0.5;
    shape.fos = o.fos;
    shape.lr = o.lr;
    shape.lphi = o.lphi;
    // Has to come after the general assignments of fos and lc, which it overrides.
    if (kind == Empty) {
        shape.fos = 1;
        shape.lc = "White";
    }
    std::vector<TShapeHook>& h = shape.hooks;
    // Drops the hooks of an earlier fill and leaves one blank element at index 0, so the real
    // hooks count from 1. On the circle, hook a therefore lies at a degrees.
    h.assign(1, TShapeHook{});
    // Copied before the switch; the triangle changes s_size afterwards and must use its own t.
    const double s = shape.s_size;
    switch (kind) {
    case Ellipse:
    case Cross:
        for (int a = 1; a <= 360; ++a)
            h.push_back({s, a * Pi / 180});
        break;
    case Box:
        // Here a is a position along the border, not the angle of the hook: each side is divided
        // into 90 equal steps, with corners at 45, 135, 225 and 315. For a = 30 the point is (s,
        // 0.667 s), whose angle is about 33.7 degrees.
        for (int a = 1; a <= 360; ++a) {
            if (a <= 45)
                h.push_back(HookAt(s, s * a / 45));
            else if (a <= 135)
                h.push_back(HookAt(s * (90 - a) / 45, s));
            else if (a <= 225)
                h.push_back(HookAt(-s, s * (180 - a) / 45));
            else if (a <= 315)
                h.push_back(HookAt(s * (a - 270) / 45, -s));
            else
                h.push_back(HookAt(s, s * (a - 360) / 45));
        }
        break;
    case Diamond:
        // Walks the four edges in 90 equal steps each, from corner to corner: a = 45 gives (s/2,
        // s/2), a = 90 the top (0, s) and a = 180 the left corner (-s, 0).
        for (int a = 1; a <= 360; ++a) {
            if (a <= 90)
                h.push_back(HookAt(s * (90 - a) / 90, s * a / 90));
            else if (a <= 180)
                h.push_back(HookAt(s * (90 - a) / 90, s * (180 - a) / 90));
            else if (a <= 270)
                h.push_back(HookAt(s * (a - 270) / 90, s * (180 - a) / 90));
            else
                h.push_back(HookAt(s * (a - 270) / 90, s * (a - 360) / 90));
        }
        break;
    case Triangle: {
        // Twice the size of the other shapes, because t is the full width and height here and not
        // the half width. With u = 1 the corners are (0, 10), (10, -10) and (-10, -10).
        shape.s_size = 20 * u;
        const double t = shape.s_size;
        // Each round adds one hook on the right side, one on the left and one on the base, so
        // neighbours in the list are not neighbours on the outline. At n = 100 the three are the
        // bottom right corner, the top and the bottom left corner; each side stops one step short
        // of the next corner, so none is doubled.
        for (int n = 100; n >= 1; --n) {
            h.push_back(HookAt(t * n / 200, t * ((100.0 - n) / 100 - 0.5)));
            h.push_back(HookAt(t * (n - 100) / 200, t * (n / 100.0 - 0.5)));
            h.push_back(HookAt(t * (0.5 - n / 100.0), -0.5 * t));
        }
        break;
    }
    case House:
        for (int i = -10; i <= 0; ++i) {
            h.push_back(HookAt(7 * u, i * u));
            h.push_back(HookAt(-7 * u, i * u));
        }
        // Only -6..6, since the walls at x = -7 and 7 already supplied the floor's corners.
        for (int i = -6; i <= 6; ++i)
            h.push_back(HookAt(i * u, -10 * u));
        // The roof falls by 0.6 per unit, from (0, 10) to the eaves at (10, 4) and (-10, 4). With
        // i = 0 both hooks are the ridge.
        for (int i = 0; i <= 10; ++i) {
            h.push_back(HookAt(i * u, (10 - 0.6 * i) * u));
            h.push_back(HookAt(-i * u, (10 - 0.6 * i) * u));
        }
        break;
    case Man:
    case Woman:
        for (const auto& [x, y] : kind == Man ? ManPoints() : WomanPoints())
            h.push_back(HookAt(x * u, y * u));
        break;
    // No outline: only the blank element at index 0 remains.
    case Empty:
        break;
    }
}

namespace {

// One decimal place in tenths, short form: 98 -> "9.8", 100 -> "10".
std::string Tenths(int t) {
    return Short(t / 10.0, 1);
}

void Block(std::vector<std::string>& out, std::initializer_list<const char*> head) {
    for (const char* line : head)
        out.emplace_back(line);
}

void FigureLines(std::vector<std::string>& out, const Points& points) {
    for (const auto& [x, y] : points)
        out.push_back(Short(x, 3) + " " + Short(y, 3));
}

} // namespace

std::vector<std::string> DefaultShapesFileLines() {
    std::vector<std::string> out;
    // Closes a block; the blank line separates it from the next one.
    auto end = [&out] {
        out.emplace_back("ENDSHAPE");
        out.emplace_back("");
    };
    Block(out, {"SHAPE BOX", "box", "s_size    10", "x_fact    1", "y_fact    1", "phi 0", "r  0",
                "ic  White", "bc  Black", "bw  1", "lc  Black", "la 0", "lr 0", "lphi 0", "fos 15",
                "font Helvetica", "HOOKS CART"});
    // Goes once round the border from the middle of the right side, in steps of 0.2. The five
    // loops start one step after the point where the previous one ended, so the 400 points are
    // distinct: "10 0.2" up to "10 10", then "9.8 10", and at last "10 0".
    for (int k = 1; k <= 50; ++k)
        out.push_back("10 " + Tenths(2 * k));
    for (int k = 1; k <= 100; ++k)
        out.push_back(Tenths(100 - 2 * k) + " 10");
    for (int k = 1; k <= 100; ++k)
        out.push_back("-10 " + Tenths(100 - 2 * k));
    for (int k = 1; k <= 100; ++k)
        out.push_back(Tenths(-100 + 2 * k) + " -10");
    for (int k = 1; k <= 50; ++k)
        out.push_back("10 " + Tenths(-100 + 2 * k));
    end();
    Block(out, {"SHAPE ELLIPSE", "ellipse", "s_size    10", "x_fact    1", "y_fact    1", "phi 0",
                "ic White", "bc Black", "bw 1", "lc Black", "la 0", "lr 0", "lphi 0", "fos 15",
                "font Helvetica", "HOOKS CIRC", "10 1"});
    end();
    Block(out, {"SHAPE DIAMOND", "diamond", "s_size    10", "x_fact    1", "y_fact    1", "phi  0",
                "r  0", "ic White", "bc Black", "bw 1", "q 0.001", "lc Black", "la 0", "lr 0",
                "lphi 0", "fos 15", "font Helvetica", "HOOKS POLAR"});
    for (int i = 1; i <= 360; ++i) {
        // Writes the full turn as angle 0, at the end of the list.
        const int a = i % 360;
        // Position within the quadrant, enough because the four edges are alike. The distance is
        // that of the point dividing an edge m : 90 - m, so m = 45 gives 10 * sqrt(4050) / 90 =
        // 7.071. Corners are written as a bare "10", without decimals.
        const int m = a % 90;
        const std::string radius =
            m == 0 ? "10" : RealToString(10 * std::sqrt(m * m + (90.0 - m) * (90 - m)) / 90, 0, 3);
        out.push_back(radius + " " + IntToString(a));
    }
    end();
    Block(out, {"SHAPE EMPTY  ", "empty", "s_size    1", "x_fact    1", "y_fact    1", "phi  0",
                "ic White    ", "bc White", "bw 0", "lc White", "la 0", "lr 0", "lphi 0", "fos 1",
                "font Helvetica"});
    end();
    Block(out, {"SHAPE CROSS", "cross",    "s_size    10", "x_fact     1", "y_fact     1",
                "phi  0",      "ic White", "bc Plum",      "bw 1",         "lc Black",
                "la 0",        "lr 15",    "lphi 45",      "fos 15",       "font Helvetica",
                "HOOKS POLAR", "10    90", "10   180",     "10   270",     "10    0"});
    end();
    Block(out, {"SHAPE TRIANGLE", "tria", "s_size    20", "x_fact    1", "y_fact    1", "phi 0",
                "r 0", "ic White", "bc Black", "bw 1", "lc Black", "la 0", "lr 0", "lphi 0",
                "fos 15", "font Helvetica", "HOOKS CART"});
    // The same 300 points as in BuildBuiltinShape at u = 1, but side after side: right side
    // upwards from (10, -10), left side downwards from (0, 10), base from (-10, -10). Numbers keep
    // their decimal here, as in "10.0 -10.0".
    for (int k = 0; k < 100; ++k)
        out.push_back(RealToString((100 - k) / 10.0, 0, 1) + " " +
                      RealToString((-100 + 2 * k) / 10.0, 0, 1));
    for (int k = 0; k < 100; ++k)
        out.push_back(RealToString(-k / 10.0, 0, 1) + " " +
                      RealToString((100 - 2 * k) / 10.0, 0, 1));
    for (int k = 0; k < 100; ++k)
        out.push_back(RealToString((-100 + 2 * k) / 10.0, 0, 1) + " -10");
    end();
    for (const char* name : {"MAN", "WOMAN"}) {
        // Compares the text through std::string; comparing the char pointers would not compare the
        // letters.
        const bool man = std::string(name) == "MAN";
        out.push_back(std::string("SHAPE ") + name);
        out.emplace_back(man ? "man" : "woman");
        Block(out, {"s_size    10", "x_fact    0.3", "y_fact    0.3", "phi 0", "ic White",
                    "bc Black", "bw 1", "lc Black", "la 0", "lr 0", "lphi 0", "fos 15",
                    "font Helvetica", "HOOKS CART"});
        FigureLines(out, man ? ManPoints() : WomanPoints());
        end();
    }
    Block(out, {"SHAPE HOUSE", "house", "s_size    10", "x_fact    1", "y_fact    1", "phi 0",
                "r  0", "ic  White", "bc  Black", "bw  1", "lc  Black", "la 0", "lr 0", "lphi 0",
                "fos 15", "font Helvetica", "HOOKS CART"});
    for (int i = -10; i <= 0; ++i) {
        out.push_back("7 " + IntToString(i));
        out.push_back("-7 " + IntToString(i));
    }
    for (int i = -6; i <= 6; ++i)
        out.push_back(IntToString(i) + " -10");
    // The ridge is written once, so the roof loop starts at 1: k = 5 gives "5 7" and "-5 7".
    out.emplace_back("0 10");
    for (int k = 1; k <= 10; ++k) {
        const std::string y = Tenths(100 - 6 * k);
        out.push_back(IntToString(k) + " " + y);
        out.push_back(IntToString(-k) + " " + y);
    }
    end();
    out.emplace_back("");
    return out;
}

// Stops at the first line that fails. The result of Close counts too, so a failure that only shows
// on closing is still reported.
bool WriteDefaultShapesFile(const std::string& path) {
    TextFileWriter f;
    if (!f.Open(path, {TextEncoding::Ansi, LineEnd::CrLf}))
        return false;
    for (const std::string& line : DefaultShapesFileLines())
        if (!f.WriteLine(line))
            return false;
    return f.Close();
}

} // namespace vanzo
