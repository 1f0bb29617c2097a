// The line being drawn in a picture export: its ends in page units and how
// it bends, carries its arrowhead and places its label.
#pragma once

#include <string>

namespace vanzo {

struct TLineDrawState {
    double x1 = 0, y1 = 0;       // initial end
    double x2 = 0, y2 = 0;       // terminal end
    double size1 = 0, size2 = 0; // smaller half size of each end's vertex
    double bw2 = 1;              // border width of the terminal vertex
    // Set once per line pass, then changed only by descriptions and the Draw
    // window's options, so one line's C or W carries over to the next lines.
    std::string color, arcColor;
    double width = 1, arcWidth = 1;
    std::string arrow = "A";
    double arrowSize = 1;
    double lr = 0;
    std::string lc;
    double la = 0, fos = 10;
    // Set for each line.
    std::string pattern = "Solid";
    double arrowPos = 0; // 0: at the end; <= 1 a fraction, > 1 a distance
    // Angle (degrees) and velocity of the curve at each end; straight when
    // both angles are 0. k1 of -1 to -4 selects a special line form.
    double a1 = 0, k1 = 1, a2 = 0, k2 = 1;
    std::string label; // empty: none
    double lp = 0.5;   // label position along the line, measured like arrowPos
    double lphi = 0;   // degrees
    std::string font;  // changed only by FONT, for the rest of the picture
    std::string hook1, hook2;
};

} // namespace vanzo
