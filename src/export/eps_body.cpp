/*
 * Turns a network's lines and vertices into PostScript commands appended to the writer's body,
 * operands first and the procedure name last. Lines come first and vertices after them, so the
 * vertex shapes paint over the line ends. A network line is parsed into one shared line state, its
 * label is written, and a method chosen by the line's form draws the shaft and the arrow head.
 * Those methods move the end points in the shared state as they go, so the order of their calls
 * matters. When the writer has an export state, labels and curves also widen its bounding box.
 */
#include "export/eps_body.h"

#include "core/text/number_text.h"
#include "core/text/postscript_text.h"
#include "core/text/xml_refs.h"
#include "export/label_extent.h"
#include "export/line_geometry.h"
#include "export/shapes_file.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vanzo {

namespace {

constexpr double Pi = std::numbers::pi;

std::string F(double x) {
    return RealToString(x, 8, 2);
}

// Pads on the left to five places, so 42 becomes three spaces and "42". Longer numbers are kept
// whole.
std::string N5(std::int64_t n) {
    std::string s = IntToString(n);
    return s.size() < 5 ? std::string(5 - s.size(), ' ') + s : s;
}

std::string Ends(vint from, vint to) {
    return N5(from) + N5(to);
}

// The box can only grow here. A null state means that no bounding box is being gathered.
void Take(TExportState* e, double x, double y) {
    if (e == nullptr)
        return;
    e->minX = std::min(e->minX, x);
    e->maxX = std::max(e->maxX, x);
    e->minY = std::min(e->minY, y);
    e->maxY = std::max(e->maxY, y);
}

// The length is counted in characters, not bytes: a letter that takes two bytes in UTF-8 would
// otherwise widen the box twice.
void TakeText(TExportState* e, double x, double y, const std::string& line, double fos,
              double angle, bool centred) {
    if (e != nullptr)
        TakeLabelLine(*e, x, y, Utf8Length(line), fos, angle, centred, false);
}

// Texts split at each backslash-n pair.
std::vector<std::string> SplitLines(const std::string& text) {
    // The separator is the two characters backslash and n, not a newline. There is always at least
    // one part: an empty text gives one empty string, and a separator at the very end gives an
    // empty last part.
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find("\\n", start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return out;
        start = at + 2;
    }
}

// Round brackets delimit strings in PostScript, so "a(b)" is written as "a{b}". The parameter is a
// copy, so the caller's text keeps its brackets.
std::string Braced(std::string text) {
    for (char& c : text)
        if (c == '(')
            c = '{';
        else if (c == ')')
            c = '}';
    return text;
}

// Writes one body in a single run. It keeps references to the writer state and the sources, so
// both must outlive it. A copy of the object would still have line_ bound to the lineState_ of the
// original.
class BodyWriter {
public:
    BodyWriter(TWriterState& w, const EpsBodySources& s) : w_(w), s_(s), line_(lineState_) {}

    void Run() {
        // fos has to be defined before the next command, because selectfont takes its size from
        // it.
        w_.body.push_back("/fos  " + F(s_.lfos) + "  def ");
        w_.body.push_back("/" + PostScriptNameText(w_.fontName) + " fos  selectfont");
        Lines();
        // Line commands carry their own dash pattern but the vertex commands have no such operand,
        // so the dash is reset between the two passes.
        w_.body.push_back("% Change to Solid line");
        w_.body.push_back("Solid setdash");
        Vertices();
    }

private:
    TWriterState& w_;
    const EpsBodySources& s_;
    TLineDrawState lineState_;
    TLineDrawState& line_;
    vint from_ = 0, to_ = 0;
    // ArrowOperands starts this text and Command completes, emits and clears it. ArrowOperands
    // must therefore come directly before its own Command: an Edge() in between would put the
    // head's operands in front of the shaft's command.
    std::string pending_; // the line being written

    const LineAttrContext& C() const { return s_.lineCtx; }
    void Emit(const std::string& text) { w_.body.push_back(text); }

    void ArrowOperands(double deg) {
        pending_ += "/Arrow" + line_.arrow + " " + F(line_.arrowSize) + " " + F(deg) + " ";
    }

