// The painter of the Draw window: vertex sizes and shapes, lines, arrows,
// labels, the Move grid, the hit test and the redraw of the whole picture.
#include "analysis/adjacency.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/drawing_walks.h"
#include "core/numeric/geometry.h"
#include "core/numeric/heap_sort.h"
#include "core/text/number_text.h"
#include "draw/draw_window.h"
#include "draw/label_fit.h"
#include "export/export_state.h"
#include "export/label_extent.h"
#include "export/palette.h"
#include "layout/layout_transforms.h"
#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

namespace vanzo {

namespace {

// A pixel of the picture; points of a huge layout lie far off the screen,
// so they are held within int's range (NaN at the origin). Inlined: every
// line and arrow of a picture rounds several points.
[[gnu::always_inline]] inline int Round(double x) {
    constexpr double far = 1e9;
    // Tested before the clamp, because std::clamp gives a NaN back unchanged and converting NaN to
    // int is undefined behaviour.
    if (std::isnan(x))
        return 0;
    // Adding and taking away 1.5 * 2^52 leaves no fraction bits, so the sum
    // is rounded as nearbyint rounds (to nearest, halves to even), without
    // the call into the maths library.
    constexpr double shift = 0x1.8p52;
    // With x held to 1e9 the sum stays between 2^52 and 2^53, where neighbouring doubles are
    // exactly 1 apart, so the addition itself does the rounding: 2.5 becomes 2 and 3.5 becomes 4.
    // The factor 1.5 keeps negative x in that same range. Compiler options that allow
    // floating-point terms to be regrouped would cancel the two steps and leave plain truncation.
    const double sum = std::clamp(x, -far, far) + shift;
    return static_cast<int>(sum - shift);
}

const std::string& Description(const datav& d) {
    // Static because the function returns a reference: a temporary empty string would be gone
    // before the caller could read it.
    static const std::string none;
    return d.opis ? *d.opis : none;
}

// A keyword, or the same with a TAB in place of its leading blank.
bool HasKeyword(std::string_view text, std::string_view keyword) {
    if (text.size() < keyword.size())
        return false;
    if (text.find(keyword) != std::string_view::npos)
        return true;
    if (!keyword.empty() && keyword[0] == ' ') {
        // Only the first character is exchanged, so " box" is also looked for as TAB followed by
        // box. Both searches are for substrings, so a longer word beginning with the keyword
        // matches as well.
        std::string tabbed(keyword);
        tabbed[0] = '\t';
        return text.find(tabbed) != std::string_view::npos;
    }
    return false;
}

// Every blank of the keyword also tried as a TAB.
bool HasKeywordTabs(std::string_view text, std::string_view keyword) {
    if (text.size() < keyword.size())
        return false;
    if (text.find(keyword) != std::string_view::npos)
        return true;
    std::string tabbed(keyword);
    // All blanks change together. The keyword p Dots is tried with a blank and then with a TAB; a
    // keyword with two blanks would not match a text that mixes one blank and one TAB.
    std::replace(tabbed.begin(), tabbed.end(), ' ', '\t');
    return text.find(tabbed) != std::string_view::npos;
}

// Ellipse is the fallback for a description without a known word. Empty draws no outline, yet the
// vertex can still get its cluster symbol and its label.
enum class Shape { Box, Diamond, Triangle, Empty, Ellipse };

// The order of the tests decides when several words occur: a description with both " box" and "
// empty" is a box. Each keyword begins with a blank, so the word must have a blank or TAB before
// it, and a description that starts directly with box gives an ellipse.
Shape ShapeOf(std::string_view d) {
    if (HasKeyword(d, " box") || HasKeyword(d, " man"))
        return Shape::Box;
    if (HasKeyword(d, " diamond"))
        return Shape::Diamond;
    if (HasKeyword(d, " triangle") || HasKeyword(d, " house"))
        return Shape::Triangle;
    if (HasKeyword(d, " empty"))
        return Shape::Empty;
    return Shape::Ellipse;
}

// Cuts a label at each two-character sequence backslash n.
std::vector<std::string> LabelLines(const std::string& text) {
    // Starts with one empty line, so the result has at least one element even for an empty text. A
    // label a\nb gives the lines a and b, and a label ending in \n gets a last empty line.
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound is checked before looking at the next character, so a lone backslash at the
        // end of the text is kept as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.emplace_back();
            ++i;
        } else {
            out.back() += text[i];
        }
    }
    return out;
}

// The word after " l " (or TAB l TAB) read as a quoted item.
std::string LineLabelText(std::string_view d) {
    std::size_t p = d.find(" l ");
    if (p == std::string_view::npos)
        p = d.find("\tl\t");
    if (p == std::string_view::npos)
        return {};
    // Both separators are three characters long, so the same step passes either of them. From a
    // description holding l "two words" between blanks, the result is two words without its
    // quotes; an unquoted value ends at the next blank or TAB.
    p += 3;
    while (p < d.size() && (d[p] == ' ' || d[p] == '\t'))
        ++p;
    if (p >= d.size())
        return {};
    const char q = d[p];
    if (q == '"' || q == '\'') {
        // If the closing quote is missing, e is npos and is passed on as the length, so the whole
        // rest of the description is taken.
        const std::size_t e = d.find(q, p + 1);
        return std::string(d.substr(p + 1, e == std::string_view::npos ? e : e - p - 1));
    }
    std::size_t e = p;
    while (e < d.size() && d[e] != ' ' && d[e] != '\t')
        ++e;
    return std::string(d.substr(p, e - p));
}

constexpr double PixelsPerInch = 96;

// The cosine and sine of the direction angle arctan(|dy / dx|) of a line; a
// vertical line (or none) has the angle pi / 2.
// len is the line's length, sqrt(dx * dx + dy * dy).
void DirectionOf(double dx, double dy, double len, double& ca, double& sa) {
    // Also covers two points that coincide, so the divisions below are reached only with dx
    // different from 0 and hence with a length above 0.
    if (dx == 0) {
        ca = 0;
        sa = 1;
        return;
    }
    // The direction is folded into the first quadrant and the callers put the signs back with sx
    // and sy. For dx = -3, dy = 4 the results are 0.6 and 0.8, and sx = -1 turns the first into a
    // step to the left.
    ca = std::fabs(dx) / len;
    sa = std::fabs(dy) / len;
}

void DirectionOf(double dx, double dy, double& ca, double& sa) {
    DirectionOf(dx, dy, dx == 0 ? 0 : std::sqrt(dx * dx + dy * dy), ca, sa);
}

} // namespace

// Looks at x and y and not at z, so a network with differing z alone still counts as having no
// layout. One vertex away from the origin is enough for false. RedrawNetwork makes a circular
// layout when this returns true.
bool HasNoLayout(const net1& net) {
    for (vint v = 1; v <= net.dimen; ++v)
        if (net.vd[static_cast<std::size_t>(v)]->x != 0 ||
            net.vd[static_cast<std::size_t>(v)]->y != 0)
            return false;
    return true;
}

