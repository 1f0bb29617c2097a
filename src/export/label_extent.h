// The room one line of a label takes in a picture, so that the picture's
// box holds the labels and not only their anchors.
#pragma once

#include "export/export_state.h"

#include <cstddef>

namespace vanzo {

// Takes the corners of a line of label text written at (x, y), turned by
// angle (radians, counter-clockwise as seen), into e's tight box and its
// label box. The width is the line's shown characters at 0.6 of the font size,
// about the average of Helvetica; the height the font size. centred: the
// text is centred on (x, y); else it starts there on its baseline. yDown:
// the page's y grows downwards (SVG).
void TakeLabelLine(TExportState& e, double x, double y, std::size_t characters, double fontSize,
                   double angle, bool centred, bool yDown);

// The page box [0, width] x [0, height] grown to hold the label box, in
// whole points: x0 and y0 at most 0, x1 and y1 at least width and height.
struct PageWithLabels {
    long long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
PageWithLabels PageBoxWithLabels(const TExportState& e, int width, int height);

} // namespace vanzo