    // Kind 'a' takes the arc's width and colour and expects the arrow operands to be pending
    // already; the other kind takes the edge's. With a1 and a2 both 0 the line is straight and len
    // and dir are not used, which is why callers that want a bare head clear both angles and may
    // pass 0.
    void Command(char kind, double len, double dir) {
        std::string& t = pending_;
        if (kind == 'a')
            t += F(line_.arcWidth) + " " + line_.arcColor + " " + line_.pattern + " ";
        else
            t += F(line_.width) + " " + line_.color + " " + line_.pattern + " ";
        if (line_.a1 == 0 && line_.a2 == 0) {
            t += F(line_.x2) + " " + F(line_.y2) + " " + F(line_.x1) + " " + F(line_.y1);
            t += kind == 'a' ? "    sa" : (line_.k1 == -4 ? "    de" : "    se");
        } else {
            // The Bezier control points lie k/2 of the length away from their own ends. With len
            // 100 and k1 0.5, u is 25 from the start, in the line's direction turned by -a1. The
            // added Pi makes v look back from the end.
            const PagePoint u = PolarPoint(line_.x1, line_.y1, line_.k1 * len / 2,
                                           dir - DegreesToRadians(line_.a1));
            const PagePoint v = PolarPoint(line_.x2, line_.y2, line_.k2 * len / 2,
                                           dir + Pi + DegreesToRadians(line_.a2));
            t += F(u.x) + " " + F(u.y) + " " + F(v.x) + " " + F(v.y) + " " + F(line_.x2) + " " +
                 F(line_.y2) + " " + F(line_.x1) + " " + F(line_.y1);
            t += kind == 'a' ? "     a" : "     e";
            // A curve can bulge outside the box of its two ends, so the control points count as
            // well. Negative k1 values are codes for other line forms, not distances.
            if (line_.k1 >= 0 && w_.exp != nullptr)
                ExtendBoxByBezier(*w_.exp, {line_.x1, line_.y1}, {line_.x2, line_.y2}, u, v);
        }
        Emit(t);
        t.clear();
    }

    void Edge() {
        Emit((line_.k1 == -4 ? "% DoubleEdge: " : "% Edge: ") + Ends(from_, to_));
        double len = 0, dir = 0;
        LineLengthAndAngle(line_, len, dir);
        Command('e', len, dir);
    }

    // The end is pulled back before anything is written, because the head's angle and the length
    // and direction for the curve come from the shortened line.
    void Arc() {
        double deg = 0, len = 0, dir = 0, margin = 0;
        PullBackLineEnd(line_, false, deg, len, dir, margin);
        Emit("% Arc: " + Ends(from_, to_));
        ArrowOperands(deg);
        Command('a', len, dir);
    }

    // Draws a head by itself on a shaft that is already written. The point lookup moves the ends
    // of line_ to the head's position, so the shaft has to be emitted first. Clearing a1 and a2
    // then makes Command choose its straight form.
    void ArrowAt(bool bezier) {
        double len = 0, dir = 0, deg = 0;
        if (bezier)
            ArrowPointOnBezier(line_, line_.arrowPos, len, dir, deg);
        else
            ArrowPointOnStraightLine(line_, line_.arrowPos, len, dir, deg);
        line_.a1 = line_.a2 = 0;
        ArrowOperands(deg);
        Command('a', 0, dir);
    }

    void DoubleArc() {
        Emit("% DoubleArc: " + Ends(from_, to_));
        double deg = 0, len = 0, dir = 0, margin = 0;
        PullBackLineEnd(line_, false, deg, len, dir, margin);
        Edge();
        // The shaft is done, so the start is moved onto the pulled-back end. The arc command then
        // has no length and adds just the head.
        line_.x1 = line_.x2;
        line_.y1 = line_.y2;
        Emit("% Arc: " + Ends(from_, to_));
        ArrowOperands(deg);
        Command('a', len, dir);
    }