// The common gate for drawing and for the hit test. Vertices are numbered from 1, so vd needs
// dimen + 1 entries: 5 vertices need a size of at least 6. A null result means that there is
// nothing to draw, which includes a network above the MaxVerticesToDraw limit.
net1* TForm8::Network() const {
    net1* net = s_.CurrentNetwork;
    if (!FullVertexData || net == nullptr || net->dimen < 1 ||
        net->vd.size() <= static_cast<std::size_t>(net->dimen) ||
        net->dimen > s_.Options.MaxVerticesToDraw)
        return nullptr;
    return net;
}

bool TForm8::Drawable() const {
    return Network() != nullptr;
}

// The widened rectangle counts only for the zoom it was computed from. As soon as ZoomWindow
// changes, the two differ and the plain zoom is used until FitLabels runs again. All four
// conversions below go through here, so mouse positions and drawing agree.
const ZoomRect& TForm8::Shown() const {
    return LabelFit.zoom == ZoomWindow ? LabelFit.shown : ZoomWindow;
}

// With a width of 800 and a shown range of 0 to 1, x = 0.25 falls on column 200; if the labels
// widened the range to -0.1 to 1.1, it falls on (0.35 / 1.2) * 800, rounded to 233. The shown
// range must not be empty, since its extent is the divisor.
int TForm8::WorldToScreenX(double x) const {
    const ZoomRect& z = Shown();
    return Round((x - z.xmin) / (z.xmax - z.xmin) * ClientWidth());
}

int TForm8::WorldToScreenY(double y) const {
    const ZoomRect& z = Shown();
    return Round((y - z.ymin) / (z.ymax - z.ymin) * ClientHeight());
}

// The inverse of WorldToScreenX, apart from the rounding to whole pixels made there. The column is
// multiplied by a double before the division, so no integer division takes place: column 200 of
// 800 over 0 to 1 gives 0.25.
double TForm8::ScreenToWorldX(int column) const {
    const ZoomRect& z = Shown();
    return column * (z.xmax - z.xmin) / ClientWidth() + z.xmin;
}

double TForm8::ScreenToWorldY(int row) const {
    const ZoomRect& z = Shown();
    return row * (z.ymax - z.ymin) / ClientHeight() + z.ymin;
}

// Returns half the width or half the height in pixels, because the outlines run from the centre
// minus this value to the centre plus it. It reads CurrentNetwork without a test, so callers must
// already know that there is a network and that v lies within 1 to dimen.
double TForm8::VertexSize(vint v, bool yDirection) const {
    const net1& net = *s_.CurrentNetwork;
    const datav& d = *net.vd[static_cast<std::size_t>(v)];
    double s = SizeofVertices;
    const vec* first = s_.CurrentVector;
    if (VectorShown && first != nullptr && first->dimen == net.dimen) {
        const double a = std::fabs(first->p[static_cast<std::size_t>(v)]);
        // Two vectors give width and height separately and in proportion. A single vector enters
        // through its square root, so that the area follows the value: with SizeofVertices 8 and a
        // value of 4 the half-size is 16, which is four times the area.
        if (SecondVector != nullptr && SecondVector->dimen == net.dimen)
            s = (yDirection ? std::fabs(SecondVector->p[static_cast<std::size_t>(v)]) : a) * s;
        else
            s = std::sqrt(a) * s;
    }
    // The factor is 1 at z = 0.5, so a vertex in the middle plane keeps its size; z = 0 gives two
    // thirds and z = 1 four thirds. Below -1 the formula would turn negative, so a fixed fifth is
    // used there.
    if (Options.Perspective)
        s = d.z < -1 ? 0.2 * s : s * (d.z + 1) / 1.5;
    if (Options.VertexSizesFromFile && d.opis) {
        const std::string& desc = *d.opis;
        const std::string_view key = yDirection ? "y_fact" : "x_fact";
        const std::size_t p = desc.find(key);
        if (p != std::string::npos) {
            const std::string word = ReadDescriptionValue(key, desc.substr(p), "");
            // An absent or empty value leaves the size alone, as the factor is applied only to a
            // word that was found.
            if (!word.empty())
                s *= StringToDouble(word);
        }
    }
    return s;
}

void TForm8::ApplyRealProportions() {
    if (!Options.RealProportions)
        return;
    const double w = ZoomWindow.xmax - ZoomWindow.xmin, h = ZoomWindow.ymax - ZoomWindow.ymin;
    // One side is adapted to the other and the larger range keeps its pixels. For a zoom 1 wide
    // and 0.5 high on a width of 800, the height becomes 400. A square zoom takes the second
    // branch, which sets the width equal to the height.
    if (w > h)
        SetClientHeight(Round(h / w * ClientWidth()));
    else
        SetClientWidth(Round(w / h * ClientHeight()));
    Changed();
}

// Returns the hit vertex with the lowest number, not the one painted last, and leaves v untouched
// when nothing is hit. It measures with the same conversions and sizes as DrawVertex, so a change
// to an outline there needs the matching test here.
bool TForm8::FindVertexAt(int column, int row, vint& v) const {
    const net1* net = Network();
    if (net == nullptr)
        return false;
    for (vint i = 1; i <= net->dimen; ++i) {
        const datav& d = *net->vd[static_cast<std::size_t>(i)];
        const double w = VertexSize(i, false), h = VertexSize(i, true);
        const int cx = WorldToScreenX(d.x), cy = WorldToScreenY(d.y);
        const double dx = column - cx, dy = row - cy;
        bool hit = false;
        if (!d.opis || d.opis->empty()) {
            hit = std::sqrt(dx * dx + dy * dy) < std::min(w, h);
        } else {
            const std::string& desc = *d.opis;
            auto ellipse = [&] {
                // The tests for zero come first so that a vertex without extent is never hit and
                // nothing is divided by 0.
                return w > 0 && h > 0 && dx * dx / (w * w) + dy * dy / (h * h) < 1;
            };
            if (HasKeyword(desc, " box") || HasKeyword(desc, " man"))
                hit = std::fabs(dx) < w && std::fabs(dy) < h;
            else if (HasKeyword(desc, " ellipse") || HasKeyword(desc, " woman"))
                hit = ellipse();
            else if (HasKeyword(desc, " diamond"))
                hit = w > 0 && h > 0 && std::fabs(dy) < 1.4 * h - (h / w) * std::fabs(dx);
            else if (HasKeyword(desc, " triangle") || HasKeyword(desc, " house")) {
                // Rows grow downwards, so the difference is turned round to count upwards from the
                // centre. The side of the triangle falls from 1.2 h at the middle by 2.25 h over
                // 1.05 w, which ends at -1.05 h, exactly the base corners that DrawVertex paints.
                const double up = cy - row;
                hit = std::fabs(dx) < 1.05 * w && -1.05 * h < up &&
                      (w > 0 && up < 1.2 * h - 2.25 * h * std::fabs(dx) / (1.05 * w));
            } else
                hit = ellipse();
        }
        if (hit) {
            v = i;
            return true;
        }
    }
    return false;
}

