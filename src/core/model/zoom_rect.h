// The part of the unit square a drawing shows (the Draw window's zoom), which
// the layout transforms and the picture exports also read.
#pragma once

namespace vanzo {

struct ZoomRect {
    double xmin = 0, xmax = 1, ymin = 0, ymax = 1;
    bool IsUnitSquare() const { return xmin == 0 && xmax == 1 && ymin == 0 && ymax == 1; }
    friend bool operator==(const ZoomRect&, const ZoomRect&) = default;
};

} // namespace vanzo
