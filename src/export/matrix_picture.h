// The EPS document of a matrix picture: a grid of square cells, one row per
// row vertex (or row block) and one column per column vertex (or block), a
// title line with the range of the values, and the shape procedures that
// mark the cells. The body (labels, marks, boundaries) is written by the
// vertex matrix and the cluster block matrix into the open document.
#pragma once

#include <cstdint>
#include <string>

namespace vanzo {

struct Session;
class TextFileWriter;

// What names the rows and columns: the vertex labels (numbers in the large
// editions, which keep no labels) or the vertex numbers. The number is the
// save dialog's filter and the log line's.
enum class MatrixLabels { Labels = 1, Numbers = 2 };

// The check boxes of the Options window's matrix page, as a picture uses them.
struct MatrixPictureOptions {
    bool onlyBlackBorders = false;
    bool negativeShapes = false; // diamonds for negative values, circles for 0
    bool labelsTopRight = false;
    bool greyScale = false;
    bool thickBoundary = false;
    bool largeShapes = false;
    bool partitionColours = false;
    bool forSvg = false; // the picture is made for the conversion to SVG
};

// Cell size q, font size r and margin s (PostScript points), the label cut,
// and the right and top edges R and T of the grid. 64-bit: a large matrix
// makes a large picture.
struct MatrixLayout {
    std::int64_t q = 10, r = 8, s = 55;
    int labelCut = 10;
    std::int64_t R = 0, T = 0;
};

// Chosen by the smaller side: up to 15 cells 30 points, up to 25 20 points,
// else 10 points.
MatrixLayout MatrixLayoutFor(std::int64_t rows, std::int64_t columns);

// "Solid 10 20 30 40 se": a segment with its dash word ("Solid " or "Dots ").
std::string MatrixSegment(const std::string& dash, std::int64_t x1, std::int64_t y1,
                          std::int64_t x2, std::int64_t y2);
// "  0.5 setlinewidth", the grid's width.
std::string MatrixThinLine();

// The head of the document. labelLengths: the longest row and column label
// in characters (both 4 with vertex numbers); they size the bounding box
// when the labels are on top/right.
struct MatrixHead {
    std::string title;        // the network's title
    std::string creationDate; // "mm-dd-yyyy, hh:mm:ss"
    std::string fontName;     // the program's font (the SVG conversion's font line)
    std::int64_t rows = 0, columns = 0;
    std::int64_t rowLabelLength = 4, columnLabelLength = 4;
    double low = 0, high = 0; // L and H of the title line
};

// Writes the head down to the grid into the open file; layout gets the
// picture's values. False when a write failed.
bool WriteMatrixHead(TextFileWriter& file, const MatrixHead& head, const MatrixPictureOptions& o,
                     MatrixLayout& layout);

// Opens base + ".eps" (base + "tmp.eps" for the SVG conversion) and writes
// the head; false, with the warning, when the file cannot be written.
bool WriteMatrixPicture(Session& s, TextFileWriter& file, const std::string& path,
                        const MatrixHead& head, const MatrixPictureOptions& o,
                        MatrixLayout& layout);

// The mark of a line of value v in the cell with lower left corner (x, y),
// scaled by the value range [low, high].
std::string MatrixMark(double v, std::int64_t x, std::int64_t y, const MatrixLayout& layout,
                       double low, double high, const MatrixPictureOptions& o);

} // namespace vanzo