    // ---- The oval form: along one axis to a rounded corner, then the other.
    void Corner(double& f, double& e, double& r) const {
        // The size of k2 is the corner's radius and its sign picks the first leg. From (0,0) to
        // (100,50), k2 = 10 puts the corner at (100,0), horizontal leg first, and k2 = -10 puts it
        // at (0,50), vertical leg first.
        r = std::fabs(line_.k2);
        if (line_.k2 > 0) {
            f = line_.x2;
            e = line_.y1;
        } else {
            f = line_.x1;
            e = line_.y2;
        }
    }

    void OvalEdge() {
        double f = 0, e = 0, r = 0;
        Corner(f, e, r);
        Emit("% Oval Edge: " + Ends(from_, to_));
        Emit(F(line_.width) + " " + line_.color + " " + line_.pattern + " " + F(r) + " " + F(f) +
             " " + F(e) + " " + F(line_.x2) + " " + F(line_.y2) + " " + F(line_.x1) + " " +
             F(line_.y1) + "    oe");
    }

    void OvalArc() {
        Emit("% OvalArc: " + Ends(from_, to_));
        const double x1 = line_.x1, y1 = line_.y1;
        // The path reaches its end along the second leg, not along the straight line between the
        // ends. For k2 > 0 that leg is vertical, so the start is put level with x2 while the end
        // is pulled back, and the head then follows the leg.
        if (line_.k2 > 0)
            line_.x1 = line_.x2;
        else
            line_.y1 = line_.y2;
        double deg = 0, len = 0, dir = 0, margin = 0;
        PullBackLineEnd(line_, false, deg, len, dir, margin);
        // OvalEdge needs the true start again, together with the shortened end.
        line_.x1 = x1;
        line_.y1 = y1;
        OvalEdge();
        line_.x1 = line_.x2;
        line_.y1 = line_.y2;
        Emit("% Arc: " + Ends(from_, to_));
        ArrowOperands(deg);
        Command('a', len, dir);
    }

    // The point at p from the end of the oval path; gives the direction of
    // travel there (radians).
    double OvalPathPoint(double p, bool withArrow) {
        double f = 0, e = 0, r = 0;
        Corner(f, e, r);
        // The path is a first leg, a quarter circle and a second leg. For (0,0) to (100,50) with
        // k2 = 10 they measure 90, 15.71 and 40, together 145.71.
        const double l1 = std::fabs(f - line_.x1) + std::fabs(e - line_.y1) - r;
        const double lq = r * Pi / 2;
        const double l2 = std::fabs(f - line_.x2) + std::fabs(e - line_.y2) - r;
        // Below 1, p is a share of the whole path; from 1 up it is a distance, both counted back
        // from the end. In the example p = 0.5 gives 72.85, which passes the last leg and the
        // corner and stops on the first leg at x = 72.85.
        const double d = p < 1 ? p * (l1 + lq + l2) : p;
        // Where the rounding meets the first leg (a) and the second leg (b): (90,0) and (100,10)
        // in the example.
        const PagePoint a{f + SignWithZero(line_.x1 - f) * r, e + SignWithZero(line_.y1 - e) * r};
        const PagePoint b{f + SignWithZero(line_.x2 - f) * r, e + SignWithZero(line_.y2 - e) * r};
        double len = 0, dir = 0, deg = 0;
        // On a straight leg, line_ is cut down to that leg and the straight-line routine finds the
        // point. The part is measured back from the leg's own end, and a leg without length gets 0
        // instead of a division by zero.
        if (d > l2 + lq || d < l2) {
            double part = 0;
            if (d > l2 + lq) {
                line_.x2 = a.x;
                line_.y2 = a.y;
                part = d - l2 - lq;
            } else {
                line_.x1 = b.x;
                line_.y1 = b.y;
                part = d;
            }
            double partLen = 0, partDir = 0;
            LineLengthAndAngle(line_, partLen, partDir);
            ArrowPointOnStraightLine(line_, partLen > 0 ? std::min(part / partLen, 1.0) : 0, len,
                                     dir, deg);
        } else {
            // On the quarter circle that touches both legs at a and b.
            const PagePoint cc{a.x + b.x - f, a.y + b.y - e};
            // Distances run back from the line's end but the angle runs forward from a, so the
            // remainder of the quarter is taken. In the example d = 50 leaves 5.71, or 0.571
            // radians at radius 10, and the point is about (95.4, 1.6).
            const double s = lq - (d - l2); // arc length from a
            const double angA = std::atan2(a.y - cc.y, a.x - cc.x);
            const double angB = std::atan2(b.y - cc.y, b.x - cc.x);
            double sweep = angB - angA;
            // atan2 jumps at 180 degrees: going from 180 to -90 looks like -270, while the corner
            // really turns by +90. Folding the sweep into half a turn keeps the point on the short
            // quarter.
            while (sweep > Pi)
                sweep -= 2 * Pi;
            while (sweep < -Pi)
                sweep += 2 * Pi;
            const double t = r > 0 ? s / r : 0;
            const double ang = angA + (sweep >= 0 ? t : -t);
            line_.x1 = line_.x2 = cc.x + r * std::cos(ang);
            line_.y1 = line_.y2 = cc.y + r * std::sin(ang);
            // Travel is at a right angle to the radius, on the side the sweep turns to. The arrow
            // angle points the opposite way, hence the added 180.
            dir = ang + (sweep >= 0 ? Pi / 2 : -Pi / 2);
            deg = NormalizeDegrees(NormalizeDegrees(dir * 180 / Pi + 180));
            len = 0;
        }
        if (withArrow) {
            line_.a1 = line_.a2 = 0;
            ArrowOperands(deg);
            Command('a', 0, dir);
        }
        return dir;
    }

