/*
 * Draws the current hierarchy as a binary dendrogram in an EPS file, or through a temporary EPS in
 * SVG and PDF. ExportDendrogram first checks the shape: HasWideNode refuses wide trees before any
 * node is changed, then CollectInnerNodes numbers the inner nodes, overwriting their id in the
 * session's hierarchy, and copies their heights and children into a table. WriteTree reads only
 * that table, not the nodes, so a tree of the wrong form is refused before a file is opened.
 * Success is logged as a macro line; a failure to open or close the file ends the command and
 * returns false.
 */
#include "analysis/dendrogram_export.h"

#include "analysis/dendrogram_eps.h"
#include "analysis/eps_to_svg_pdf.h"
#include "analysis/hierarchical_clustering.h"
#include "core/frame/command_frame.h"
#include "core/frame/last_report_line.h"
#include "core/frame/session.h"
#include "core/model/vertex_lists.h"
#include "core/report/report_services.h"
#include "core/text/number_text.h"
#include "foreign/graphml_writer.h"
#include "platform/fileattr.h"
#include "platform/textfile.h"

#include <cmath>
#include <vector>

namespace vanzo {

namespace {

// Inner node k (1-based): its height and its two children, each an inner
// node's number (above InnerNodeBase) or a vertex.
struct InnerNode {
    double height = 0;
    vint first = 0, second = 0;
};

bool EndsToken(char c) {
    switch (c) {
    case '\t':
    case ' ':
    case '(':
    case ')':
    case ',':
    case '-':
    case '/':
    case '[':
    case ']':
    case '|':
        return true;
    default:
        return false;
    }
}

// A node counts as a leaf exactly when it holds a member list; its children are not looked at.
bool HasMembers(const vozel* node) {
    return node->cluster != nullptr;
}

// The only member of a leaf, 0 when the node holds none or several.
vint OnlyMember(const vozel* node) {
    const kazstack last = node->cluster;
    // cluster points to the last link of a circular list, so a link that follows itself is the
    // only one.
    if (last == nullptr || last->nasl != last)
        return 0;
    return last->id;
}

// Gives every inner node its number InnerNodeBase + k in the order: a
// node, its later siblings' subtrees, then its first child's subtree, and
// collects the inner nodes' heights and children. False when the tree is
// not of the binary form the picture draws: an inner node without exactly
// two children, a leaf without exactly one vertex of 1..n.
bool CollectInnerNodes(vozel* root, vint n, std::vector<InnerNode>& inner) {
    // Entry 0 is a filler, so that inner[k] is node InnerNodeBase + k.
    inner.assign(1, InnerNode{});
    std::vector<vozel*> stack{root};
    std::vector<vozel*> order;
    while (!stack.empty()) {
        vozel* node = stack.back();
        stack.pop_back();
        // naprej leads to the first child and desno to the next sibling. The sibling is pushed
        // last and so popped first; the root's own siblings are left out.
        if (node->naprej != nullptr)
            stack.push_back(node->naprej);
        if (node != root && node->desno != nullptr)
            stack.push_back(node->desno);
        if (!HasMembers(node)) {
            inner.emplace_back();
            // The root is popped first, so an inner root gets k = 1, where WriteTree starts and
            // ExportDendrogram reads the height. The ids change even if the checks below fail.
            node->id = InnerNodeBase + static_cast<vint>(inner.size() - 1);
            order.push_back(node);
        }
    }
    // A second pass is needed because a parent is numbered before its children, whose ids it
    // copies here.
    for (vozel* node : order) {
        InnerNode& k = inner[static_cast<std::size_t>(node->id - InnerNodeBase)];
        k.height = NodeNameHeight(node->ime);
        const vozel* a = node->naprej;
        const vozel* b = a != nullptr ? a->desno : nullptr;
        if (b == nullptr || b->desno != nullptr)
            return false;
        vint* slot = &k.first;
        for (const vozel* child : {a, b}) {
            if (HasMembers(child)) {
                if (child->naprej != nullptr)
                    return false;
                const vint v = OnlyMember(child);
                if (v < 1 || v > n)
                    return false;
                *slot = v;
            } else {
                *slot = child->id;
            }
            slot = &k.second;
        }
    }
    return true;
}

// A parent with three or more children anywhere in the tree.
bool HasWideNode(const vozel* root) {
    std::vector<const vozel*> stack{root};
    while (!stack.empty()) {
        const vozel* node = stack.back();
        stack.pop_back();
        if (node->desno != nullptr && node->desno->desno != nullptr)
            return true;
        if (node->naprej != nullptr)
            stack.push_back(node->naprej);
        if (node != root && node->desno != nullptr)
            stack.push_back(node->desno);
    }
    return false;
}

// The references must outlive the picture; d is its own copy, and inner is empty when the root is
// itself a leaf.
struct TreePicture {
    const Session& s;
    const hier& tree;
    const std::vector<InnerNode>& inner;
    DendrogramSettings d;
    bool svg = false;
    bool labels = false;
};

void WriteHead(const TreePicture& p, TextFileWriter& f, std::int64_t h) {
    const DendrogramSettings& d = p.d;
    f.WriteLine("%!PS-Adobe-3.0 EPSF-3.0");
    f.WriteLine("%%Title: " + p.tree.vsebina);
    f.WriteLine(std::string("%%Creator: Vanzo: ") + ProgramWebAddress);
    f.WriteLine("%%CreationDate: " + PictureCreationDate(p.s));
    f.WriteLine("%%BoundingBox: 0 0 " + IntToString(d.width + 20) + " " + IntToString(h + 50));
    f.WriteLine("% height = " + IntToString(h));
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
    f.WriteLine("    0 " + IntToString(h + 30) + " moveto");
    f.WriteLine("(Vanzo  [" + RealToString(d.dmin, 4, 2) + "," + RealToString(d.dmax, 4, 2) +
                "]) show");
    f.WriteLine(IntToString(d.width - 120) + " " + IntToString(h + 30) + " moveto");
    f.WriteLine("    0 " + IntToString(h + 5) + " moveto");
    f.WriteLine(DendrogramFont(p.s, p.svg) + IntToStringWidth(d.fontSize, 2) + " selectfont");
    f.WriteLine(IntToStringWidth(d.lineWidth, 5) + " setlinewidth");
}

void WriteLeaf(const TreePicture& p, TextFileWriter& f, std::int64_t y, vint v) {
    // Lowers the baseline by a third of the font size, so that the text sits about level with the
    // line at y; size 12 gives 4.
    const int y0 = static_cast<int>(y - p.d.fontSize / 3);
    // The SVG route writes bare vertex numbers here whatever labels says; the choice is passed to
    // ConvertEpsToSvgPdf instead.
    if (p.svg) {
        f.WriteLine("    0 " + IntToString(y0) + " moveto  (" + IntToString(v) + ") show ");
        return;
    }
    std::string text = p.labels ? PadVertexLabelToWidth(p.s, v, p.d.labelLength) : IntToString(v);
    for (char& c : text) {
        if (c == '(')
            c = '{';
        else if (c == ')')
            c = '}';
    }
    WritePostScriptText(p.s, f, y0, text);
}

// The tree walk: depth first, the first child before the second; a leaf
// takes the next y, an inner node is drawn as its bracket once both
// children are done.
void WriteTree(const TreePicture& p, TextFileWriter& f, std::int64_t h, vint rootVertex) {
    const DendrogramSettings& d = p.d;
    const double scale = d.dmax > d.dmin ? (d.width - d.start) / (d.dmax - d.dmin) : 0;
    // Maps a height to x, held between start and width. With start 100, width 400, dmin 1 and dmax
    // 4 the scale is 100, and height 2.5 gives 150 + 100 = 250.
    const auto xOf = [&](double height) -> std::int64_t {
        const double x = std::nearbyint((height - d.dmin) * scale) + d.start;
        if (!(x > d.start))
            return d.start;
        if (x > d.width)
            return d.width;
        return static_cast<std::int64_t>(x);
    };
    struct Point {
        std::int64_t x, y;
    };
    // With n = 3 and step 20, h is 90 and y starts at 80, so the leaves get 60, 40 and 20.
    std::int64_t y = h - 10;
    const auto leaf = [&](vint v) -> Point {
        y -= d.step;
        WriteLeaf(p, f, y, v);
        return {d.start, y};
    };
    Point top{0, 0};
    // A hierarchy of one leaf has no inner nodes, so inner[1] must not be read.
    if (rootVertex != 0) {
        top = leaf(rootVertex);
    } else {
        struct Frame {
            std::size_t k;
            int done;
            Point first;
        };
        std::vector<Frame> stack{{1, 0, {0, 0}}};
        Point result{0, 0};
        while (!stack.empty()) {
            Frame& fr = stack.back();
            const InnerNode& node = p.inner[fr.k];
            if (fr.done < 2) {
                const vint child = fr.done == 0 ? node.first : node.second;
                // Vertices and inner nodes share one number range: this works while n stays at or
                // below InnerNodeBase.
                if (child > InnerNodeBase) {
                    stack.push_back({static_cast<std::size_t>(child - InnerNodeBase), 0, {0, 0}});
                    continue;
                }
                const Point pt = leaf(child);
                if (fr.done++ == 0)
                    fr.first = pt;
                else
                    result = pt;
                if (fr.done < 2)
                    continue;
            }
            const std::int64_t xp = xOf(node.height);
            const Point a = fr.first, b = result;
            // One stroke from the second child right to xp, up to the first child's y and back
            // left to it. Children at (100, 60) and (100, 40) with xp 250 pass their parent the
            // point (250, 50).
            f.WriteLine(IntToString(b.x) + " " + IntToString(b.y) + " moveto " + IntToString(xp) +
                        " " + IntToString(b.y) + " lineto " + IntToString(xp) + " " +
                        IntToString(a.y) + " lineto " + IntToString(a.x) + " " + IntToString(a.y) +
                        " lineto stroke");
            result = {xp, (a.y + b.y) / 2};
            stack.pop_back();
            // Only the first child's point is saved in the parent; the second's is still in result
            // when the parent is drawn. The test for an empty stack must come first.
            if (!stack.empty() && stack.back().done++ == 0)
                stack.back().first = result;
        }
        top = result;
    }
    f.WriteLine(IntToStringWidth(top.x, 3) + " " + IntToStringWidth(top.y, 3) + " moveto " +
                IntToStringWidth(d.width, 3) + " " + IntToStringWidth(top.y, 3) +
                " lineto stroke ");
    f.WriteLine(" showpage");
    f.WriteLine("% end end");
}

} // namespace

double NodeNameHeight(const std::string& name) {
    const std::size_t open = name.find('[');
    if (open == std::string::npos)
        return 0;
    // Skips separators after the bracket: in "A [ 0.25 ]" i stops at the 0 and j at the next
    // blank, leaving 0.25.
    std::size_t i = open + 1;
    while (i < name.size() && EndsToken(name[i]))
        ++i;
    std::size_t j = i;
    while (j < name.size() && !EndsToken(name[j]))
        ++j;
    return StringToSingle(std::string_view(name).substr(i, j - i));
}

bool ExportDendrogram(Session& s, const std::string& fileName, int labels, bool svg,
                      const std::string& inkscapePath) {
    hier* tree = s.CurrentHierarchy;
    net1* net = s.CurrentNetwork;
    if (tree == nullptr || tree->k == nullptr || net == nullptr)
        return false;
    // The network is expected to have n vertices as well; HasHierarchyOfNetworkSize tests that for
    // the commands, this method does not.
    const vint n = tree->dimen;
    vozel* root = tree->k;
    std::vector<InnerNode> inner;
    const vint rootVertex = HasMembers(root) ? OnlyMember(root) : 0;
    const bool binary =
        !HasWideNode(root) &&
        (HasMembers(root) ? root->naprej == nullptr && rootVertex >= 1 && rootVertex <= n
                          : CollectInnerNodes(root, n, inner));
    if (!binary) {
        ShowWarning(s, "Exporting dendrograms to EPS works only for binary hierarchies!");
        return false;
    }
    DendrogramSettings d = ReadDendrogramSettings(s, n, inner.size() > 1 ? inner[1].height : 0);
    const std::string base = DendrogramBaseName(fileName);
    const std::string epsName = svg ? base + "tmp.eps" : base + ".eps";
    BeginCommand(s, svg ? "Export as Dendrogram to SVG + PDF" : "Export as Dendrogram to EPS");
    TextFileWriter file;
    bool opened = false;
    for (int attempt = 0; attempt < 1000 && !opened; ++attempt)
        opened = file.Open(epsName, {TextEncoding::Ansi, LineEnd::CrLf});
    if (!opened) {
        ShowWriteFailure(s, epsName);
        EndCommand(s);
        return false;
    }
    // ReplaceLastReportLine rewrites this line at the end, so nothing may be reported in between.
    if (!svg)
        ReportLine(s, " Creating " + FileNameOf(base) + ".eps...");
    const std::int64_t h = static_cast<std::int64_t>(n) * d.step + 30;
    const TreePicture picture{s, *tree, inner, d, svg, labels == 1};
    WriteHead(picture, file, h);
    WriteTree(picture, file, h, rootVertex);
    // Close is the one place here where a failed write is noticed, so the picture counts as made
    // only after it.
    if (!file.Close()) {
        ShowWriteFailure(s, epsName);
        EndCommand(s);
        return false;
    }
    if (svg)
        ConvertEpsToSvgPdf(s, inkscapePath, base, labels);
    else
        ReplaceLastReportLine(s,
                              " Creating " + FileNameOf(base) +
                                  ".eps....finished. Time needed: " + ElapsedSinceCommandStart(s));
    // The log names the final .svg, not the temporary EPS, and gives the file before the label
    // choice, in the order of the command's lineArg values.
    const CommandCode& code = svg ? DendrogramSvgCode : DendrogramEpsCode;
    s.Hooks.Log(code.Head(IntToString(tree->oznaka_tabele)) + IntToString(net->oznaka_tabele) +
                " \"" + base + (svg ? ".svg" : ".eps") + "\" " + IntToString(labels) + " (" +
                IntToString(n) + ")");
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