void TForm8::BuildClusterMarks() {
    ClusterMarks.clear();
    const net1* net = s_.CurrentNetwork;
    const skupina* cl = s_.CurrentCluster;
    if (!Options.MarkClusterOnly || net == nullptr || cl == nullptr || cl->k == nullptr)
        return;
    ClusterMarks.assign(static_cast<std::size_t>(net->dimen) + 1, 0);
    bool any = false;
    ForEachMember(*cl, [&](vint m) {
        // A cluster may hold numbers beyond the current network, so members outside 1 to dimen are
        // passed over instead of being written past the end of the marks.
        if (m >= 1 && m <= net->dimen) {
            ClusterMarks[static_cast<std::size_t>(m)] = 1;
            any = true;
        }
    });
    // An empty vector means that no cluster marking applies. Marks that are all 0 would instead
    // make VertexLabel drop every label, so they are cleared when no member falls inside the
    // network.
    if (!any)
        ClusterMarks.clear();
}

void TForm8::FreeClusterMarks() {
    ClusterMarks.clear();
}

void TForm8::CircularLayout() {
    // The qualifier is needed: inside the class the bare name finds this member function, which
    // takes no argument, and the call would not compile.
    vanzo::CircularLayout(s_);
}

// Must run after FitLabels, because the stored pixels depend on the rectangle that Shown returns.
// Entry 0 is unused, so that vertex numbers index directly. The cached values hold for one redraw,
// at whose end the cache is marked invalid.
void TForm8::FillVertexCache() {
    const net1& net = *s_.CurrentNetwork;
    const auto n = static_cast<std::size_t>(net.dimen) + 1;
    cache_.v.resize(n);
    cache_.size.resize(n);
    for (vint v = 1; v <= net.dimen; ++v) {
        const datav& d = *net.vd[static_cast<std::size_t>(v)];
        // The third value marks a vertex with x above 1, which is not drawn; RedrawNetwork leaves
        // out a line when both of its ends are so marked.
        cache_.v[static_cast<std::size_t>(v)] = {WorldToScreenX(d.x), WorldToScreenY(d.y), d.x > 1};
        cache_.size[static_cast<std::size_t>(v)] = {VertexSize(v, false), VertexSize(v, true), 0.0};
    }
    // Set before the radii are computed, since EndRadius reads the sizes through SizeX and SizeY,
    // which can then take the widths and heights just stored. The radii have to be complete before
    // the entries are compared below.
    cache_.valid = true;
    for (vint v = 1; v <= net.dimen; ++v)
        cache_.size[static_cast<std::size_t>(v)].r = EndRadius(v);
    // Equal sizes compared bit for bit: any of them gives the same picture.
    auto same = [](const CachedSize& a, const CachedSize& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    if (n < 2)
        return;
    // A copy and not a reference, because the vector it comes from is overwritten by the assign
    // below.
    const CachedSize first = cache_.size[1];
    // Starts at entry 2, past the unused entry 0 and the model entry 1. With one vertex n is 2,
    // the range is empty and the test holds, so a single entry remains there too.
    if (std::all_of(cache_.size.begin() + 2, cache_.size.end(),
                    [&](const CachedSize& c) { return same(c, first); }))
        cache_.size.assign(1, first);
}

// The distance from a vertex's centre at which a line stops. Where width and height can differ,
// the smaller is taken, so that the line reaches the outline instead of ending short of it.
double TForm8::EndRadius(vint v) const {
    const datav& d = *s_.CurrentNetwork->vd[static_cast<std::size_t>(v)];
    double r = Options.VertexSizesFromFile || SecondVector != nullptr ? std::min(SizeX(v), SizeY(v))
                                                                      : SizeX(v);
    if (d.opis) {
        // The word is sought without a leading blank, so it counts anywhere in the description,
        // also at its start, where ShapeOf would not see it. An empty vertex gets radius 0 and its
        // lines run to the centre.
        if (d.opis->find("triangle") != std::string::npos)
            r /= 2.5;
        if (d.opis->find("empty") != std::string::npos)
            r = 0;
    }
    return r;
}

// During a redraw the value comes from the cache; outside it, the size is worked out afresh. Thus
// DrawLine and ArrowCorners also serve MoveVertexIncrementally, which changes coordinates between
// calls.
double TForm8::SizeX(vint v) const {
    return cache_.valid ? cache_.Size(v).w : VertexSize(v, false);
}

double TForm8::SizeY(vint v) const {
    return cache_.valid ? cache_.Size(v).h : VertexSize(v, true);
}

// Falls back to converting the current coordinates when the cache is not valid, so a vertex that
// has just been moved is found at its new place.
int TForm8::PointX(vint v) const {
    return cache_.valid ? cache_.v[static_cast<std::size_t>(v)].x
                        : WorldToScreenX(s_.CurrentNetwork->vd[static_cast<std::size_t>(v)]->x);
}

int TForm8::PointY(vint v) const {
    return cache_.valid ? cache_.v[static_cast<std::size_t>(v)].y
                        : WorldToScreenY(s_.CurrentNetwork->vd[static_cast<std::size_t>(v)]->y);
}

bool TForm8::LineDrawn(const lines& l) const {
    // An empty list lets all relations through. The ranges include both ends: with 1 to 2 and 5 to
    // 5, a line of relation 5 passes and one of relation 3 does not. The line must then also be of
    // a kind that is switched on.
    if (!RelationsToDraw.empty()) {
        bool in = false;
        for (auto [a, b] : RelationsToDraw)
            if (l.nnum >= a && l.nnum <= b)
                in = true;
        if (!in)
            return false;
    }
    return l.edge ? Options.DrawEdges : Options.DrawArcs;
}

void TForm8::WarnLineWidthsReduced() {
    const net1& net = *s_.CurrentNetwork;
    double a = 0;
    ForEachLine(net, [&](const lines& l) {
        if ((l.edge && Options.DrawEdges) || (!l.edge && Options.DrawArcs))
            a = std::max(a, std::fabs(l.val));
    });
    if (a * SizeofLines > 200) {
        SizeofLines = std::min(SizeofLines, 190 / a);
        ShowWarning(s_, "Widths of lines reduced!");
    }
    if (Options.DrawArcs && a * SizeofArrows > 600) {
        SizeofArrows = std::min(SizeofArrows, 590 / a);
        ShowWarning(s_, "Sizes of arrows reduced!");
    }
}

void TForm8::WarnVertexSizesReduced() {
    const net1& net = *s_.CurrentNetwork;
    // The sizes are divided by SizeofVertices below to get each vertex's factor, so 0 has to leave
    // first.
    if (SizeofVertices == 0)
        return;
    double a = 0;
    for (vint v = 1; v <= net.dimen; ++v)
        a = std::max(
            {a, VertexSize(v, false) / SizeofVertices, VertexSize(v, true) / SizeofVertices});
    // With SizeofVertices 8 and a largest half-size of 400 the factor is 50, and the size drops to
    // 190 / 50 = 3.8. All vertices shrink together, so their proportions are kept.
    if (a * SizeofVertices > 200) {
        SizeofVertices = std::min(SizeofVertices, 190 / a);
        ShowWarning(s_, "Sizes of vertices reduced!");
    }
}

// An empty result means no label, and fontSize is then left as the caller set it. FitLabels and
// DrawVertex both call this, so the text that is measured is the text that is painted.
std::string TForm8::VertexLabel(vint v, std::uint8_t markMode, int& fontSize) const {
    const net1& net = *s_.CurrentNetwork;
    const datav& d = *net.vd[static_cast<std::size_t>(v)];
    const clu1* third = ShownThirdPartition();
    const bool thirdSize = UseThirdPartitionforFontSize1.Visible &&
                           Options.FontSizeByThirdPartition && third != nullptr;
    // Class 0 of the third partition hides the label altogether; other classes are added to the
    // font size further down.
    if (thirdSize && third->p[static_cast<std::size_t>(v)] == 0)
        return {};
    const bool member = !ClusterMarks.empty() && ClusterMarks[static_cast<std::size_t>(v)] == 1;
    // With labels as tooltips, the picture keeps just the labels of the marked cluster members.
    if (Options.LabelsAsTooltips && !member)
        return {};
    if (!ClusterMarks.empty() && Options.MarkClusterOnly && !member)
        return {};
    std::string text;
    const vec* first = s_.CurrentVector;
    if (Options.MarkVectorValues && first != nullptr && first->dimen == net.dimen) {
        text = "[" + RealToString(first->p[static_cast<std::size_t>(v)], 0, DecimalPlaces);
        if (SecondVector != nullptr && SecondVector->dimen == net.dimen)
            text +=
                "," + RealToString(SecondVector->p[static_cast<std::size_t>(v)], 0, DecimalPlaces);
        text += "]";
    }
    std::string name;
    // LabelStart and LabelStop count characters from 1 and include both ends: 2 and 4 give offset
    // 1 and length 3, so abcdef is shortened to bcd. Mode 2 uses the vertex number, and the other
    // modes add no name, though the bracketed vector values may still form a label.
    if (markMode == 1 && LabelStart >= 1 && LabelStop >= LabelStart)
        name = std::string(Utf8Mid(d.id, static_cast<std::size_t>(LabelStart - 1),
                                   static_cast<std::size_t>(LabelStop - LabelStart + 1)));
    else if (markMode == 2)
        name = IntToString(v);
    if (!name.empty())
        text += (text.empty() ? "" : " ") + name;
    if (text.empty())
        return {};
    fontSize = Round(SizeofFont);
    // The class number is added to the size: a font of 10 with class 3 gives 13.
    if (thirdSize)
        fontSize += static_cast<int>(third->p[static_cast<std::size_t>(v)]);
    return text;
}

// A centred label lies on its vertex, where a filled text background would cover the symbol, so
// centring rules out an opaque label.
bool TForm8::LabelsOpaque() const {
    return !Options.TransparentLabels && !Options.LabelsCentered;
}

// The distance from the centre to the start of the label follows the painted outline: for w = 10
// it is 11 for a box, 14 for a diamond and 11.5 for a triangle. FitLabels uses the same gap, which
// keeps the measured and the drawn position equal.
double TForm8::LabelGap(vint v) const {
    const datav& d = *s_.CurrentNetwork->vd[static_cast<std::size_t>(v)];
    const double w = VertexSize(v, false);
    const Shape shape = d.opis ? ShapeOf(Description(d)) : Shape::Ellipse;
    double dx = shape == Shape::Box        ? w + 1
                : shape == Shape::Diamond  ? 1.4 * w
                : shape == Shape::Triangle ? 1.05 * w + 1
                                           : w;
    if (LabelsOpaque())
        dx += 2;
    return dx;
}

// With erase set, the same shapes and texts are painted in the background colour, so the call must
// come before the coordinates or options change. Positions are converted from the vertex record
// and not taken from the cache.
void TForm8::DrawVertex(Canvas& c, vint v, std::uint8_t markMode, bool erase) {
    const net1& net = *s_.CurrentNetwork;
    const datav& d = *net.vd[static_cast<std::size_t>(v)];
    const std::string& desc = Description(d);
    const double w = VertexSize(v, false), h = VertexSize(v, true);
    if (Options.HideVertexZero && (w == 0 || h == 0))
        return;
    const int cx = WorldToScreenX(d.x), cy = WorldToScreenY(d.y);
    const int penWidth = Round(SizeofVertexBorder);
    vanzo::Color fill = VertexColor;
    vanzo::Color border = Options.VertexBorderColorsFromFile
                              ? FindColorInDescription(" bc ", desc, VertexBorderColor)
                              : VertexBorderColor;
    const clu1* part = s_.CurrentPartition;
    // The colours of a shown partition take precedence over the colours in the input file. The
    // dimension is compared first, because the class is read by vertex number.
    if (PartitionShown && part != nullptr && part->dimen == net.dimen)
        fill = ClusterColor(part->p[static_cast<std::size_t>(v)], s_.PartitionColors).i;
    else if (Options.VertexColorsFromFile)
        fill = FindColorInDescription(" ic ", desc, VertexColor);
    // If the border width rounds to 0, the outline takes the fill colour, so that no rim of
    // another colour can show.
    if (penWidth == 0)
        border = fill;
    if (erase)
        fill = border = BackGroundColor;
    c.pen = Pen{border, penWidth, PenStyle::Solid};
    c.brush = Brush{fill, BrushStyle::Solid};
    const Shape shape = d.opis ? ShapeOf(desc) : Shape::Ellipse;
    switch (shape) {
    case Shape::Box:
        c.Rectangle({Round(cx - w), Round(cy - h), Round(cx + w), Round(cy + h)});
        break;
    case Shape::Diamond:
        c.Polygon({{Round(cx - 1.4 * w), cy},
                   {cx, Round(cy - 1.4 * h)},
                   {Round(cx + 1.4 * w), cy},
                   {cx, Round(cy + 1.4 * h)}});
        break;
    case Shape::Triangle:
        c.Polygon({{Round(cx - 1.05 * w), Round(cy + 1.05 * h)},
                   {cx, Round(cy - 1.2 * h)},
                   {Round(cx + 1.05 * w), Round(cy + 1.05 * h)}});
        break;
    case Shape::Empty:
        break;
    case Shape::Ellipse:
        c.Ellipse({Round(cx - w), Round(cy - h), Round(cx + w), Round(cy + h)});
        break;
    }
    const vanzo::Color grey = RgbColor(128, 128, 128);
    // Cluster symbol of the second partition.
    const clu1* second = ShownSecondPartition();
    if ((Options.MarkSecondPartitionClusters || Options.MarkSecondPartitionSymbols) &&
        second != nullptr) {
        const vint cluster = second->p[static_cast<std::size_t>(v)];
        std::string text;
        if (Options.MarkSecondPartitionClusters) {
            text = IntToString(cluster);
        } else if (!s_.PartitionSymbols.empty()) {
            const auto k = static_cast<std::int64_t>(Utf8Length(s_.PartitionSymbols));
            // The remainder is made non-negative in two steps: for 5 symbols, cluster -1 gives (-1
            // + 5) % 5 = 4 and cluster 7 gives 2. The symbol string is known to be non-empty here,
            // so k is not 0.
            const std::int64_t at = ((cluster % k) + k) % k;
            text = std::string(Utf8Mid(s_.PartitionSymbols, static_cast<std::size_t>(at), 1));
        }
        // The sign of SizeofSymbol selects its meaning: a negative value is a font size by itself,
        // a positive one scales with the vertex. For a half-size of 8 and a factor of 1 the result
        // is 9.6, rounded to 10.
        const int size = SizeofSymbol < 0 ? Round(std::fabs(SizeofSymbol))
                                          : Round(std::min(w, h) * SizeofSymbol * 1.2);
        if (size != 0 && !text.empty()) {
            vanzo::Color color = d.z < 0.499 ? grey : FontColor;
            const clu1* third = ShownThirdPartition();
            if (Options.SymbolColorByThirdPartition && third != nullptr)
                color = ClusterColor(third->p[static_cast<std::size_t>(v)], s_.PartitionColors2).i;
            if (erase)
                color = BackGroundColor;
            c.font = FontSpec{s_.FontName, size, {Options.BoldSymbols, false, false, false}, color};
            c.transparentText = true;
            // The text is raised by 13/24 of its height, a little more than half: a text 24 high
            // starts 13 above the centre. The font is set first, since the measured width and
            // height depend on it.
            c.TextOut(Round(cx - c.TextWidth(text) / 2.0),
                      Round(cy - c.TextHeight(text) * 13.0 / 24.0), text);
        }
    }
    // Label.
    int fontSize = 0;
    const std::string text = VertexLabel(v, markMode, fontSize);
    if (text.empty())
        return;
    vanzo::Color color = d.z < 0.499 ? grey : FontColor;
    const clu1* secondFont = ShownSecondPartition();
    if (SecondPartitionforFont1.Visible && Options.FontColorBySecondPartition &&
        secondFont != nullptr)
        color = ClusterColor(secondFont->p[static_cast<std::size_t>(v)], s_.PartitionColors2).i;
    if (erase)
        color = BackGroundColor;
    c.font = FontSpec{s_.FontName, fontSize, {Options.BoldLabels, false, false, false}, color};
    // A size of 10 gives rows about 14.8 pixels apart: 96 / 72 pixels for each point plus 15 per
    // cent of the size in pixels. FitLabels repeats this expression and has to follow any change
    // made here.
    const double lineHeight = fontSize * (PixelsPerInch / 72 + 0.15);
    const bool opaque = LabelsOpaque();
    const double dx = LabelGap(v);
    c.transparentText = !opaque;
    c.brush = Brush{BackGroundColor, BrushStyle::Solid};
    const auto parts = LabelLines(text);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::string& line = parts[k];
        if (Options.LabelsCentered)
            c.TextOut(Round(cx - c.TextWidth(line) / 2.0),
                      Round(cy - c.TextHeight(line) * 13.0 / 24.0 + k * lineHeight), line);
        else
            c.TextOut(Round(cx + dx), Round(cy + k * lineHeight), line);
    }
    c.transparentText = true;
}

