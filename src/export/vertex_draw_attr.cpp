/*
 * Works out how one vertex is drawn, in layers where the later one wins. The shape's values come
 * first, then the keyword and value pairs of the description, then the fill colour of the vertex's
 * class and the scaling by vectors. Radial angles and the single size of EPS figures are settled
 * last, from what the earlier layers left. The shape list may grow during a call, and the sources
 * record remembers between calls that the figure warning was given.
 */
#include "export/vertex_draw_attr.h"

#include "core/numeric/geometry.h"
#include "core/text/strict_numbers.h"
#include "core/text/token_readers.h"
#include "export/shapes_file.h"

#include <cmath>
#include <numbers>

namespace vanzo {

namespace {

constexpr double Pi = std::numbers::pi;
// PHI at or above a full turn (less a thousandth of a radian) turns a shape
// by its direction from the middle of the layout.
constexpr double RadialPhi = 2 * Pi - 0.001;

// Changes ASCII letters only, so the bytes of other UTF-8 characters stay intact.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The shape name the Shape option selects.
std::string OptionShapeName(const ShapeList& list) {
    // The order is that of the option's item numbers, 0 to 6; a number outside that range means
    // the shape currently named in the list.
    static const char* const names[] = {"ellipse", "box", "diamond", "triangle",
                                        "house",   "man", "woman"};
    const int item = list.options.shapeItem;
    if (item >= 0 && item < 7)
        return names[item];
    return list.currentShapeName;
}

// Applies one pair. An unknown keyword changes nothing, and since the caller has already read its
// value, the next pair is still found.
void ApplyVertexKeyword(const std::string& keyword, const std::string& value, double sSize,
                        TVertexDrawAttr& a) {
    const double number = LeadingReal(value);
    if (keyword == "X_FACT") {
        // The number replaces the shape's own factor and does not multiply it: with sSize 4,
        // X_FACT 2 gives 8 whatever x_fact was.
        a.xsize = number * sSize;
    } else if (keyword == "Y_FACT") {
        a.ysize = number * sSize;
    } else if (keyword == "PHI") {
        // Only this angle is turned into radians; la and lphi stay in degrees.
        a.phi = number * Pi / 180;
    } else if (keyword == "R") {
        a.r = number;
    } else if (keyword == "Q") {
        a.q = number;
    } else if (keyword == "IC") {
        double ignored = 0;
        // A fill given as a number is not a colour name and becomes white.
        a.ic = TryStringToReal(value, ignored) ? "White" : value;
    } else if (keyword == "BC") {
        a.bc = value;
    } else if (keyword == "BW") {
        a.bw = number;
    } else if (keyword == "LC") {
        a.lc = value;
    } else if (keyword == "LA") {
        a.la = number;
    } else if (keyword == "LR") {
        a.lr = number;
    } else if (keyword == "LPHI") {
        a.lphi = number;
    } else if (keyword == "FOS") {
        a.fos = number;
    } else if (keyword == "FONT") {
        a.font = value;
    }
}

// A vertex the vector does not cover counts as 0, which shrinks it to nothing.
double ValueAt(const std::vector<double>& values, std::int64_t v) {
    return v >= 1 && static_cast<std::size_t>(v) <= values.size() ? values[v - 1] : 0;
}

} // namespace

double LayoutDirectionDegrees(double layoutX, double layoutY) {
    return AngleOf(0.5 - layoutY, layoutX - 0.5) * 180 / Pi;
}

void SetVertexDrawAttributes(const std::string& description, std::int64_t v, double layoutX,
                             double layoutY, ShapeList& shapes, VertexAttrSources& sources,
                             TVertexDrawAttr& attr) {
    std::size_t p = 1;
    std::string name = Cut30(ReadWord(description, p));
    if (name.empty() || name == "ic" || name == "x_fact" || name == "y_fact") {
        name = OptionShapeName(shapes);
        p = 1; // the first word is a keyword: read the description from it
    }
    const TShapeDef* shape = FindShapeByName(shapes, name);
    if (shape == nullptr) {
        // Loading may add the shape to the list, so the search is repeated afterwards.
        LoadShapeFromShapesFile(shapes, name);
        shape = FindShapeByName(shapes, name);
    }
    if (shape == nullptr && !shapes.shapes.empty())
        shape = &shapes.shapes.back(); // the default shape, always in the list
    // With an empty list there is nothing to start from, and attr is left as the caller passed it.
    if (shape == nullptr)
        return;

    attr.xsize = shape->x_fact * shape->s_size;
    attr.ysize = shape->y_fact * shape->s_size;
    attr.phi = shape->phi;
    attr.r = shape->r;
    attr.q = shape->q;
    attr.bw = shape->bw;
    attr.la = shape->la;
    attr.lr = shape->lr;
    attr.lphi = shape->lphi;
    attr.fos = shape->fos;
    attr.font = shape->font;
    attr.shape = shape->name;
    attr.ic = shape->ic;
    attr.bc = shape->bc;
    attr.lc = shape->lc;
    const double sSize = shape->s_size;
    // The figures' EPS procedures take one size; the kind decides, so a
    // shape named "MAN" or "Adam" of kind man is treated alike.
    const bool figure = shape->kindWord == "man" || shape->kindWord == "woman";

    // Words are read in pairs until none is left. A repeated keyword overrides the earlier one.
    for (;;) {
        const std::string keyword = Upper(ReadWord(description, p));
        if (keyword.empty())
            break;
        ApplyVertexKeyword(keyword, ReadWord(description, p), sSize, attr);
    }

    // The class colour replaces even an IC from the description; a vertex beyond the partition
    // keeps its own fill.
    if (sources.usePartition && v >= 1 && static_cast<std::size_t>(v) <= sources.clusters.size())
        attr.ic = std::string(ClusterColor(sources.clusters[v - 1], sources.order).s);

    if (sources.useVector) {
        const double a = std::fabs(ValueAt(sources.vector1, v));
        if (!sources.vector2.empty()) {
            attr.xsize *= a;
            attr.ysize *= std::fabs(ValueAt(sources.vector2, v));
        } else {
            // With one vector the root makes the area follow the value: 4 doubles both sides. With
            // two vectors each scales its own side directly. Signs are ignored.
            attr.xsize *= std::sqrt(a);
            attr.ysize *= std::sqrt(a);
        }
    }

    if (attr.phi >= RadialPhi) {
        // The full turn in phi is only the signal and is taken off again; the rest is added to the
        // direction. With direction 45 and PHI 390 the shape turns by 75 degrees.
        const double theta = LayoutDirectionDegrees(layoutX, layoutY);
        attr.phi = (theta + attr.phi * 180 / Pi - 360) * Pi / 180;
    }

    if (!sources.svg && figure) {
        if (attr.xsize != attr.ysize && !sources.figureWarningShown) {
            // Set before the call, so the warning comes once however many figures are uneven.
            sources.figureWarningShown = true;
            if (sources.showWarning)
                sources.showWarning(
                    "Cannot resize 'man' and 'woman' shapes for different amounts in x and y "
                    "directions when exporting to EPS.\n"
                    "Instead an average magnification in x and y direction was taken for both "
                    "directions.\n"
                    "Use export to SVG if you need different magnifications in x and y "
                    "directions for 'man' and 'woman' shapes.");
        }
        // Sizes 10 and 6 both become 8. SVG pictures skip this and keep the two sizes.
        attr.xsize = attr.ysize = (attr.xsize + attr.ysize) / 2;
    }
}

} // namespace vanzo
