/*
 * Works out how each line of a picture looks and where it ends. A line pass starts with the style
 * defaults, then ParseLineDescription resets one line's geometry, reads its description and lets
 * the Draw window's options override the result. SetLineHooks comes last, because it needs the end
 * vertices, the hook texts and the centre-to-centre ends that parsing leaves behind. One
 * TLineDrawState serves the whole pass, so style fields that nothing resets pass on to the next
 * line.
 */
#include "export/line_draw_attr.h"

#include "core/numeric/geometry.h"
#include "core/text/number_text.h"
#include "core/text/strict_numbers.h"
#include "core/text/token_readers.h"
#include "export/shapes_file.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vanzo {

namespace {

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The keywords by position in a positional description.
const char* const Keywords[] = {"H1", "H2", "W", "C",  "P",  "A",    "S",  "A1", "K1",  "A2",
                                "K2", "AP", "L", "LP", "LR", "LPHI", "LC", "LA", "FOS", "FONT"};

// Returns the 1-based position, or 0 for a word that is no keyword; ApplyLineKeyword ignores 0.
// The text must already be in upper case, and the bound 20 must match the length of Keywords.
int KeywordPosition(const std::string& upper) {
    for (int i = 0; i < 20; ++i)
        if (upper == Keywords[i])
            return i + 1;
    return 0;
}

std::string LineColor(const LineAttrContext& c, const std::string& name) {
    return c.svg ? name : ColorNameToEpsColor(name, c.options.rgbColors);
}

// Positions follow the order of Keywords, so the two must change together. Both forms of
// description end up here, which is why hooks go out as text: FindLineHook reads their number
// later.
void ApplyLineKeyword(const LineAttrContext& c, int position, const std::string& value,
                      TLineDrawState& line, std::string& hook1, std::string& hook2) {
    const double number = LeadingReal(value);
    switch (position) {
    case 1:
        hook1 = value;
        break;
    case 2:
        hook2 = value;
        break;
    case 3:
        // W multiplies the widths from the options instead of replacing them: W 3 with a linw of
        // 0.5 gives 1.5. S does the same for the arrow size.
        line.arcWidth = c.options.arcw * number;
        line.width = c.options.linw * number;
        break;
    case 4: {
        double ignored = 0;
        // A number in the colour place keeps the current colour. This lets a positional
        // description pass over the colour to reach later values.
        if (!TryStringToReal(value, ignored)) {
            line.color = LineColor(c, value);
            line.arcColor = line.color;
        }
        break;
    }
    case 5:
        line.pattern = value;
        break;
    case 6:
        line.arrow = value;
        break;
    case 7:
        line.arrowSize = c.options.ars * number;
        break;
    case 8:
        line.a1 = number;
        break;
    case 9:
        line.k1 = number;
        break;
    case 10:
        line.a2 = number;
        break;
    case 11:
        line.k2 = number;
        break;
    case 12:
        line.arrowPos = number;
        break;
    case 13:
        // In the other label modes the text is dropped, so the label stays empty unless
        // SetLineHooks sets a value label.
        if (c.lineLabelMode == 1)
            line.label = value;
        break;
    case 14:
        line.lp = number;
        break;
    case 15:
        line.lr = number;
        break;
    case 16:
        line.lphi = number;
        break;
    case 17:
        line.lc = LineColor(c, value);
        break;
    case 18:
        line.la = number;
        break;
    case 19:
        line.fos = number;
        break;
    case 20:
        line.font = Cut30(value);
        break;
    default:
        break;
    }
}

const TVertexDrawAttr& AttrOf(const LineAttrContext& c, vint v) {
    return (*c.vertexAttrs)[static_cast<std::size_t>(v)];
}

// The point of hook h of vertex v, scaled to its sizes and turned by its phi.
void HookPoint(const LineAttrContext& c, const TVertexDrawAttr& a, const TShapeHook& h,
               double sSize, double& x, double& y) {
    // SVG's y grows downwards, so angles change sign to keep the hook on the same visible side;
    // the vertex's phi is subtracted below for the same reason.
    const double alpha = c.svg ? -h.angle : h.angle;
    const double s = sSize != 0 ? sSize : 1;
    const double hx = h.radius * std::cos(alpha) * a.xsize / s;
    const double hy = h.radius * std::sin(alpha) * a.ysize / s;
    const double dist = std::sqrt(hx * hx + hy * hy);
    // Unequal x and y sizes change the hook's direction, so the angle is measured again before the
    // vertex's turn is added. A hook of radius 1 at 45 degrees with sizes 2 and 1 lands at about
    // (1.41, 0.71), which is 26.6 degrees.
    const double beta = AngleOf(hy, hx);
    const double turn = c.svg ? beta - a.phi : a.phi + beta;
    x = a.x + dist * std::cos(turn);
    y = (c.pageHeight - a.y) + dist * std::sin(turn);
}

} // namespace

