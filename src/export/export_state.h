// The working records of one picture export of a layout: the export's own
// state (page, frame, margins, the tight box of everything drawn) and the
// picture writer's state (the output files and the drawing values in force).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vanzo {

class TextFileWriter;

struct TExportState {
    std::uint16_t pageWidth = 0;  // W, page units (PostScript points)
    std::uint16_t pageHeight = 0; // H
    bool pageBox = true;          // bounding box and background: the whole page
    bool withProlog = true;       // EPS kinds carry the PostScript prolog
    bool rgbColors = false;       // colour operands in RGB instead of CMYK
    std::string title;            // the network's title, for the header
    std::string creationDate;     // "mm-dd-yyyy, hh:mm:ss"
    int borderLeft = 15;
    int borderRight = 15;
    int borderTop = 15;
    int borderBottom = 15;
    std::string backColor = "No";  // "No": no background
    std::string frameColor = "No"; // "No": no frame
    int frameRadius = 0;
    int frameWidth = 1;
    // The tight box of the drawing (y up), started empty (min > max).
    double minX = 1000, maxX = 0, minY = 1000, maxY = 0;
    // What the labels cover (the page's y direction), started empty: the
    // page box grows to hold it (TakeLabelLine).
    double labelMinX = 1e300, labelMaxX = -1e300, labelMinY = 1e300, labelMaxY = -1e300;
};

struct TWriterState {
    TExportState* exp = nullptr;
    TextFileWriter* epsFile = nullptr;
    // The drawing commands, written before the header because the header's
    // bounding box needs their extent.
    std::vector<std::string> body;
    // The vertex values in force: colour operands and numbers.
    std::string ic = "White";
    std::string bc = "Black";
    double bw = 1.0;
    double r = 5.0;
    double q = 0.5;
    double fos = 10; // starts as the line label font size option
    std::string fontName = "Helvetica";
    std::string lc;
    double la = 0, lr = 0, lphi = 0, phi = 0;
    double xsize = 0, ysize = 0;
    double cx = 0, cy = 0; // the vertex centre as drawn
    std::string markColor; // of the current vertex's cluster mark
};

} // namespace vanzo