// A line from a vertex to itself is skipped. Since the radii, points and sizes come through the
// accessors with a fallback, the method works inside a redraw and also after one.
void TForm8::DrawLine(Canvas& c, const lines& l, bool erase, std::uint8_t markMode) {
    if (l.i == l.j)
        return;
    const linelab* label = LineLabel(&l);
    const std::string_view desc =
        label != nullptr ? std::string_view(label->op) : std::string_view();
    PenStyle style = l.val < 0 ? PenStyle::Dot : PenStyle::Solid;
    // Mode 4 ignores the pattern words, which leaves the sign of the value to decide. In the other
    // modes p Solid is tested last, so it also overrides the dots of a negative value.
    if (markMode != 4) {
        if (HasKeywordTabs(desc, "p Dots"))
            style = PenStyle::Dot;
        if (HasKeywordTabs(desc, "p Solid"))
            style = PenStyle::Solid;
    }
    const vanzo::Color fallback = l.edge ? EdgeColor : ArcColor;
    const LineColorSource source = l.edge ? Options.EdgeColorsFrom : Options.ArcColorsFrom;
    vanzo::Color color = fallback;
    if (Options.GreyScale)
        color = ColorNameToColor(GrayName(l.val, MaxAbsLineValue), fallback);
    else if (source == LineColorSource::InputFile)
        color = FindColorInDescription(" c ", desc, fallback);
    else if (source == LineColorSource::RelationNumber)
        color = ClusterColor(l.nnum, s_.RelationColors).i;
    if (erase)
        color = BackGroundColor;
    // The width uses the absolute value, as a negative one is told by the dotted style already.
    const int width =
        Options.DifferentWidths ? Round(SizeofLines * std::fabs(l.val)) : Round(SizeofLines);
    auto radius = [&](vint v) {
        if (cache_.valid)
            return cache_.Size(v).r;
        return EndRadius(v);
    };
    const double ri = radius(l.i), rj = radius(l.j);
    if (Options.HideAttachedLines && (ri == 0 || rj == 0))
        return;
    const double px = PointX(l.i), py = PointY(l.i);
    const double qx = PointX(l.j), qy = PointY(l.j);
    const double dx = qx - px, dy = qy - py;
    double ca = 0, sa = 1;
    DirectionOf(dx, dy, ca, sa);
    const double sx = dx > 0 ? 1 : dx < 0 ? -1 : 0, sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    // Each end is pulled back to the rim of its vertex. From (0, 0) to (30, 40) with radii 5 and
    // 10, the cosine is 0.6 and the sine 0.8, so the line runs from (3, 4) to (24, 32).
    const double npx = px + sx * ri * ca, npy = py + sy * ri * sa;
    const double nqx = qx - sx * rj * ca, nqy = qy - sy * rj * sa;
    // If the shortened start already lies within the other vertex, no visible part remains between
    // the two, and drawing on would give a line pointing backwards.
    if ((npx - qx) * (npx - qx) + (npy - qy) * (npy - qy) <= rj * rj)
        return;
    c.pen = Pen{color, width, style};
    c.Line(Round(npx), Round(npy), Round(nqx), Round(nqy));
}

