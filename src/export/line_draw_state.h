// The line being drawn in a picture export: its ends in page units and how
// it bends, carries its arrowhead and places its label.
#pragma once

namespace vanzo {

struct TLineDrawState {
    double x1 = 0, y1 = 0; // initial end
    double x2 = 0, y2 = 0; // terminal end
    // Angle (degrees) and velocity of the curve at each end; straight when
    // both angles are 0.
    double a1 = 0, k1 = 1, a2 = 0, k2 = 1;
    double arrowSize = 1;
    double arrowPos = 0; // 0: at the end; <= 1 a fraction, > 1 a distance
    double lp = 0.5;     // label position along the line, measured likewise
    double bw2 = 1;      // border width of the terminal vertex
};

} // namespace vanzo
