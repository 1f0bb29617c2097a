// The drawing attributes of each vertex of a 2D picture: they start from the
// vertex's shape, then the vertex's description, the partition and the
// vectors the Draw window uses change them.
#pragma once

#include "export/palette.h"
#include "export/vertex_shape.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vanzo {

struct TVertexDrawAttr {
    double x = 0;     // page x of the centre
    double y = 0;     // stored page y; drawn at pageHeight - y
    double xsize = 0; // half width
    double ysize = 0; // half height
    double phi = 0;   // radians
    double r = 0;
    double q = 0.5;
    double bw = 1;
    std::string shape; // name in the export's shape list
    std::string ic, bc, lc;
    std::string font;
    double la = 0; // degrees; 360 or more: radial
    double fos = 15;
    double lr = 0;
    double lphi = 0; // degrees
};

// What the Draw window gives the attributes of the vertices, indexed by
// vertex number - 1.
struct VertexAttrSources {
    bool svg = false;
    // Fill colours by cluster: the cluster of each vertex in the partition
    // that colours the picture, looked up in the vertices' palette order.
    bool usePartition = false;
    std::vector<std::int64_t> clusters;
    PaletteOrder order{};
    // Sizes by vector values; the second vector is optional.
    bool useVector = false;
    std::vector<double> vector1;
    std::vector<double> vector2;
    // Shown once per export when a "man" or "woman" vertex of an EPS picture
    // cannot keep different x and y sizes.
    std::function<void(const std::string&)> showWarning;
    bool figureWarningShown = false;
};

// Fills attr (its x and y already set) for vertex v (1-based) from its
// description; layoutX and layoutY are the vertex's layout coordinates
// (0..1, y down). A shape missing from the list is read from the shapes
// file.
void SetVertexDrawAttributes(const std::string& description, std::int64_t v, double layoutX,
                             double layoutY, ShapeList& shapes, VertexAttrSources& sources,
                             TVertexDrawAttr& attr);

// The direction in degrees from the middle of the layout to a vertex at
// (x, y), measured with y up.
double LayoutDirectionDegrees(double layoutX, double layoutY);

} // namespace vanzo