bool TForm8::ArrowCorners(const lines& l, Point* corners) const {
    const net1& net = *s_.CurrentNetwork;
    const vint from = ArcTail(net, &l), to = ArcHead(net, &l);
    if (from == to)
        return false;
    const double wf = SizeX(from), hf = SizeY(from);
    const double wt = SizeX(to), ht = SizeY(to);
    if (Options.HideAttachedLines && (wf == 0 || wt == 0))
        return false;
    double L = SizeofArrows;
    if (Options.DifferentWidths)
        L *= std::fabs(l.val);
    double B = Round(std::max(wt + 1, ht + 1));
    const double u = Round(std::max(wf + 1, hf + 1));
    const double fx = PointX(from), fy = PointY(from);
    const double tx = PointX(to), ty = PointY(to);
    const double dx = tx - fx, dy = ty - fy;
    const double len = std::sqrt(dx * dx + dy * dy);
    // Centres the arrow on the gap between the two vertices. With length 100, B = u = 9 and L =
    // 12, the tip lies 74.8 / 2 + 12.6 - 6 = 44 from the head's centre and the base 56, so the
    // arrow's middle is at 50.
    if (Options.ArrowsInTheMiddle)
        B = Round((len - 1.4 * B - 1.4 * u) / 2 + 1.4 * B - L / 2);
    double ca = 0, sa = 1;
    DirectionOf(dx, dy, len, ca, sa);
    const double sx = dx > 0 ? 1 : dx < 0 ? -1 : 0, sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    // For a tail at (0, 0), a head at (100, 0) of half-size 8 and L = 12, B is 9 and back is 21.
    // The tip is at (91, 0) and the base corners are at (79, 4) and (79, -4).
    const double tipx = tx - sx * Round(B * ca), tipy = ty - sy * Round(B * sa);
    const double back = Round(L) + B;
    const double bx = tx - sx * Round(back * ca), by = ty - sy * Round(back * sa);
    // Perpendicular unit vector.
    const double ux = len > 0 ? -dy / len : 0, uy = len > 0 ? dx / len : 0;
    corners[0] = Point{Round(tipx), Round(tipy)};
    corners[1] = Point{Round(bx + ux * L / 3), Round(by + uy * L / 3)};
    corners[2] = Point{Round(bx - ux * L / 3), Round(by - uy * L / 3)};
    return true;
}