    // ---- The circular form: an arc of a circle through both ends.
    struct Circle {
        double cx = 0, cy = 0, r = 0, a1 = 0, a2 = 0; // degrees in [0, 360)
    };

    // The centre lies on the perpendicular through the middle of the chord, at height h. With a
    // chord from (0,0) to (6,0) and k2 = 5, h is 4 and the centre is (3,4); k2 = -5 gives (3,-4).
    // A radius below half the chord cannot reach both ends, so it is raised to that, which gives a
    // half circle.
    Circle CircularLineGeometry() const {
        double len = 0, dir = 0;
        LineLengthAndAngle(line_, len, dir);
        Circle c;
        c.r = std::max(std::fabs(line_.k2), len / 2);
        const double s = SignWithZero(line_.k2);
        const double h = std::sqrt(std::max(0.0, c.r * c.r - len * len / 4));
        const double mx = (line_.x1 + line_.x2) / 2, my = (line_.y1 + line_.y2) / 2;
        c.cx = mx - s * h * std::sin(dir);
        c.cy = my + s * h * std::cos(dir);
        auto angle = [&](double x, double y) {
            double a = std::atan2(y - c.cy, x - c.cx) * 180 / Pi;
            // A tiny negative angle plus 360 can round to exactly 360, so the return still folds
            // that back to 0.
            if (a < 0)
                a += 360;
            return a >= 360 ? a - 360 : a;
        };
        c.a1 = angle(line_.x1, line_.y1);
        c.a2 = angle(line_.x2, line_.y2);
        // Swapping the angles selects the other part of the circle. From here on, a1 belongs to
        // the line's end and a2 to its start.
        if (line_.k1 == -3)
            std::swap(c.a1, c.a2);
        return c;
    }

    void CircularEdgeOf(const Circle& c) {
        Emit("% Circular Edge: " + Ends(from_, to_));
        Emit(F(line_.width) + " " + line_.color + " " + line_.pattern + " " + F(c.cx) + " " +
             F(c.cy) + " " + F(c.r) + " " + F(c.a1) + " " + F(c.a2) + "  ce");
        // An arc can reach beyond its ends where it crosses a multiple of 90 degrees. When it
        // passes 0 its end is raised by a full turn, so the crossings are tested there too: 300 to
        // 100 becomes 300 to 460, which contains 360 and 450 and extends the box to the right and
        // upwards.
        double a1 = c.a1, a2 = c.a2;
        if (a1 > a2)
            a2 += 360;
        auto in = [&](double a) { return a1 <= a && a <= a2; };
        if (w_.exp == nullptr)
            return;
        TExportState& e = *w_.exp;
        if (in(180) || in(540))
            e.minX = std::min(e.minX, c.cx - c.r);
        if (in(360))
            e.maxX = std::max(e.maxX, c.cx + c.r);
        if (in(270) || in(630))
            e.minY = std::min(e.minY, c.cy - c.r);
        if (in(90) || in(450))
            e.maxY = std::max(e.maxY, c.cy + c.r);
    }

