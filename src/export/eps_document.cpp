// The header and the trailer of the EPS pictures.
#include "export/eps_document.h"

#include "core/text/number_text.h"
#include "core/text/postscript_text.h"
#include "core/text/time_text.h"
#include "export/label_extent.h"
#include "foreign/graphml_writer.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace vanzo {

namespace {

// Uses the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5 gives 4.
std::int64_t Rounded(double x) {
    return static_cast<std::int64_t>(std::nearbyint(x));
}

// Right-aligned in 5 characters; a longer number still gets one blank.
std::string Width5(std::int64_t v) {
    // The bounding box numbers are joined with no separator of their own, so a text of exactly
    // five characters needs the extra blank too: 42 gives "   42" and 12345 gives " 12345".
    const std::string text = IntToString(v);
    return text.size() >= 5 ? " " + text : IntToStringWidth(v, 5);
}

bool IsNo(const std::string& colour) {
    return colour.size() == 2 && (colour[0] == 'N' || colour[0] == 'n') &&
           (colour[1] == 'O' || colour[1] == 'o');
}

} // namespace

std::string EpsCreationDate(std::chrono::system_clock::time_point now) {
    // The struct tm counts months from 0 and years from 1900, hence the + 1 and + 1900 below.
    // localtime_r fills the local struct instead of a shared static one.
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto two = [](int v) { return (v < 10 ? "0" : "") + IntToString(v); };
    return two(local.tm_mon + 1) + "-" + two(local.tm_mday) + "-" +
           IntToString(local.tm_year + 1900) + ", " + two(local.tm_hour) + ":" + two(local.tm_min) +
           ":" + two(local.tm_sec);
}

bool WriteEpsHeader(TWriterState& w) {
    // The box is widened in place and FinishEpsFile reads the widened values for the background
    // and the logo. Call this once, after the body has settled the tight box and before the
    // trailer; a second call would add the margins again.
    TExportState& e = *w.exp;
    e.minX = std::max(0.0, e.minX - e.borderLeft);
    e.minY = std::max(0.0, e.minY - e.borderBottom);
    e.maxX += e.borderRight;
    e.maxY += e.borderTop;
    TextFileWriter& f = *w.epsFile;
    std::string box = "%%BoundingBox: ";
    if (e.pageBox) {
        // The page, grown where labels stand out of it.
        const PageWithLabels page = PageBoxWithLabels(e, e.pageWidth, e.pageHeight);
        box += IntToString(page.x0) + " " + IntToString(page.y0) + " " + IntToString(page.x1) +
               " " + IntToString(page.y1);
    } else
        box += Width5(Rounded(e.minX)) + Width5(Rounded(e.minY)) + Width5(Rounded(e.maxX)) +
               Width5(Rounded(e.maxY));
    return f.WriteLine("%!PS-Adobe-3.0 EPSF-3.0") &&
           f.WriteLine("%%Title: " + PostScriptCommentText(e.title)) &&
           f.WriteLine(std::string("%%Creator: Vanzo ") + VANZO_VERSION + ": " +
                       ProgramWebAddress) &&
           f.WriteLine("%%CreationDate: " + e.creationDate) && f.WriteLine(box) && f.WriteLine("%");
}

bool FinishEpsFile(TWriterState& w) {
    TExportState& e = *w.exp;
    TextFileWriter& f = *w.epsFile;
    // Each legend line names the operands in the order they are pushed, so the last pair, x1 y1,
    // lies on top of the stack and is taken first.
    bool ok = f.WriteLine("% Straight Arc: type size angle width color pattern x2 y2 x1 y1 sa") &&
              f.WriteLine(
                  "% Bezier Arc: type size angle width color pattern u1 v1 u2 v2 x2 y2 x1 y1 a") &&
              f.WriteLine("% Straight Edge: width color pattern x2 y2 x1 y1 se") &&
              f.WriteLine("% Bezier Edge: width color pattern u1 v1 u2 v2 x2 y2 x1 y1 e") &&
              f.WriteLine("% Vertex: colorbnd widthbnd colorinside x y r v") &&
              f.WriteLine("% Label: (label) color angle x y cl") && f.WriteLine("%") &&
              f.WriteLine("ColorDict begin GraphPic begin") && f.WriteLine("%");
    // One colour other than "No" is enough to draw the box; the other then becomes White.
    if (!IsNo(e.backColor) || !IsNo(e.frameColor)) {
        const std::string back = IsNo(e.backColor) ? "White" : e.backColor;
        const std::string frame = IsNo(e.frameColor) ? "White" : e.frameColor;
        std::int64_t box[5];
        if (e.pageBox) {
            // The box procedure wants half the width and half the height, then fa wants the angle
            // and the centre. A page of 600 by 800 gives 300 400 0 300 400.
            box[0] = e.pageWidth / 2;
            box[1] = e.pageHeight / 2;
            box[2] = 0;
            box[3] = e.pageWidth / 2;
            box[4] = e.pageHeight / 2;
        } else {
            // The tight box need not start at 0, so size and centre differ: minX 10 and maxX 110
            // give a half width of 50 and a centre of 60.
            box[0] = Rounded(e.maxX - e.minX) / 2;
            box[1] = Rounded(e.maxY - e.minY) / 2;
            box[2] = 0;
            box[3] = Rounded(e.maxX + e.minX) / 2;
            box[4] = Rounded(e.maxY + e.minY) / 2;
        }
        std::string boxLine = "/box";
        for (const std::int64_t v : box)
            boxLine += IntToStringWidth(v, 8);
        // The box procedure reads ic, bc, bw and r from the dictionary. They are set for the
        // background and then defined again from w, or the body would inherit the background's
        // colours, width and radius.
        ok = ok && f.WriteLine("Solid setdash") && f.WriteLine("/ic { " + back + " } def ") &&
             f.WriteLine("/bc { " + frame + " } def ") &&
             f.WriteLine("/bw { " + IntToString(e.frameWidth) + " } def ") &&
             f.WriteLine("/r { " + IntToString(e.frameRadius) + " } def ") &&
             f.WriteLine(boxLine + " fa") && f.WriteLine("/ic { " + w.ic + " } def ") &&
             f.WriteLine("/bc { " + w.bc + " } def ") &&
             f.WriteLine("/bw { " + RealToString(w.bw, 8, 2) + " } def ") &&
             f.WriteLine("/r { " + RealToString(w.r, 8, 2) + " } def ");
    }
    // PostScript paints later marks over earlier ones, so the body must follow the background.
    for (const std::string& line : w.body)
        ok = ok && f.WriteLine(line);
    // fa leaves the two 0.18 on the stack for the scale inside the logo procedure. The logo's
    // outline ends about 143 units out, or 26 after scaling, so starting 30 left of the edge keeps
    // it inside.
    if (e.pageBox)
        ok = ok && f.WriteLine("/vanzino 0.18 0.18 0 " + IntToString(e.pageWidth - 30) + " 12 fa");
    else
        ok = ok && f.WriteLine("/vanzino 0.18 0.18 0 " + IntToString(Rounded(e.maxX - 30)) + " " +
                               IntToString(Rounded(e.minY + 11)) + " fa");
    return ok && f.WriteLine("showpage end end");
}

} // namespace vanzo