void TForm8::DrawArrow(Canvas& c, const lines& l, bool erase) {
    // One vector for every arrow, its corners set in place: no allocation
    // or copy per arrow.
    arrow_.resize(3);
    if (!ArrowCorners(l, arrow_.data()))
        return;
    const linelab* label = LineLabel(&l);
    const std::string_view desc =
        label != nullptr ? std::string_view(label->op) : std::string_view();
    // Repeats the choice that DrawLine makes for arcs, so that an arrow has the colour of its
    // line; a new colour source has to be added to both.
    vanzo::Color color = ArcColor;
    if (Options.GreyScale)
        color = ColorNameToColor(GrayName(l.val, MaxAbsLineValue), ArcColor);
    else if (Options.ArcColorsFrom == LineColorSource::InputFile)
        color = FindColorInDescription(" c ", desc, ArcColor);
    else if (Options.ArcColorsFrom == LineColorSource::RelationNumber)
        color = ClusterColor(l.nnum, s_.RelationColors).i;
    if (erase)
        color = BackGroundColor;
    c.pen = Pen{color, 1, PenStyle::Solid};
    c.brush = Brush{color, BrushStyle::Solid};
    c.Polygon(arrow_);
}

void TForm8::DrawLineLabel(Canvas& c, const lines& l) {
    const net1& net = *s_.CurrentNetwork;
    std::string text;
    if (Options.MarkLines == LineMarks::Labels) {
        const linelab* label = LineLabel(&l);
        if (label != nullptr)
            text = LineLabelText(label->op);
    } else {
        const double a = std::fabs(l.val);
        // A value whose fraction is below 0.00001 is written without decimals: 3.000001 appears as
        // a whole number. The sign is kept, as the absolute value serves for the test alone.
        text = a - std::trunc(a) < 1e-5 ? RealToString(l.val, 0, 0)
                                        : RealToString(l.val, 0, DecimalPlaces);
    }
    if (text.empty() || l.i == l.j)
        return;
    if (Options.HideAttachedLines && (VertexSize(l.i, false) == 0 || VertexSize(l.j, false) == 0))
        return;
    const vint from = ArcTail(net, &l), to = ArcHead(net, &l);
    const datav& df = *net.vd[static_cast<std::size_t>(from)];
    const datav& dt = *net.vd[static_cast<std::size_t>(to)];
    const double fx = WorldToScreenX(df.x), fy = WorldToScreenY(df.y);
    const double tx = WorldToScreenX(dt.x), ty = WorldToScreenY(dt.y);
    // An arc's label stands two thirds of the way to its head, so the labels of two opposite arcs
    // do not meet: between columns 0 and 300 they stand at 200 and 100. An edge has no direction
    // and uses the middle.
    const double share = l.edge ? 0.5 : 2.0 / 3.0;
    const double mx = fx + (tx - fx) * share, my = fy + (ty - fy) * share;
    const bool opaque = !Options.TransparentLabels;
    c.transparentText = !opaque;
    c.brush = Brush{BackGroundColor, BrushStyle::Solid};
    // Used here for the row distance alone. The font itself is set once by RedrawNetwork before it
    // walks the lines.
    const int fontSize = Round(SizeofFont);
    const double lineHeight = fontSize * (PixelsPerInch / 72 + 0.15);
    const auto parts = LabelLines(text);
    for (std::size_t k = 0; k < parts.size(); ++k)
        c.TextOut(Round(mx - c.TextWidth(parts[k]) / 2.0), Round(my + k * lineHeight), parts[k]);
    c.transparentText = true;
}

void TForm8::DrawGrid(Canvas& c) {
    const vanzo::Color blue = RgbColor(0, 0, 255);
    c.pen = Pen{blue, 1, PenStyle::Solid};
    c.brush = Brush{blue, BrushStyle::Solid};
    auto dot = [&](double x, double y) {
        const int px = WorldToScreenX(x), py = WorldToScreenY(y);
        c.Ellipse({px - 1, py - 1, px + 2, py + 2});
    };
    // The signs choose the kind of grid: both positive give a rectangular one, both negative a
    // polar one, and any other combination draws nothing.
    if (MoveGridX > 0 && MoveGridY > 0) {
        // The outer borders get no dots: a step of 0.1 gives 9 positions, from 0.1 to 0.9.
        const int nx = Round(1 / MoveGridX - 1), ny = Round(1 / MoveGridY - 1);
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j)
                dot(i * MoveGridX, j * MoveGridY);
    } else if (MoveGridX < 0 && MoveGridY < 0) {
        const double gx = std::fabs(MoveGridX), gy = std::fabs(MoveGridY);
        // The small excess over 0.5 admits the outermost ring when the repeated step lands
        // slightly above 0.5 through rounding. The rings are centred on (0.5, 0.5), and the angles
        // stop before a full turn.
        for (int k = 0; k * gx <= 0.5001; ++k)
            for (int m = 0; m * gy < 2 * M_PI; ++m)
                dot(0.5 + k * gx * std::cos(m * gy), 0.5 + k * gx * std::sin(m * gy));
    }
}

void TForm8::UpdateViewMenus() {
    const bool zoomed = ZoomWindow.xmin != 0 || ZoomWindow.xmax != 1;
    Spin1.Visible = !zoomed;
    ResizeClusters1.Visible = !zoomed && PartitionShown;
    if (ZoomWindow.IsUnitSquare()) {
        ZoomStack.clear();
        ZoomOut1.Visible = false;
    }
    usingPartition1.Visible = PartitionShown;
    // Ctrl+K lays out the selected area while zoomed in, else the components.
    L.SelectedGroupOnly1.Visible = zoomed;
    L.SelectedGroupOnly1.ShortCut = zoomed ? "Ctrl+K" : "";
    L.SeparateComponents1.ShortCut = zoomed ? "" : "Ctrl+K";
    Layers1.Visible = PartitionShown;
    Grasp1.Visible = PartitionShown;
}

