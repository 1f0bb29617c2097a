/*
 * Builds the PostScript head of a matrix picture and the text of each single cell mark.
 * MatrixLayoutFor picks the sizes, WriteMatrixHead stores them in the caller's layout and writes
 * the header comments, colour words, shape procedures, title and grid, and WriteMatrixPicture
 * opens the file around that. MatrixMark later emits the operands and name of one of those
 * procedures. It must therefore get the same layout and options as the head, because the head
 * defines only the shapes its options call for.
 */
#include "export/matrix_picture.h"

#include "core/frame/command_frame.h"
#include "core/text/number_text.h"
#include "core/text/postscript_text.h"
#include "foreign/graphml_writer.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vanzo {

namespace {

std::string I(std::int64_t v) {
    return Int64ToString(v);
}

std::string F2(double v) {
    return RealToString(v, 0, 2);
}

// The path of a full-cell square (negative shapes off).
std::string SquarePath(std::int64_t q) {
    // The moveto takes the mark's x and y off the stack, and the four sides then run up, right,
    // down and left. Operands below x and y, such as the grey value, stay for the fill.
    return "moveto 0 " + I(q) + " rlineto " + I(q) + " 0 rlineto 0 " + I(-q) + " rlineto " + I(-q) +
           " 0 rlineto";
}

// The path of a square inset by a with side e (negative shapes on).
std::string InsetPath(double a, double e) {
    return "moveto " + F2(a) + " " + F2(a) + " rmoveto 0 " + F2(e) + " rlineto " + F2(e) +
           " 0 rlineto 0 " + F2(-e) + " rlineto " + F2(-e) + " 0 rlineto";
}

// A diamond centred in the cell: its left corner c from the left side at
// half height, half diagonal d.
std::string DiamondPath(double c, double half, double d) {
    // Runs from the left corner over the top, right and bottom corners. The last two numbers are
    // the operands of the closing side, so each user must append " rlineto".
    return "moveto " + F2(c) + " " + F2(half) + " rmoveto " + F2(d) + " " + F2(d) + " rlineto " +
           F2(d) + " " + F2(-d) + " rlineto " + F2(-d) + " " + F2(-d) + " rlineto " + F2(-d) + " " +
           F2(d);
}

// fill consumes the path, so gsave and grestore keep a copy for the stroke that follows. setgray
// takes the operand that lay under x and y.
const char* const GreyFill = " gsave setgray fill grestore";

std::vector<std::string> ShapeProcedures(const MatrixLayout& m, const MatrixPictureOptions& o) {
    std::vector<std::string> out;
    const std::int64_t q = m.q;
    if (!o.negativeShapes) {
        const std::string path = SquarePath(q);
        out.push_back("/sq {" + path + GreyFill + " stroke} bind def");
        out.push_back("/sqb {" + path + GreyFill + " Black setcmykcolor stroke} bind def");
        out.push_back("/sqw {" + path + GreyFill + " White setcmykcolor stroke} bind def");
        // Needs three colour operands below x and y (hue, saturation, brightness), while sqnull
        // needs four for setcmykcolor.
        out.push_back("/sqh {" + path +
                      " gsave sethsbcolor fill grestore 0 0 0 1 setcmykcolor stroke} bind def");
        out.push_back("/sqnull {" + path +
                      " gsave setcmykcolor fill grestore 0 0 0 1 setcmykcolor stroke} bind def");
        return out;
    }
    // Here sqnull takes centre, radius and two angles for arc instead of a corner, so MatrixMark
    // must write a different operand list when negative shapes are on.
    out.push_back(
        "/sqnull {arc gsave setcmykcolor fill grestore 0 0 0 1 setcmykcolor stroke} bind def");
    const double qd = static_cast<double>(q);
    // Twice a plus e gives q, which centres the square: for q = 30 that is 7.5 + 15 + 7.5, or 3.75
    // + 22.5 + 3.75 with large shapes.
    const double a = o.largeShapes ? qd / 8 : qd / 4;
    const double e = o.largeShapes ? 3 * qd / 4 : qd / 2;
    const std::string inset = InsetPath(a, e);
    out.push_back("/sq {" + inset + GreyFill + " stroke} bind def");
    out.push_back("/sqb {" + inset + GreyFill + " Black setcmykcolor stroke} bind def");
    out.push_back("/sqw {" + inset + GreyFill + " White setcmykcolor stroke} bind def");
    const double d = o.largeShapes ? qd / 2.2 : qd / 3.33;
    // c + d is half a cell, so the diamond is centred: for q = 30 and small shapes about 5.99 +
    // 9.01 = 15.
    const double c = o.largeShapes ? qd * (0.5 - 1 / 2.2) : qd * (0.5 - 1 / 3.33);
    const std::string diamond = DiamondPath(c, qd / 2, d);
    // Only one of the two sets is defined, and MatrixMark chooses its names by the same option.
    if (o.greyScale) {
        out.push_back("/sqhb    {" + diamond + " rlineto" + GreyFill +
                      " Black setcmykcolor closepath stroke} bind def");
        out.push_back("/sqhw    {" + diamond + " rlineto" + GreyFill +
                      " White setcmykcolor closepath stroke} bind def");
    } else {
        out.push_back("/sqh    {" + diamond +
                      " rlineto gsave sethsbcolor fill grestore 0 0 0 1 setcmykcolor closepath "
                      "stroke} bind def");
    }
    return out;
}

std::string FontLine(const MatrixHead& h, const MatrixPictureOptions& o, const std::string& size) {
    if (!o.forSvg)
        return "/Helvetica " + size + " selectfont";
    return "/" + PostScriptNameText(h.fontName) + " " + size + " selectfont";
}

std::int64_t ThreeQuarters(std::int64_t length) {
    // nearbyint rounds halves to the even number in the default rounding mode: 4 characters give
    // 3, 6 give 4 (from 4.5) and 10 give 8 (from 7.5).
    return static_cast<std::int64_t>(std::nearbyint(0.75 * static_cast<double>(length)));
}

// NaN counts as 0, so that every mark is a number.
double Clamp01(double g) {
    return g >= 0 ? std::min(g, 1.0) : 0.0;
}

} // namespace