// Meant for the start of a pass, not for each line: calling it per line would stop C, W and the
// like from carrying over. The font is left alone.
void SetLineStyleDefaults(const LineAttrContext& c, TLineDrawState& line) {
    const LineStyleOptions& o = c.options;
    line.color = o.linc;
    line.arcColor = o.arcc;
    line.lc = o.llc;
    line.arrow = "A";
    line.la = o.lla;
    line.lr = o.llr;
    line.arcWidth = o.arcw;
    line.width = o.linw;
    line.arrowSize = o.ars;
    line.fos = o.lfos;
}

// Overwrites the bend, ends, sizes and label left by the previous line, so it must run before the
// description is applied.
void SetLineGeometryDefaults(const LineAttrContext& c, vint from, vint to, const lines& l,
                             TLineDrawState& line) {
    const LineStyleOptions& o = c.options;
    line.arrowPos = o.ap;
    line.lp = o.lp;
    line.lphi = o.llphi;
    if (c.straightLinesOnly) {
        line.a1 = line.a2 = 0;
        line.k1 = line.k2 = 1;
    } else {
        line.a1 = o.a1;
        line.a2 = o.a2;
        line.k1 = o.k1;
        line.k2 = o.k2;
    }
    const TVertexDrawAttr& f = AttrOf(c, from);
    const TVertexDrawAttr& t = AttrOf(c, to);
    line.x1 = f.x;
    line.y1 = c.pageHeight - f.y;
    line.x2 = t.x;
    line.y2 = c.pageHeight - t.y;
    line.size1 = std::min(f.xsize, f.ysize);
    line.size2 = std::min(t.xsize, t.ysize);
    line.bw2 = t.bw;
    line.label.clear();
    vint rank = 0;
    // The rank fans parallel lines out: rank 2 gives 30 degrees and a velocity of 0.5, rank -2 the
    // same bend on the other side, and rank 0 a straight line. These values replace the a and k
    // options.
    const vint n = ParallelLineRank(*c.net, from, to, &l, rank);
    if (from == to) {
        // A loop has both ends at one point and needs a bend to be visible, so this holds even
        // when only straight lines are wanted.
        line.a1 = line.a2 = -70;
        line.k1 = line.k2 = 0.3;
    } else if (n > 1 && !c.straightLinesOnly) {
        line.a1 = line.a2 = 15.0 * static_cast<double>(rank);
        line.k1 = line.k2 = 0.25 * std::fabs(static_cast<double>(rank));
    }
}

// The order decides who wins: defaults first, then the description, then the Draw window's
// options. The hooks are only collected here; the ends are still the vertex centres on return.
void ParseLineDescription(const LineAttrContext& c, const lines& l, const std::string& description,
                          TLineDrawState& line, vint& from, vint& to, std::string& hook1,
                          std::string& hook2) {
    from = ArcTail(*c.net, &l);
    to = ArcHead(*c.net, &l);
    line.pattern = c.options.pattern == 1 || l.val < 0 ? "Dots" : "Solid";
    SetLineGeometryDefaults(c, from, to, l, line);
    hook1 = "0";
    hook2.clear();
    if (c.linesFinishedAtBorder)
        hook1 = hook2 = "-1";

    std::size_t p = 1;
    const std::string first = ReadWord(description, p);
    double ignored = 0;
    // The first word picks the form: a number means values by position, other text means keyword
    // and value pairs.
    if (!first.empty() && TryStringToReal(first, ignored)) {
        // Values by position; an edge has no A, S and AP.
        int position = 1;
        std::string item = first;
        while (!item.empty() && position <= 20) {
            ApplyLineKeyword(c, position, item, line, hook1, hook2);
            // A keyword among the values also acts as itself.
            const int named = KeywordPosition(Upper(item));
            if (named != 0 && named != position)
                ApplyLineKeyword(c, named, item, line, hook1, hook2);
            // Past P an edge goes on at A1, and past K2 at L, so its sixth value is A1 and its
            // tenth is the label.
            if (l.edge && position == 5)
                position = 8;
            else if (l.edge && position == 11)
                position = 13;
            else
                ++position;
            item = ReadQuotedTokenSigned(description, p);
        }
    } else if (!first.empty()) {
        std::string keyword = Upper(first);
        while (!keyword.empty()) {
            const std::string value = ReadQuotedTokenSigned(description, p);
            // An unknown keyword has position 0 and changes nothing, but its value has been read,
            // which keeps the following pairs in step.
            ApplyLineKeyword(c, KeywordPosition(keyword), value, line, hook1, hook2);
            keyword = Upper(ReadQuotedTokenSigned(description, p));
        }
    }

    // Negated after parsing, so that default, loop, parallel and described angles all bend to the
    // same visible side on a page whose y grows downwards.
    if (c.svg) {
        line.a1 = -line.a1;
        line.a2 = -line.a2;
    }
    // Replaces any W or S of the description: a line of value -2.5 with an arcw of 2 gets an arc
    // width of 5.
    if (c.differentWidths) {
        const double v = std::fabs(l.val);
        line.arcWidth = c.options.arcw * v;
        line.width = c.options.linw * v;
        line.arrowSize = c.options.ars * v;
    }
    const std::string relationColor(ClusterColor(l.nnum, c.relationOrder).s);
    if (c.edgeRelationColors)
        line.color = relationColor;
    if (c.arcRelationColors)
        line.arcColor = relationColor;
    // Runs last, so grey wins over relation colours and over C.
    if (c.greyScale) {
        line.color = GrayName(l.val, c.maxAbsLineValue);
        line.arcColor = line.color;
    }
}