// The zoom widened so that the labels of the vertices it shows fit on the
// screen, measured as the picture exports measure them (TakeLabelLine), the
// font's size in pixels.
void TForm8::FitLabels(std::uint8_t markMode) {
    // Starts from the plain zoom, so the early return below leaves a usable rectangle, one without
    // widening.
    LabelFit.zoom = ZoomWindow;
    LabelFit.shown = ZoomWindow;
    const ZoomRect& z = ZoomWindow;
    const double width = std::max(1, ClientWidth()), height = std::max(1, ClientHeight());
    if (z.xmax <= z.xmin || z.ymax <= z.ymin)
        return;
    const net1& net = *s_.CurrentNetwork;
    std::vector<LabelSpan> across, down;
    const bool centred = Options.LabelsCentered;
    for (vint v = 1; v <= net.dimen; ++v) {
        const datav& d = *net.vd[static_cast<std::size_t>(v)];
        if (d.x > 1 || d.x < z.xmin || d.x > z.xmax || d.y < z.ymin || d.y > z.ymax)
            continue;
        if (Options.HideVertexZero && (VertexSize(v, false) == 0 || VertexSize(v, true) == 0))
            continue;
        int fontSize = 0;
        const std::string text = VertexLabel(v, markMode, fontSize);
        if (text.empty())
            continue;
        // Converts points into pixels: a font of 12 has an em of 16 pixels.
        const double em = fontSize * PixelsPerInch / 72;
        const double lineHeight = fontSize * (PixelsPerInch / 72 + 0.15);
        const double dx = centred ? 0 : LabelGap(v);
        TExportState box;
        const auto parts = LabelLines(text);
        for (std::size_t k = 0; k < parts.size(); ++k) {
            // Not centred, a line's top is at the row given: its baseline
            // about a size lower.
            const double row = static_cast<double>(k) * lineHeight + (centred ? 0 : em);
            TakeLabelLine(box, dx, row, Utf8Length(parts[k]), em, 0, centred, true);
        }
        // Pairs the vertex's place within the zoom, from 0 to 1, with the reach of its label in
        // pixels. The two cannot be added directly, because the pixels per unit are what
        // FitLabelSpans is to find.
        across.push_back({(d.x - z.xmin) / (z.xmax - z.xmin), box.labelMinX, box.labelMaxX});
        down.push_back({(d.y - z.ymin) / (z.ymax - z.ymin), box.labelMinY, box.labelMaxY});
    }
    const DrawnSpan x = FitLabelSpans(across, width);
    const DrawnSpan y = FitLabelSpans(down, height);
    const double w = z.xmax - z.xmin, h = z.ymax - z.ymin;
    // The zoom is to fill x.length pixels beginning at x.first. With width 800, first 40, length
    // 700 and a zoom of 0 to 1, the shown range becomes -0.057 to 1.086, and WorldToScreenX then
    // puts 0 on column 40 and 1 on column 740.
    LabelFit.shown.xmin = z.xmin - x.first / x.length * w;
    LabelFit.shown.xmax = z.xmin + (width - x.first) / x.length * w;
    LabelFit.shown.ymin = z.ymin - y.first / y.length * h;
    LabelFit.shown.ymax = z.ymin + (height - y.first) / y.length * h;
}

// Settles the state first (sizes, layout, partition and vectors), then the order by z, the marks,
// the fitted labels and the cache, and paints after that. The layers go from back to front: grid,
// line labels, vertices with z below 0.4999, lines and arrows, remaining vertices. The steps feed
// each other, so they cannot be reordered freely.
void TForm8::RedrawNetwork(MarkMode mode, bool showWindow) {
    const auto markMode = static_cast<std::uint8_t>(mode);
    const bool refreshing = RefreshesWhileDrawing() && Options.FishEyeMode == FishEyeKind::Off;
    // Handled before the network is fetched, so that a handler which changes the current network
    // cannot leave this method with an old pointer.
    if (refreshing && ProcessMessages)
        ProcessMessages();
    net1* net = Network();
    if (net == nullptr)
        return;
    if (Options.FishEyeMode != FishEyeKind::Off && FishEyeNetwork != net->oznaka_tabele) {
        ExitFishEyeMode();
        return;
    }
    if (refreshing)
        Wait2.Enabled = true;
    const vint n = net->dimen;
    if (Options.AutoVertexSize) {
        if (SizeofVertices <= 0)
            SizeofVertices = 8;
        double sum = 0;
        for (vint v = 1; v <= n; ++v)
            sum += VertexSize(v, false) + VertexSize(v, true);
        // Widths and heights are both in the sum, hence the 2 n. The size is then scaled so that
        // the mean half-size becomes 8: a mean of 16 at size 8 gives a new size of 4.
        const double mean = sum / (2.0 * static_cast<double>(n));
        // Every vertex of size 0: the size stays (nothing to scale by).
        if (mean > 0)
            SizeofVertices = SizeofVertices / mean * 8;
    }
    if (Options.DifferentWidths)
        WarnLineWidthsReduced();
    if (HasNoLayout(*net))
        CircularLayout();
    const clu1* part = s_.CurrentPartition;
    if (part == nullptr || part->dimen != n)
        PartitionShown = false;
    SecondVector = LookUpSecondVector ? LookUpSecondVector() : s_.SecondVector;
    if (SecondVector != nullptr && SecondVector->dimen != n)
        SecondVector = nullptr;
    if (VectorShown) {
        if (VectorChoice == SecondVectorSource::None)
            SecondVector = nullptr;
        const vec* first = s_.CurrentVector;
        if (first == nullptr || first->dimen != n)
            VectorShown = false;
    }
    if (VectorShown || Options.VertexSizesFromFile)
        WarnVertexSizesReduced();
    // Vertices by ascending z.
    {
        std::vector<double> keys(static_cast<std::size_t>(n) + 1);
        for (vint v = 1; v <= n; ++v)
            keys[static_cast<std::size_t>(v)] = net->vd[static_cast<std::size_t>(v)]->z;
        order_.assign(static_cast<std::size_t>(n) + 1, 0);
        HeapSortAscending(keys, order_, n);
    }
    // BuildClusterMarks precedes FitLabels, which asks VertexLabel for the labels and so needs the
    // marks. FillVertexCache comes after both, once the shown rectangle is final.
    BuildClusterMarks();
    UpdateViewMenus();
    FitLabels(markMode);
    FillVertexCache();
    const int width = std::max(1, ClientWidth()), height = std::max(1, ClientHeight());
    std::unique_ptr<DrawSurface> surface = MakeSurface
                                               ? MakeSurface(width, height)
                                               : std::make_unique<RecordingSurface>(width, height);
    Canvas& c = surface->Paint();
    canvas_ = &c;
    if (showWindow) {
        std::string caption = net->vsebina;
        if (PartitionShown)
            caption += " / C" + s_.CurrentPartition->vsebina;
        if (VectorShown)
            caption += " / V" + s_.CurrentVector->vsebina;
        if (SecondVector != nullptr)
            caption += " / V" + SecondVector->vsebina;
        Caption = caption;
        Show();
    }
    c.font = FontSpec{s_.FontName, 10, {}, ColorBlack};
    c.Clear(BackGroundColor);
    DrawGrid(c);
    // A small positive start keeps the largest value above 0 even if every line has the value 0,
    // or if no walk over the lines is made.
    MaxAbsLineValue = 1e-7;
    if (net->l != nullptr) {
        const bool marked = Options.MarkLines != LineMarks::No;
        if (marked || Options.GreyScale) {
            ForEachLine(*net, [&](const lines& l) {
                MaxAbsLineValue = std::max(MaxAbsLineValue, std::fabs(l.val));
            });
        }
        // Line labels are painted before the vertices and lines, which can therefore cover them.
        if (marked) {
            c.font = FontSpec{s_.FontName,
                              Round(SizeofFont),
                              {Options.BoldLabels, false, false, false},
                              FontLinesColor};
            ForEachLine(*net, [&](const lines& l) {
                if (LineDrawn(l))
                    DrawLineLabel(c, l);
            });
        }
    }
    for (vint k = 1; k <= n; ++k) {
        const vint v = order_[static_cast<std::size_t>(k)];
        const datav& d = *net->vd[static_cast<std::size_t>(v)];
        if (d.z < 0.4999 && d.x <= 1)
            DrawVertex(c, v, markMode, false);
    }
    if (Options.DrawEdges || Options.DrawArcs) {
        // The ends' records lie anywhere in the cache: those of a line
        // further on are asked for in advance, so that their misses overlap.
        const CachedPoint* ends = cache_.v.data();
        ForEachLineLookingAhead(*net, [&](const lines& l, const lines& ahead) {
            __builtin_prefetch(ends + ahead.i);
            __builtin_prefetch(ends + ahead.j);
            if (!LineDrawn(l))
                return;
            if (ends[l.i].outside && ends[l.j].outside)
                return;
            DrawLine(c, l, false, markMode);
            // Mode 4 leaves out the arrows, and edges have none in any mode.
            if (!l.edge && markMode < 4)
                DrawArrow(c, l, false);
        });
    }
    for (vint k = 1; k <= n; ++k) {
        const vint v = order_[static_cast<std::size_t>(k)];
        const datav& d = *net->vd[static_cast<std::size_t>(v)];
        if (d.z >= 0.4999 && d.x <= 1)
            DrawVertex(c, v, markMode, false);
    }
    canvas_ = nullptr;
    // Coordinates may change after the redraw, so from here on sizes and points are computed
    // afresh.
    cache_.valid = false;
    // The finished surface replaces the old picture before it is presented or saved, since
    // SavePendingPicture writes from Picture.
    Picture = std::move(surface);
    if (Present)
        Present(*Picture);
    if (!PendingPictureFile.empty())
        SavePendingPicture();
    FreeClusterMarks();
}