MatrixLayout MatrixLayoutFor(std::int64_t rows, std::int64_t columns) {
    MatrixLayout m;
    // Above 25 the defaults of MatrixLayout stay, and the middle size keeps the default label cut
    // of 10.
    const std::int64_t smaller = std::min(rows, columns);
    if (smaller <= 15) {
        m.q = 30;
        m.r = 18;
        m.s = 165;
        m.labelCut = 15;
    } else if (smaller <= 25) {
        m.q = 20;
        m.r = 15;
        m.s = 110;
    }
    // One cell is left free between the margin and the grid, which therefore starts at s + q. With
    // 20 rows and 40 columns, q = 20 and s = 110, so R = 930 and T = 530.
    m.R = (columns + 1) * m.q + m.s;
    m.T = (rows + 1) * m.q + m.s;
    return m;
}

std::string MatrixSegment(const std::string& dash, std::int64_t x1, std::int64_t y1,
                          std::int64_t x2, std::int64_t y2) {
    return dash + I(x1) + " " + I(y1) + " " + I(x2) + " " + I(y2) + " se";
}

std::string MatrixThinLine() {
    return RealToString(0.5, 5, 1) + " setlinewidth";
}

bool WriteMatrixHead(TextFileWriter& file, const MatrixHead& h, const MatrixPictureOptions& o,
                     MatrixLayout& m) {
    // The layout is set before anything is written, so the caller has it even if a write fails.
    m = MatrixLayoutFor(h.rows, h.columns);
    std::vector<std::string> out;
    out.push_back("%!PS-Adobe-3.0 EPSF-3.0");
    out.push_back("%%Title: " + PostScriptCommentText(h.title));
    out.push_back(std::string("%%Creator: Vanzo: ") + ProgramWebAddress);
    out.push_back("%%CreationDate: " + PostScriptCommentText(h.creationDate));
    if (!o.labelsTopRight) {
        out.push_back("%%BoundingBox: 0 0 " + I(m.R + 20) + " " + I(m.T + 50));
    } else {
        // Estimates the space for the labels: three quarters of the character count, times r - 2
        // points. A longest label of 4 characters at r = 8 adds 3 * 6 = 18 points.
        const std::int64_t a = ThreeQuarters(std::max<std::int64_t>(1, h.rowLabelLength));
        const std::int64_t b = ThreeQuarters(std::max<std::int64_t>(1, h.columnLabelLength));
        out.push_back("%%BoundingBox: " + I(m.s) + " " + I(m.s - 15) + " " +
                      I(m.R + m.r + a * (m.r - 2)) + " " + I(m.T + m.r + b * (m.r - 2)));
    }
    out.push_back("% height = " + I(m.T));
    out.push_back("/Red           {0    1    1    0    }def");
    out.push_back("/Blue          {1    1    0    0    }def");
    out.push_back("/White         {0    0    0    0    }def");
    out.push_back("/Black         {0    0    0    1    }def");
    out.push_back("/Gray          {0    0    0    0.7  }def");
    for (std::string& p : ShapeProcedures(m, o))
        out.push_back(std::move(p));
    out.push_back("/Solid { [ ] 0 } def");
    out.push_back("/Dots { [3 3] 2 } def");
    // Operands are taken from the top of the stack: the second point for moveto, the first for
    // lineto, then the array and offset that Solid or Dots left for setdash.
    out.push_back("/se {moveto lineto setdash stroke} def");
    out.push_back(FontLine(h, o, I(m.r)));
    if (o.labelsTopRight)
        out.push_back(Int64ToStringWidth(m.s + m.q, 5) + " " + I(m.s) + " moveto");
    else
        out.push_back(Int64ToStringWidth(5, 5) + " " + I(m.T + 20) + " moveto");
    out.push_back("(Vanzo - shadow [" + RealToString(h.low, 4, 2) + "," +
                  RealToString(h.high, 4, 2) + "]) show");
    out.push_back(FontLine(h, o, Int64ToStringWidth(m.r, 2)));
    out.push_back(MatrixThinLine());
    out.push_back("Gray setcmykcolor");
    // n cells need n + 1 lines, hence the <=. With 3 rows, q = 30 and s = 165, the lines lie at
    // 285, 255, 225 and 195, the last being s + q.
    for (std::int64_t k = 0; k <= h.rows; ++k)
        out.push_back(MatrixSegment("Solid ", m.R, m.T - k * m.q, m.s + m.q, m.T - k * m.q));
    for (std::int64_t k = 0; k <= h.columns; ++k)
        out.push_back(
            MatrixSegment("Solid ", m.s + m.q + k * m.q, m.s + m.q, m.s + m.q + k * m.q, m.T));
    // The body's labels start in the colour left here, so the grid's grey must not stay set.
    out.push_back("Black setcmykcolor");
    for (const std::string& line : out)
        if (!file.WriteLine(line))
            return false;
    return true;
}

