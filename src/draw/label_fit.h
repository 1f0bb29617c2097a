// Where the zoom of the Draw window is drawn so that the vertex labels fit
// on the screen: labels have their size in pixels whatever the zoom, so the
// drawing shrinks a little when a label at an edge would be cut off.
#pragma once

#include <vector>

namespace vanzo {

// One label along one axis: its vertex's place as a share of the zoom (0 at
// the left or top edge, 1 at the right or bottom), and the pixels the label
// covers from the vertex's centre (lo <= hi; lo negative to the left or up).
struct LabelSpan {
    double at = 0;
    double lo = 0, hi = 0;
};

// The pixels [first, first + length] of a window size pixels wide (or
// high) that the zoom is drawn on, so that every label lies within
// [0, size]: the whole window (0, size) when they do, never less than half
// of it.
struct DrawnSpan {
    double first = 0, length = 0;
};
DrawnSpan FitLabelSpans(const std::vector<LabelSpan>& labels, double size);

} // namespace vanzo