    // Sets the end to the point at p (or backed off by the arrow margin);
    // gives the arrow angle in degrees.
    double CircularPathPoint(const Circle& c, double p, bool atPosition) {
        double a1 = c.a1, a2 = c.a2;
        if (a1 > a2)
            a2 += 360;
        a1 *= Pi / 180;
        a2 *= Pi / 180;
        const double arc = c.r * (a2 - a1);
        double d = 0;
        if (atPosition)
            d = p < 1 ? p * arc : p;
        else if (c.r > 0)
            d = 2 * c.r *
                std::asin(
                    std::min(1.0, LineEndMargin(line_.bw2, line_.arrowSize, false) / (2 * c.r)));
        const double rest = arc - d;
        const double t = c.r > 0 ? rest / c.r : 0;
        // For k1 = -3 the angles were swapped, so the line runs from a2 down to a1 and its
        // direction turns by -90 instead of 90.
        const double ang = line_.k1 != -3 ? a1 + t : a2 - t;
        line_.x2 = c.cx + c.r * std::cos(ang);
        line_.y2 = c.cy + c.r * std::sin(ang);
        const double turn = line_.k1 != -3 ? 90 : -90;
        double deg = ang * 180 / Pi + turn + 180;
        deg = std::fmod(deg, 360);
        if (deg < 0)
            deg += 360;
        return deg;
    }

    void CircularArc() {
        Emit("% CircularArc: " + Ends(from_, to_));
        Circle c = CircularLineGeometry();
        double deg = 0;
        // A head with a position sits on the full arc, which can be written at once. Otherwise the
        // backed-off point is found first, because the arc has to stop there.
        if (line_.arrowPos != 0) {
            CircularEdgeOf(c);
            deg = CircularPathPoint(c, line_.arrowPos, true);
        } else {
            deg = CircularPathPoint(c, 0, false);
            // The arc on the same circle up to the backed-off point.
            double endAngle = std::atan2(line_.y2 - c.cy, line_.x2 - c.cx) * 180 / Pi;
            if (endAngle < 0)
                endAngle += 360;
            if (line_.k1 == -3)
                c.a1 = endAngle;
            else
                c.a2 = endAngle;
            CircularEdgeOf(c);
        }
        // Both ends now coincide, so the command below draws a head without a shaft.
        line_.x1 = line_.x2;
        line_.y1 = line_.y2;
        line_.a1 = line_.a2 = 0;
        ArrowOperands(deg);
        Command('a', 0, 0);
    }

