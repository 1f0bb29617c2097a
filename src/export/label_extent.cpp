/*
 * Measures how much of the page label text covers and grows the page to fit it. TakeLabelLine
 * widens the tight box and the label box in the shared export state, and PageBoxWithLabels later
 * reads the label box, so it has to run after the last label line was taken.
 */
#include "export/label_extent.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

void TakeLabelLine(TExportState& e, double x, double y, std::size_t characters, double fontSize,
                   double angle, bool centred, bool yDown) {
    const double width = static_cast<double>(characters) * fontSize * 0.6;
    // Along the text (u) and across it, upwards (v); a quarter of the size
    // below the baseline for the descenders.
    const double u0 = centred ? -width / 2 : 0, u1 = centred ? width / 2 : width;
    // Ten characters at size 10 are 60 wide: centred they span -30 to 30 by -5 to 5, otherwise 0
    // to 60 by -2.5 to 10.
    const double v0 = centred ? -fontSize / 2 : -fontSize / 4,
                 v1 = centred ? fontSize / 2 : fontSize;
    const double c = std::cos(angle), s = std::sin(angle);
    for (const double u : {u0, u1})
        for (const double v : {v0, v1}) {
            // All four corners are turned, since any of them can be the outermost one after a
            // rotation.
            const double px = x + u * c - v * s;
            const double up = u * s + v * c;
            const double py = yDown ? y - up : y + up;
            e.minX = std::min(e.minX, px);
            e.maxX = std::max(e.maxX, px);
            e.minY = std::min(e.minY, py);
            e.maxY = std::max(e.maxY, py);
            e.labelMinX = std::min(e.labelMinX, px);
            e.labelMaxX = std::max(e.labelMaxX, px);
            e.labelMinY = std::min(e.labelMinY, py);
            e.labelMaxY = std::max(e.labelMaxY, py);
        }
}

PageWithLabels PageBoxWithLabels(const TExportState& e, int width, int height) {
    PageWithLabels b;
    b.x1 = width;
    b.y1 = height;
    // With no label taken the minimum still exceeds the maximum, and the plain page is returned.
    if (e.labelMinX > e.labelMaxX)
        return b;
    b.x0 = std::min(0LL, static_cast<long long>(std::floor(e.labelMinX)));
    b.y0 = std::min(0LL, static_cast<long long>(std::floor(e.labelMinY)));
    b.x1 = std::max<long long>(width, static_cast<long long>(std::ceil(e.labelMaxX)));
    b.y1 = std::max<long long>(height, static_cast<long long>(std::ceil(e.labelMaxY)));
    return b;
}

} // namespace vanzo
