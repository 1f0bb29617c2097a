/*
 * Writes a clustering's merge steps as a PostScript picture with the leaves stacked at the left
 * and each merge drawn as a bracket whose x grows with its height. WriteDendrogramEps writes the
 * header, then walks the merges from the last one down; a leaf takes the next lower y and writes
 * its text, and a merge is drawn once both children have returned their points.
 * PictureCreationDate and DendrogramFont also serve the export of a hierarchy, so a change to them
 * shows in both pictures.
 */
#include "analysis/dendrogram_eps.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/report/report_services.h"
#include "core/text/number_text.h"
#include "core/text/postscript_text.h"
#include "foreign/graphml_writer.h"
#include "platform/clock.h"
#include "platform/textfile.h"

#include <cmath>
#include <ctime>

namespace vanzo {

std::string PictureCreationDate(const Session& s) {
    const std::time_t t = std::chrono::system_clock::to_time_t(RunClock(s).Now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%m-%d-%Y, %H:%M:%S", &tm);
    return buffer;
}

std::string DendrogramFont(const Session& s, bool svg) {
    return svg ? "/" + PostScriptNameText(s.FontName) + " " : std::string("/Helvetica ");
}

namespace {

void WriteHeader(const DendrogramPicture& p, TextFileWriter& f, std::int64_t b) {
    const DendrogramSettings& d = p.settings;
    f.WriteLine("%!PS-Adobe-3.0 EPSF-3.0");
    f.WriteLine("%%Title: " + p.net.vsebina);
    f.WriteLine(std::string("%%Creator: Vanzo: ") + ProgramWebAddress);
    f.WriteLine("%%CreationDate: " + PictureCreationDate(p.s));
    f.WriteLine("%%BoundingBox: 0 0 " + IntToString(d.width + 20) + " " + IntToString(b + 80));
    f.WriteLine("% height = " + IntToString(b + 30));
    f.WriteLine(" ");
    f.WriteLine("% step = " + IntToString(d.step));
    f.WriteLine("% h = " + IntToString(d.fontSize));
    f.WriteLine("% y0 = " + IntToString(d.start));
    f.WriteLine("% width = " + IntToString(d.width));
    f.WriteLine("% line width = " + IntToString(d.lineWidth));
    f.WriteLine("% dmin = " + RealToString(d.dmin, 0, 2));
    f.WriteLine("% dmax = " + RealToString(d.dmax, 0, 2));
    f.WriteLine(" ");
    f.WriteLine(DendrogramFont(p.s, p.svg) + "20 selectfont");
    f.WriteLine(IntToStringWidth(0, 5) + " " + IntToString(b + 60) + " moveto");
    f.WriteLine("(Vanzo - " + p.methodText + " [" + RealToString(d.dmin, 4, 2) + "," +
                RealToString(d.dmax, 4, 2) + "]) show");
    f.WriteLine(IntToString(d.width - 120) + " " + IntToString(b + 60) + " moveto");
    f.WriteLine(IntToStringWidth(0, 5) + " " + IntToString(b + 35) + " moveto");
    f.WriteLine(DendrogramFont(p.s, p.svg) + IntToStringWidth(d.fontSize, 2) + " selectfont");
    f.WriteLine(IntToStringWidth(d.lineWidth, 5) + " setlinewidth");
}

std::string LeafText(const DendrogramPicture& p, vint v) {
    if (!p.labels)
        return IntToString(v);
    std::string label = PadVertexLabelToWidth(p.s, v, p.settings.labelLength);
    for (char& c : label) {
        // Parentheses delimit a PostScript string, so a label such as A(1) is written as A{1}.
        if (c == '(')
            c = '{';
        else if (c == ')')
            c = '}';
    }
    return label;
}

} // namespace

std::vector<vint> WriteDendrogramEps(const DendrogramPicture& p, TextFileWriter& f) {
    const DendrogramSettings& d = p.settings;
    const std::int64_t n = p.net.dimen;
    const std::int64_t b = n * d.step;
    WriteHeader(p, f, b);
    // Equal distances give no scale: every cluster is drawn at the start.
    const double scale = d.dmax > d.dmin ? (d.width - d.start) / (d.dmax - d.dmin) : 0;
    const int t = d.fontSize / 3;
    // Maps dmin to start and dmax to width, clamping heights outside. With start 100, width 500,
    // dmin 0 and dmax 8 the scale is 50 and height 2 gives x = 200.
    const auto clusterX = [&](double h) -> std::int64_t {
        const double x = std::nearbyint((h - d.dmin) * scale);
        // The negated test also catches NaN, whose cast to an integer would be undefined.
        if (!(x > 0))
            return d.start;
        if (x > static_cast<double>(d.width - d.start))
            return d.width;
        return d.start + static_cast<std::int64_t>(x);
    };

    std::vector<vint> order;
    order.reserve(static_cast<std::size_t>(n));
    // Three leaves with step 20 give b = 60: y starts at 80 and the leaves get 60, 40 and 20, so
    // the last leaf lies at y = 20 for whatever n and step.
    std::int64_t y = b + 20;
    struct Point {
        std::int64_t x, y;
    };
    const auto leaf = [&](vint v) -> Point {
        y -= d.step;
        order.push_back(v);
        if (p.svg)
            f.WriteLine(IntToStringWidth(0, 5) + " " + IntToString(y - t) + " moveto  (" +
                        IntToString(v) + ") show ");
        else
            WritePostScriptText(p.s, f, static_cast<int>(y - t), LeafText(p, v));
        return {d.start, y};
    };
    if (p.merges.empty()) {
        if (n == 1) {
            const Point only = leaf(1);
            f.WriteLine(IntToStringWidth(only.x, 3) + " " + IntToStringWidth(only.y, 3) +
                        " moveto " + IntToStringWidth(d.width, 3) + " " +
                        IntToStringWidth(only.y, 3) + " lineto stroke ");
        }
        f.WriteLine(" showpage");
        f.WriteLine("% end end");
        return order;
    }
    // Post-order without recursion: a frame is a merge step and how many of
    // its children are done.
    struct Frame {
        std::size_t step;
        int done;
        Point first;
    };
    // Steps are numbered from 1 and the last merge is the root.
    std::vector<Frame> stack{{p.merges.size(), 0, {0, 0}}};
    Point result{0, 0};
    while (!stack.empty()) {
        Frame& top = stack.back();
        const MergeStep& m = p.merges[top.step - 1];
        if (top.done < 2) {
            const std::int64_t child = top.done == 0 ? m.left : m.right;
            // A negative child is minus the number of a step, a positive one a vertex.
            if (child < 0) {
                // push_back may move the frames, so top is not used after it; done is raised only
                // when the child is popped.
                stack.push_back({static_cast<std::size_t>(-child), 0, {0, 0}});
                continue;
            }
            const Point pt = leaf(static_cast<vint>(child));
            if (top.done++ == 0)
                top.first = pt;
            else
                result = pt;
            if (top.done < 2)
                continue;
        }
        // Both children done: the second child's point is in result.
        const std::int64_t x = clusterX(m.height);
        const Point a = top.first, c = result;
        f.WriteLine(IntToString(c.x) + " " + IntToString(c.y) + " moveto " + IntToString(x) + " " +
                    IntToString(c.y) + " lineto " + IntToString(x) + " " + IntToString(a.y) +
                    " lineto " + IntToString(a.x) + " " + IntToString(a.y) + " lineto stroke");
        // The parent joins at the middle of the bracket: leaves at 60 and 40 give 50, and that
        // cluster with a leaf at 20 gives 35.
        result = {x, (a.y + c.y) / 2};
        stack.pop_back();
        if (!stack.empty()) {
            Frame& parent = stack.back();
            // A first child's point is moved into the parent, as the second subtree overwrites
            // result; a second child's point stays in result for the parent's turn, which comes
            // next.
            if (parent.done++ == 0)
                parent.first = result;
        }
    }
    f.WriteLine(IntToStringWidth(result.x, 3) + " " + IntToStringWidth(result.y, 3) + " moveto " +
                IntToStringWidth(d.width, 3) + " " + IntToStringWidth(result.y, 3) +
                " lineto stroke ");
    f.WriteLine(" showpage");
    f.WriteLine("% end end");
    return order;
}

} // namespace vanzo