    void Label() {
        // The lookups below move the ends of line_, and the line itself is drawn after its label,
        // so the ends are saved here and put back at the end.
        const double x1 = line_.x1, y1 = line_.y1, x2 = line_.x2, y2 = line_.y2;
        double dir = 0, len = 0, deg = 0;
        if (line_.k1 == -1) {
            dir = OvalPathPoint(line_.lp, false);
        } else if (line_.k1 == -2 || line_.k1 == -3) {
            const Circle c = CircularLineGeometry();
            // The returned value is an arrow angle, which points against the travel. Taking off
            // 180 gives the direction the label is placed by.
            dir = (CircularPathPoint(c, line_.lp, true) - 180) * Pi / 180;
            line_.x1 = line_.x2;
            line_.y1 = line_.y2;
        } else if (line_.a1 != 0 || line_.a2 != 0) {
            ArrowPointOnBezier(line_, line_.lp, len, dir, deg);
        } else {
            ArrowPointOnStraightLine(line_, line_.lp, len, dir, deg);
        }
        const double phi = line_.lphi * Pi / 180;
        double x = line_.x1 + line_.lr * std::cos(dir + phi);
        double y = line_.y1 + line_.lr * std::sin(dir + phi);
        Take(w_.exp, x, y);
        Emit("% Label: ");
        // Below 360, la is added to the line's direction; from 360 up it is an absolute angle. On
        // a line going straight up, la = 0 gives 90 degrees, while la = 360 gives level text.
        const double angle = line_.la < 360 ? dir * 180 / Pi + line_.la : line_.la - 360;
        const double wr = angle * Pi / 180;
        const std::vector<std::string> parts = SplitLines(Braced(line_.label));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            Emit("(" + PostScriptStringText(parts[i]) + ") " + line_.lc + " " + F(angle) + " " +
                 F(x) + " " + F(y) + "    cl");
            TakeText(w_.exp, x, y, parts[i], line_.fos, wr, true);
            if (i + 1 < parts.size()) {
                // The next part moves one font size at a right angle to the text: straight down at
                // angle 0, to the right at 90 degrees.
                y -= line_.fos * std::cos(wr);
                x += line_.fos * std::sin(wr);
            }
        }
        line_.x1 = x1;
        line_.y1 = y1;
        line_.x2 = x2;
        line_.y2 = y2;
    }

    void Lines() {
        line_.font = w_.fontName;
        SetLineStyleDefaults(C(), line_);
        const net1& net = *C().net;
        if (net.l == nullptr)
            return;
        // The lines form a ring and net.l is one of its members. Starting at its successor and
        // testing after the step visits each line once, net.l last, and also works for a ring of
        // one.
        const lines* start = net.l->nextl;
        const lines* l = start;
        do {
            OneLine(*l);
            l = l->nextl;
        } while (l != start);
    }

    void OneLine(const lines& l) {
        if (l.edge ? !s_.drawEdges : !s_.drawArcs)
            return;
        // An empty relationShown lets all relations through.
        if (s_.relationShown && !s_.relationShown(l.nnum))
            return;
        std::string h1, h2;
        const std::string description = s_.lineDescription ? s_.lineDescription(l) : "";
        ParseLineDescription(C(), l, description, line_, from_, to_, h1, h2);
        SetLineHooks(C(), l, from_, to_, h1, h2, line_);
        if (!line_.label.empty())
            Label();
        // Position 0 means the head belongs at the line's end, so the shaft is shortened to meet
        // it. With another position the shaft is drawn in full and the head is added on top.
        const bool atPosition = line_.arrowPos != 0;
        const double k1 = line_.k1;
        if (k1 == -1) {
            if (l.edge)
                OvalEdge();
            else if (atPosition) {
                Emit("% OvalArc: " + Ends(from_, to_));
                OvalEdge();
                OvalPathPoint(line_.arrowPos, true);
            } else {
                OvalArc();
            }
        } else if (k1 == -2 || k1 == -3) {
            if (l.edge)
                CircularEdgeOf(CircularLineGeometry());
            else
                CircularArc();
        } else if (k1 == -4) {
            if (l.edge) {
                Edge();
            } else if (atPosition) {
                Edge();
                ArrowAt(false);
            } else {
                DoubleArc();
            }
        } else if (l.edge) {
            Edge();
        } else if (!atPosition) {
            Arc();
        } else {
            // The arc's own width and colour, the head at its position.
            const double width = line_.width;
            const std::string color = line_.color;
            // Edge writes with the edge fields, so the arc's values stand in for them while the
            // shaft is drawn. They are restored because line_ is reused for the next line.
            line_.width = line_.arcWidth;
            line_.color = line_.arcColor;
            Edge();
            line_.width = width;
            line_.color = color;
            ArrowAt(line_.a1 != 0 || line_.a2 != 0);
        }
    }

    // ---- The vertex pass.
    static bool Sized(const std::vector<std::int64_t>& p, std::size_t n) {
        // A partition whose size does not match the network is treated as absent, which keeps the
        // per-vertex indexing within bounds.
        return n > 0 && p.size() == n;
    }