// x and y must hold a usable point on entry, since they stay unchanged when the shape is unknown
// or the hook number has no hook. SetLineHooks relies on this to keep an end at the vertex centre.
void FindLineHook(const LineAttrContext& c, const std::string& hook, vint v, double& x, double& y,
                  double direction) {
    std::size_t p = 1;
    const double n = LeadingReal(ReadWord(hook, p));
    const TVertexDrawAttr& a = AttrOf(c, v);
    const TShapeDef* shape = FindShapeByName(*c.shapes, a.shape);
    if (shape == nullptr)
        return;
    // A negative number asks for the hook whose direction from the centre is nearest to the
    // line's.
    if (n < 0) {
        double best = 9999999999999.9;
        for (const TShapeHook& h : shape->hooks) {
            if (h.radius <= 0)
                continue;
            double hx = 0, hy = 0;
            HookPoint(c, a, h, shape->s_size, hx, hy);
            // Turned back to y upwards in SVG, because direction is given that way.
            const double dy = c.svg ? -(hy - (c.pageHeight - a.y)) : hy - (c.pageHeight - a.y);
            const double delta = std::fabs(AngleOf(dy, hx - a.x) - direction);
            if (delta < best) {
                best = delta;
                x = hx;
                y = hy;
            }
        }
        return;
    }
    // Fractions are cut off, so 2.7 means hook 2. Number 0 means the centre and does not pick the
    // list's first entry.
    const auto index = static_cast<std::size_t>(std::trunc(n));
    if (index == 0 || index >= shape->hooks.size())
        return;
    HookPoint(c, a, shape->hooks[index], shape->s_size, x, y);
}

void SetLineHooks(const LineAttrContext& c, const lines& l, vint from, vint to, std::string hook1,
                  std::string hook2, TLineDrawState& line) {
    // Both directions are taken before either end moves; otherwise the second hook would depend on
    // where the first one landed.
    const double dy = c.svg ? line.y1 - line.y2 : line.y2 - line.y1;
    const double d1 = AngleOf(dy, line.x2 - line.x1);
    const double d2 = AngleOf(-dy, line.x1 - line.x2);
    FindLineHook(c, hook1, from, line.x1, line.y1, d1);
    // Without a second hook, an arc whose arrowhead sits at its end stops at the nearest hook
    // instead of running on to the centre. Edges, loops and arcs with an arrowhead further back go
    // to the centre.
    if (hook2.empty())
        hook2 = line.arrowPos > 0 || l.edge || from == to ? "0" : "-1";
    FindLineHook(c, hook2, to, line.x2, line.y2, d2);
    if (c.lineLabelMode == 2) {
        const double a = std::fabs(l.val);
        // A value such as 3.000001 counts as whole and is asked for without decimals.
        line.label = a - std::trunc(a) < 0.00001 ? RealToString(l.val, 0, 0)
                                                 : RealToString(l.val, 0, c.decimals);
    }
}

} // namespace vanzo