bool WriteMatrixPicture(Session& s, TextFileWriter& file, const std::string& path,
                        const MatrixHead& head, const MatrixPictureOptions& o,
                        MatrixLayout& layout) {
    bool opened = false;
    // Tries again without a pause, so a path that cannot be opened costs 1000 attempts before the
    // warning.
    for (int attempt = 0; attempt < 1000 && !opened; ++attempt)
        opened = file.Open(path, {TextEncoding::Ansi, LineEnd::CrLf});
    // If the file never opened, the head is not tried and layout keeps the caller's values. On
    // success the file stays open for the body.
    if (!opened || !WriteMatrixHead(file, head, o, layout)) {
        file.Abandon();
        ShowWriteFailure(s, path);
        return false;
    }
    return true;
}

std::string MatrixMark(double v, std::int64_t x, std::int64_t y, const MatrixLayout& m, double low,
                       double high, const MatrixPictureOptions& o) {
    const std::string at = " " + I(x) + " " + I(y);
    // 0 is black and 1 is white, so a fill darker than 0.5 gets the white border unless only black
    // borders are wanted.
    auto grey = [&](double g, const char* white, const char* black) {
        return RealToString(g, 4, 2) + at + (g < 0.5 && !o.onlyBlackBorders ? white : black);
    };
    if (v > 0)
        return grey(Clamp01(1 - v / high), " sqw", " sqb");
    if (v == 0) {
        // Integer division, leaving room inside the cell: q = 30 gives 13 or 9, q = 10 gives 3 or
        // 2.
        const std::int64_t radius = o.largeShapes ? m.q / 2 - 2 : m.q / 3 - 1;
        const std::string circle =
            " " + I(x + m.q / 2) + " " + I(y + m.q / 2) + " " + I(radius) + " 0 360 sqnull";
        if (o.negativeShapes)
            return (o.greyScale ? "0 0 0 0" : "1 0 1 0") + circle;
        return "1 0 1 0" + at + " sqnull";
    }
    // Negative, and every value that is neither above nor equal to 0.
    if (o.negativeShapes && o.greyScale) {
        // A low of exactly -1 draws negative values in one middle grey, and a low of 0 must not be
        // divided by. Otherwise v = -1 with low = -4 gives 0.75.
        const double g = low == -1 ? 0.5 : (low == 0 ? 0 : 1 - v / low);
        return grey(Clamp01(g), " sqhw", " sqhb");
    }
    const double g = Clamp01(low == 0 ? 1 : v / low);
    // PostScript itself works out the saturation, 0.2 + 0.08 * 10g, at hue 0 and brightness 1. v =
    // -1 with low = -4 gives 2.50 and so 0.4, a pale red; v = low gives 1, the full red.
    return "0 0.2 " + RealToString(10 * g, 0, 2) + " 0.08 mul add 1" + at + " sqh";
}

} // namespace vanzo