    const TShapeDef* ShapeOf(vint v) const {
        return FindShapeByName(*C().shapes, (*C().vertexAttrs)[static_cast<std::size_t>(v)].shape);
    }

    void VertexShape(vint v, const std::string& kind) {
        Emit("% Vertex: " + N5(v));
        // These three shapes are left out when either size is 0, and just the comment line
        // remains. Other kinds are still written.
        if ((w_.xsize == 0 || w_.ysize == 0) &&
            (kind == "box" || kind == "diamond" || kind == "tria"))
            return;
        Emit("/" + kind + " " + F(w_.xsize) + " " + F(w_.ysize) + " " + F(w_.phi * 180 / Pi) + " " +
             F(w_.cx) + " " + F(w_.cy) + " fa");
    }

    void VertexLabel(vint v, std::size_t n) {
        const std::size_t i = static_cast<std::size_t>(v - 1);
        // Font size cluster 0 suppresses the whole text, vector values included.
        if (Sized(s_.vertex.fontSizeClusters, n) && s_.vertex.fontSizeClusters[i] == 0)
            return;
        std::string text;
        const VertexLabelSources& ls = s_.labels;
        // Two matching vectors with 2 decimals give a prefix such as "[1.50,2.00] " before the
        // label. A second vector of the wrong size is left out.
        if (ls.vectorValues && ls.vector1.size() == n) {
            text = "[" + RealToString(ls.vector1[i], 0, ls.decimals);
            if (ls.vector2.size() == n)
                text += "," + RealToString(ls.vector2[i], 0, ls.decimals);
            text += "] ";
        }
        if (ls.vertexLabelMode == 1) {
            const std::string& label =
                v < static_cast<vint>(s_.vertexLabels.size()) ? s_.vertexLabels[i + 1] : "";
            // The limits count characters from 1 and include both ends: 2 to 4 of "Vertex" gives
            // "ert". Reversed limits add nothing.
            if (ls.subLabelStart >= 1 && ls.subLabelStop >= ls.subLabelStart)
                text += Braced(std::string(
                    Utf8Mid(label, static_cast<std::size_t>(ls.subLabelStart - 1),
                            static_cast<std::size_t>(ls.subLabelStop - ls.subLabelStart + 1))));
        } else if (ls.vertexLabelMode == 2) {
            text += IntToString(v);
        }
        if (text.empty())
            return;
        const double lphi = w_.lphi * Pi / 180;
        double x = w_.cx + w_.lr * std::cos(lphi);
        double y = w_.cy + w_.lr * std::sin(lphi);
        Emit("% Label: " + N5(v));
        const std::vector<std::string> parts = SplitLines(text);
        const std::string colour = ColorNameToEpsColor(w_.lc, s_.vertex.rgbColors);
        const double la = w_.la * Pi / 180;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            Emit("(" + PostScriptStringText(parts[k]) + ") " + colour + " " + F(w_.la) + " " +
                 F(x) + " " + F(y) + (w_.lr != 0 ? "     l" : "    cl"));
            TakeText(w_.exp, x, y, parts[k], w_.fos, la, w_.lr == 0);
            if (k + 1 < parts.size()) {
                y -= w_.fos * std::cos(la);
                x += w_.fos * std::sin(la);
            }
        }
    }

    void ClusterMark(vint v, std::size_t n, const std::string& kind) {
        if (!(s_.clustersOfSecond || s_.symbolsOfSecond) || !Sized(s_.second, n))
            return;
        const std::size_t i = static_cast<std::size_t>(v - 1);
        std::string markColor;
        // The mark's colour comes from the third partition if that is asked for and fits, else it
        // is White on a fill in one of these slots, else the label colour. The double modulo keeps
        // negative clusters in range: -3 gives 37.
        static const int darkSlots[] = {4, 8, 9, 12, 13, 14, 18, 33, 35, 37, 39};
        if (s_.thirdForSymbolColor && Sized(s_.third, n)) {
            markColor = std::string(ClusterColor(s_.third[i], s_.vertex.symbolsOrder).s);
        } else if (s_.usePartition && Sized(s_.first, n) &&
                   std::find(
                       std::begin(darkSlots), std::end(darkSlots),
                       s_.vertexOrder[static_cast<std::size_t>(((s_.first[i] % 40) + 40) % 40)]) !=
                       std::end(darkSlots)) {
            markColor = "White";
        } else {
            markColor = w_.lc;
        }
        w_.markColor = markColor;
        const double f = kind == "tria"                         ? 0.3
                         : kind == "man" || kind == "woman"     ? 1
                         : kind == "house" || kind == "diamond" ? 0.6
                                                                : 0.9;
        // A negative symbolSize is a fixed size, so -12 gives 12. Otherwise the mark scales with
        // the smaller side of the shape: a box of 10 by 20 with symbolSize 0.5 gives 0.9 * 10 *
        // 1.8 * 0.5 = 8.1.
        const double size = s_.symbolSize < 0
                                ? std::fabs(s_.symbolSize)
                                : f * std::min(w_.xsize, w_.ysize) * 1.8 * s_.symbolSize;
        // Written as a negation so that NaN is rejected along with zero.
        if (!(size > 0))
            return;
        // The font is set again only when the size differs from the one held in the writer state.
        if (size != w_.fos) {
            w_.fos = size;
            Emit("/fos  " + F(size) + "  def ");
            Emit("/" + PostScriptNameText(w_.fontName) + " fos  selectfont");
        }
        const std::int64_t cluster = s_.second[i];
        std::string text;
        if (s_.clustersOfSecond || s_.symbolChars.empty()) {
            text = IntToString(cluster);
        } else {
            const std::int64_t k = static_cast<std::int64_t>(s_.symbolChars.size());
            // Clusters beyond the character list wrap around, negative ones too: with three
            // characters, cluster -1 takes the last.
            const char ch = s_.symbolChars[static_cast<std::size_t>(((cluster % k) + k) % k)];
            text = static_cast<unsigned char>(ch) > 127 ? IntToString(cluster)
                                                        : EncodeXmlRefs(std::string(1, ch));
        }
        Emit("(" + PostScriptStringText(text) + ") " +
             ColorNameToEpsColor(markColor, s_.vertex.rgbColors) + " " + F(w_.phi * 180 / Pi) +
             " " + F(w_.cx) + " " + F(w_.cy) + " cl");
    }

    void Vertices() {
        const std::vector<TVertexDrawAttr>& attrs = *C().vertexAttrs;
        // Vertex numbers start at 1 and slot 0 holds no vertex, so n is one less than the size.
        const std::size_t n = attrs.empty() ? 0 : attrs.size() - 1;
        const bool labels = s_.labels.vertexLabelMode == 1 || s_.labels.vertexLabelMode == 2 ||
                            s_.clustersOfSecond || s_.labels.vectorValues || s_.symbolsOfSecond;
        for (std::size_t v = 1; v <= n; ++v) {
            // A vertex without a layout entry is placed at (0.5, 0.5).
            const auto [lx, ly] = v < s_.layout.size() ? s_.layout[v] : std::pair{0.5, 0.5};
            // Must come before the shape, label and mark, which read the position, sizes and
            // colours from w_.
            PrepareVertexDrawing(w_, attrs, static_cast<std::int64_t>(v), lx, ly, s_.vertex);
            const TShapeDef* shape = ShapeOf(static_cast<vint>(v));
            const std::string kind = shape != nullptr ? shape->kindWord : "ellipse";
            VertexShape(static_cast<vint>(v), kind);
            if (!labels)
                continue;
            // The restriction to cluster members applies to labels, not to marks, and is ignored
            // when the member list does not have n entries.
            if (!s_.markClusterOnly || s_.clusterMembers.size() != n || s_.clusterMembers[v - 1])
                VertexLabel(static_cast<vint>(v), n);
            ClusterMark(static_cast<vint>(v), n, kind);
        }
    }
};

} // namespace

void WriteEpsBody(TWriterState& w, const EpsBodySources& src) {
    BodyWriter(w, src).Run();
}

} // namespace vanzo