void TForm8::SavePendingPicture() {
    const net1& net = *s_.CurrentNetwork;
    const std::string& file = PendingPictureFile;
    const std::size_t len = Utf8Length(file);
    // Takes the three characters before the last one, which catches both usual endings: a.jpg
    // gives .jp and a.jpeg gives jpe, both containing jp, while a.bmp gives .bm. Names shorter
    // than four characters are not taken as JPEG.
    const std::string before = len >= 4 ? std::string(Utf8Mid(file, len - 4, 3)) : std::string();
    const bool jpeg = before.find("jp") != std::string::npos;
    bool ok = true;
    if (jpeg)
        ok = Picture->SaveJpeg(file, Remembered.JpegQuality, Options.JpegGreyScale);
    else if (file == "Copy to Clipboard")
        ok = Picture->CopyToClipboard();
    else
        ok = Picture->SaveBitmap(file);
    // A failed write is reported and returns before the log line is built, so the log gets no
    // command for a picture that was not written.
    if (!ok) {
        ShowWriteFailure(s_, file);
        return;
    }
    auto number = [](auto* o) {
        return o != nullptr ? IntToString(o->oznaka_tabele) : std::string("0");
    };
    std::string line = (jpeg ? JpegECode : BitmapECode).Head(IntToString(net.oznaka_tabele));
    // Each object has a fixed place in the line, so one that is not shown or not present is
    // written as 0 instead of being left out.
    line += (PartitionShown ? number(s_.CurrentPartition) : "0") + " ";
    line += (VectorShown ? number(s_.CurrentVector) : "0") + " ";
    line += (VectorShown ? number(SecondVector) : "0") + " ";
    line += (SecondPartitionWanted() ? number(ShownSecondPartition()) : "0") + " ";
    line += (ThirdPartitionWanted() ? number(ShownThirdPartition()) : "0") + " ";
    line += "\"" + file + "\"";
    if (jpeg)
        line +=
            " " + IntToString(Remembered.JpegQuality) + " " + (Options.JpegGreyScale ? "1" : "0");
    AppendLogLine(s_, line);
}

void TForm8::MoveVertexIncrementally(vint v, double dx, double dy) {
    net1& net = *s_.CurrentNetwork;
    datav& d = *net.vd[static_cast<std::size_t>(v)];
    Canvas* c = Picture ? &Picture->Paint() : nullptr;
    const auto markMode = static_cast<std::uint8_t>(Options.MarkVerticesUsing);
    auto drawAround = [&](bool erase) {
        ForEachIncidentLine(net, v, [&](const lines& l) {
            if (!LineDrawn(l))
                return;
            DrawLine(*c, l, erase, markMode);
            if (!l.edge && markMode < 4)
                DrawArrow(*c, l, erase);
        });
    };
    // Erasing has to happen at the old coordinates, before they change below, as the same drawing
    // methods are used to paint over what is there.
    if (c != nullptr) {
        drawAround(true);
        DrawVertex(*c, v, markMode, true);
    }
    d.x += dx;
    d.y += dy;
    if (Options.RedrawDuringMoving) {
        RedrawNetwork(Options.MarkVerticesUsing, false);
        return;
    }
    if (c == nullptr)
        return;
    drawAround(false);
    // The repainted lines touch the neighbours, so those are drawn again over the line ends. The
    // moved vertex comes last and lies on top of its own lines.
    ForEachIncidentLine(net, v, [&](const lines& l) {
        if (LineDrawn(l))
            DrawVertex(*c, l.i == v ? l.j : l.i, markMode, false);
    });
    DrawVertex(*c, v, markMode, false);
    if (Present)
        Present(*Picture);
}

void TForm8::MoveVertexBy(vint v, double dx, double dy) {
    // With redrawing during the move switched on, this changes the coordinates alone and paints
    // nothing itself. Otherwise the incremental method both moves the vertex and updates the
    // picture.
    if (!Options.RedrawDuringMoving) {
        MoveVertexIncrementally(v, dx, dy);
        return;
    }
    datav& d = *s_.CurrentNetwork->vd[static_cast<std::size_t>(v)];
    d.x += dx;
    d.y += dy;
}

void TForm8::FormResize() {
    if (!Options.RedrawOnResize || !Drawable() || PaintHeld())
        return;
    bool right = true;
    if (Options.RealProportions) {
        const double w = ZoomWindow.xmax - ZoomWindow.xmin, h = ZoomWindow.ymax - ZoomWindow.ymin;
        // Checked before ApplyRealProportions alters the size. A zoom 1 wide and 0.5 high fits a
        // client area of 800 by 400; at 800 by 500 the size is corrected and this call draws
        // nothing.
        right = w > h ? ClientHeight() == Round(h / w * ClientWidth())
                      : ClientWidth() == Round(w / h * ClientHeight());
    }
    ApplyRealProportions();
    if (right)
        RedrawNetwork(Options.MarkVerticesUsing, true);
}

void TForm8::FormPaint() {
    if (!Options.RedrawOnPaint || !Drawable() || PaintHeld())
        return;
    // A zoom window whose width and height together are 0.005 or less is not painted. The redraw
    // passes false, so painting neither changes the caption nor calls Show.
    if (std::fabs(ZoomWindow.xmin - ZoomWindow.xmax) +
            std::fabs(ZoomWindow.ymin - ZoomWindow.ymax) >
        0.005)
        RedrawNetwork(Options.MarkVerticesUsing, false);
}

} // namespace vanzo
