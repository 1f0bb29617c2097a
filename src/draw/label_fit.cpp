#include "draw/label_fit.h"

#include <algorithm>

namespace vanzo {

namespace {

// The least first pixel that keeps the labels off the left edge when the
// zoom is drawn length pixels long, and the greatest that keeps them off
// the right edge.
struct Room {
    double least = 0, most = 0;
};

Room RoomFor(const std::vector<LabelSpan>& labels, double size, double length) {
    Room r{0, size - length};
    for (const LabelSpan& l : labels) {
        r.least = std::max(r.least, -(l.at * length + l.lo));
        r.most = std::min(r.most, size - l.hi - l.at * length);
    }
    return r;
}

} // namespace

DrawnSpan FitLabelSpans(const std::vector<LabelSpan>& labels, double size) {
    const Room whole = RoomFor(labels, size, size);
    if (whole.least <= 0 && whole.most >= 0)
        return {0, size};
    // The longest drawing that leaves room for the labels, by halving the
    // interval: a shorter drawing moves every label inwards.
    double fits = size / 2, cut = size;
    for (int step = 0; step < 40 && cut - fits > 0.01; ++step) {
        const double length = (fits + cut) / 2;
        const Room r = RoomFor(labels, size, length);
        (r.least <= r.most ? fits : cut) = length;
    }
    const Room r = RoomFor(labels, size, fits);
    return {std::min(r.least, std::max(0.0, r.most)), fits};
}

} // namespace vanzo
