// The hand-work of the Draw window: dragging vertices and clusters, the
// rubber-band zoom, clicks that open the editor or a web address or change
// cluster numbers, the rotation keys, the scroll bars and Spin.
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/numeric/geometry.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "draw/draw_window.h"
#include "export/palette.h"
#include "layout/layout_transforms.h"
#include "objects/object_edit_commands.h"
#include "platform/dialogs.h"
#include "platform/utf8.h"

#include <cmath>

namespace vanzo {

namespace {

// Rounds to a whole number in the current rounding mode; by default halves go to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
double Round(double x) {
    return std::nearbyint(x);
}

const char* RefreshNote = "Options/Layout/Redraw/Rendering Refresh Period";

// The web address after "URL" in a description: opened only when it is an
// http or https address without quotes or blanks.
bool SafeAddress(const std::string& a) {
    if (!(a.starts_with("http://") || a.starts_with("https://")))
        return false;
    return a.find_first_of("\"' \t\r\n") == std::string::npos;
}

} // namespace

// Decides what the press has grasped and leaves it in GraspState for FormMouseMove and
// FormMouseUp: a vertex number from 1 up, a negated cluster number, or one of the markers
// GraspNone and GraspRectangle.
void TForm8::FormMouseDown(MouseButton button, ShiftState, int x, int y) {
    net1* net = Network();
    if (net == nullptr)
        return;
    // Only the first button pressed starts an action. Further presses just raise the depth, which
    // makes FormMouseMove idle until a single button is left, and FormMouseUp acts when the depth
    // is back at 0.
    if (MouseButtonDepth++ != 0)
        return;
    if (Options.FishEyeMode != FishEyeKind::Off) {
        FishEyeMousePress(x, y);
        return;
    }
    const clu1* part = s_.CurrentPartition;
    // The partition is indexed by vertex number below, so it counts as shown only when its
    // dimension equals the network's.
    const bool shown = PartitionShown && part != nullptr && part->dimen == net->dimen;
    if (button == MouseButton::Right) {
        // Both the zoom and the visible area are kept from the moment of the press: the first is
        // restored or stacked on release, the second converts the band's corners to the plane.
        SavedZoom = ZoomWindow;
        SavedShown = Shown();
        Band = ZoomRect{static_cast<double>(x), static_cast<double>(x), static_cast<double>(y),
                        static_cast<double>(y)};
        GraspState = GraspRectangle;
        return;
    }
    if (button == MouseButton::Middle) {
        if (shown) {
            vint v = 0;
            // A middle press beside every vertex leaves 0, which ClusterChangeAt takes as a change
            // to all vertices in the zoom window.
            GraspState = FindVertexAt(x, y, v) ? v : 0;
        }
        return;
    }
    if (Options.RestoreAfterMoving) {
        // One element more than there are vertices, because vertices are numbered from 1 and
        // element 0 stays unused.
        SavedX.assign(static_cast<std::size_t>(net->dimen) + 1, 0);
        SavedY.assign(static_cast<std::size_t>(net->dimen) + 1, 0);
        for (vint v = 1; v <= net->dimen; ++v) {
            SavedX[static_cast<std::size_t>(v)] = net->vd[static_cast<std::size_t>(v)]->x;
            SavedY[static_cast<std::size_t>(v)] = net->vd[static_cast<std::size_t>(v)]->y;
        }
    }
    BuildClusterMarks();
    vint v = 0;
    if (FindVertexAt(x, y, v)) {
        GraspState = v;
        const datav& d = *net->vd[static_cast<std::size_t>(v)];
        // The distance from pointer to vertex centre is kept so that the vertex doesn't jump to
        // the pointer. With the vertex drawn at 103 and the press at 100, the offset is 3, and a
        // pointer at 150 puts the vertex at 153.
        GraspOffset = {WorldToScreenX(d.x) - x, WorldToScreenY(d.y) - y};
        return;
    }
    GraspState = GraspNone;
    if (!shown)
        return;
    // No vertex was hit, so the vertex nearest on the screen names the cluster to drag. Squared
    // distances are enough for comparing, and the strict test lets the lowest vertex number win a
    // tie.
    double best = 999999999999999.9;
    vint nearest = 0;
    for (vint i = 1; i <= net->dimen; ++i) {
        const datav& d = *net->vd[static_cast<std::size_t>(i)];
        const double dx = WorldToScreenX(d.x) - x, dy = WorldToScreenY(d.y) - y;
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = i;
        }
    }
    // The sign tells a cluster from a vertex: cluster 3 is held as -3, while cluster 0 is held as
    // 0 and still falls outside the vertex range that starts at 1.
    GraspState = -static_cast<std::int64_t>(part->p[static_cast<std::size_t>(nearest)]);
    LastMousePoint = {x, y};
}

// Carries out the drag that FormMouseDown set up: a vertex follows the pointer directly, a cluster
// is shifted by the pointer's movement since the last call, and a right drag only stretches the
// band.
void TForm8::FormMouseMove(bool leftHeld, bool rightHeld, ShiftState, int x, int y) {
    net1* net = Network();
    if (net == nullptr || MouseButtonDepth > 1)
        return;
    if (Options.FishEyeMode != FishEyeKind::Off) {
        FishEyeMouseMove(x, y);
        return;
    }
    if (Options.LabelsAsTooltips)
        SetTooltip(x, y);
    // Outside the client area nothing moves and LastMousePoint stays as it was, so a cluster drag
    // makes up the whole distance when the pointer comes back in.
    const bool inside = 0 < x && x < ClientWidth() && 0 < y && y < ClientHeight();
    if (leftHeld && GraspState != GraspNone && GraspState != GraspRectangle && inside) {
        if (GraspState >= 1) {
            const vint v = static_cast<vint>(GraspState);
            datav& d = *net->vd[static_cast<std::size_t>(v)];
            const double px = ScreenToWorldX(x + GraspOffset.x),
                         py = ScreenToWorldY(y + GraspOffset.y);
            double dx = 0, dy = 0;
            if (!Options.FixX && !Options.FixY && !Options.FixRadius) {
                dx = px - d.x;
                dy = py - d.y;
            } else if (!Options.FixX && !Options.FixY) {
                // The vertex keeps its distance from the centre (0.5, 0.5) and takes only the
                // pointer's direction. A vertex at (0.5, 0.2) has r = 0.3; with the pointer at
                // (0.9, 0.5) the angle is 0 and it lands on (0.8, 0.5). The y terms are reversed
                // because y grows downwards on the plane while the angle is measured upwards.
                const double r = std::sqrt((d.x - 0.5) * (d.x - 0.5) + (d.y - 0.5) * (d.y - 0.5));
                const double a = AngleOf(0.5 - py, px - 0.5);
                dx = 0.5 + r * std::cos(a) - d.x;
                dy = 0.5 - r * std::sin(a) - d.y;
            } else if (Options.FixY && !Options.FixX) {
                dx = px - d.x;
            } else if (Options.FixX && !Options.FixY) {
                dy = py - d.y;
            }
            // With both x and y fixed the shift stays zero and the vertex isn't touched.
            if (dx != 0 || dy != 0)
                MoveVertexBy(v, dx, dy);
        } else if (PartitionShown) {
            const clu1& part = *s_.CurrentPartition;
            const std::int64_t g = -GraspState;
            // Subtracting two converted points gives the pointer's movement in plane units,
            // whatever the current zoom.
            const double Dx = ScreenToWorldX(x) - ScreenToWorldX(LastMousePoint.x);
            const double Dy = ScreenToWorldY(y) - ScreenToWorldY(LastMousePoint.y);
            // The angles of the pointer about the centre now and at the previous point; their
            // difference is the turn given to each member when the radius is fixed.
            const double a1 = AngleOf(0.5 - ScreenToWorldY(y), ScreenToWorldX(x) - 0.5);
            const double a0 = AngleOf(0.5 - ScreenToWorldY(LastMousePoint.y),
                                      ScreenToWorldX(LastMousePoint.x) - 0.5);
            for (vint v = 1; v <= net->dimen; ++v) {
                const std::int64_t c = part.p[static_cast<std::size_t>(v)];
                // With cluster 3 grasped, ClosestOnly moves cluster 3, ClosestAndHigher moves 3
                // and above, and the remaining choice moves 3 and below. FormMouseUp repeats this
                // test for snapping, so the two must agree.
                const bool member = Options.Grasp == GraspedClasses::ClosestOnly        ? c == g
                                    : Options.Grasp == GraspedClasses::ClosestAndHigher ? c >= g
                                                                                        : c <= g;
                if (!member)
                    continue;
                datav& d = *net->vd[static_cast<std::size_t>(v)];
                double dx = 0, dy = 0;
                // Here the fixed radius is tested before the fixed axes, whereas a single vertex
                // follows a fixed axis first.
                if (Options.FixRadius) {
                    const double m = AngleOf(0.5 - d.y, d.x - 0.5);
                    const double r =
                        std::sqrt((d.x - 0.5) * (d.x - 0.5) + (d.y - 0.5) * (d.y - 0.5));
                    // Each member keeps its own radius and its own angle m, and only the common
                    // turn a1 - a0 is added, so the cluster rotates as a whole.
                    dx = 0.5 + r * std::cos(m + a1 - a0) - d.x;
                    dy = 0.5 - r * std::sin(m + a1 - a0) - d.y;
                } else if (!Options.FixX && !Options.FixY) {
                    dx = Dx;
                    dy = Dy;
                } else if (Options.FixY && !Options.FixX) {
                    dx = Dx;
                } else if (Options.FixX && !Options.FixY) {
                    dy = Dy;
                }
                MoveVertexBy(v, dx, dy);
            }
            // Moved on only after the loop, since all members need the same starting point; the
            // next call then measures just the new movement.
            LastMousePoint = {x, y};
        }
        if (Options.RedrawDuringMoving)
            RedrawNetwork(Options.MarkVerticesUsing, false);
        return;
    }
    if (rightHeld && inside && GraspState == GraspRectangle) {
        // The far corner may lie left of or above the starting one; FormMouseUp puts the corners
        // in order.
        Band.xmax = x;
        Band.ymax = y;
        Changed();
    }
}

// Moves a point to the nearest place on the Move grid. Two negative steps mean circles, positive
// steps mean a rectangular grid, and a step of 0 leaves that coordinate alone.
void TForm8::SnapToGrid(double& x, double& y) const {
    const double gx = MoveGridX, gy = MoveGridY;
    if (gx < 0 && gy < 0) {
        const double r = std::sqrt((x - 0.5) * (x - 0.5) + (y - 0.5) * (y - 0.5));
        const double a = AngleOf(y - 0.5, x - 0.5);
        // The step's negative sign cancels out: r = 0.23 with gx = -0.1 gives -2.3, rounded to -2,
        // and so 0.2. The cap of 0.5 keeps the point on the largest circle that fits the unit
        // square.
        const double r2 = std::min(0.5, std::fabs(Round(r / gx) * gx));
        // The second step is an angle in radians: a = 0.6 with gy = -0.25 rounds to -2 steps and
        // gives 0.5.
        const double a2 = Round(a / gy) * gy;
        x = r2 * std::cos(a2) + 0.5;
        y = r2 * std::sin(a2) + 0.5;
        return;
    }
    // The result stays one step away from the edges. With gx = 0.1, 0.27 becomes 0.3, while 0.02
    // rounds to 0 and is lifted to 0.1.
    if (gx > 0)
        x = std::min(1 - gx, std::max(gx, Round(x / gx) * gx));
    if (gy > 0)
        y = std::min(1 - gy, std::max(gy, Round(y / gy) * gy));
}

// Raises cluster numbers by one, or lowers them with Alt, for the grasped vertex or for all
// vertices in the zoom window. It uses the network and partition unchecked, so the caller must
// first have found the partition shown and matching.
void TForm8::ClusterChangeAt(bool alt) {
    net1& net = *s_.CurrentNetwork;
    clu1& part = *s_.CurrentPartition;
    // Each change is the partition editor's edit of one value, logged as
    // the line a replay runs; lowering a 0 still logs it.
    auto change = [&](vint v) {
        const vint old = part.p[static_cast<std::size_t>(v)];
        // Cluster 4 becomes 5, or 3 with Alt; 0 is the floor.
        const vint value = alt ? (old > 0 ? old - 1 : old) : old + 1;
        const double put[] = {static_cast<double>(v), static_cast<double>(value)};
        RunEditFromWindow(s_, PutPartitionCommand,
                          PutLine(PutPartitionCode, part.oznaka_tabele, v, IntToString(value)),
                          put);
    };
    if (GraspState >= 1) {
        change(static_cast<vint>(GraspState));
        RedrawNetwork(Options.MarkVerticesUsing, false);
        return;
    }
    // Reached with GraspState at 0 or below, which names no vertex. Vertices exactly on the
    // window's border are included.
    for (vint v = 1; v <= net.dimen; ++v) {
        const datav& d = *net.vd[static_cast<std::size_t>(v)];
        if (ZoomWindow.xmin <= d.x && d.x <= ZoomWindow.xmax && ZoomWindow.ymin <= d.y &&
            d.y <= ZoomWindow.ymax)
            change(v);
    }
    RedrawNetwork(Options.MarkVerticesUsing, false);
}

// Finishes what FormMouseDown began, once the last button is up: a band zooms or counts as a
// click, a middle or modified left release changes clusters, and a plain left release ends a drag.
void TForm8::FormMouseUp(MouseButton button, ShiftState shift, int x, int y) {
    net1* net = Network();
    if (net == nullptr)
        return;
    if (MouseButtonDepth > 0)
        --MouseButtonDepth;
    // While another button is still down the grasp is kept, so the release of the last one decides
    // what happens.
    if (MouseButtonDepth != 0 || GraspState == GraspNone) {
        if (MouseButtonDepth == 0)
            GraspState = GraspNone;
        return;
    }
    const clu1* part = s_.CurrentPartition;
    const bool shown = PartitionShown && part != nullptr && part->dimen == net->dimen;
    if (button == MouseButton::Right && GraspState == GraspRectangle) {
        GraspState = GraspNone;
        Band.xmax = x;
        Band.ymax = y;
        // The corners become fractions of the window: in a window 800 wide, a band from 200 to 600
        // gives 0.25 and 0.75. If the window showed 0.2 to 0.6 of the plane, the new zoom runs
        // from 0.3 to 0.5.
        double x0 = Band.xmin / ClientWidth(), x1 = Band.xmax / ClientWidth();
        double y0 = Band.ymin / ClientHeight(), y1 = Band.ymax / ClientHeight();
        if (x0 > x1)
            std::swap(x0, x1);
        if (y0 > y1)
            std::swap(y0, y1);
        // The band's corners on the plane as the window showed it.
        const ZoomRect& W = SavedShown;
        ZoomRect z{W.xmin + x0 * (W.xmax - W.xmin), W.xmin + x1 * (W.xmax - W.xmin),
                   W.ymin + y0 * (W.ymax - W.ymin), W.ymin + y1 * (W.ymax - W.ymin)};
        Changed();
        // A band under 0.005 of the plane in either direction is taken as a click. With the whole
        // unit square shown 800 pixels wide, that is less than 4 pixels.
        if (std::fabs(z.xmax - z.xmin) < 0.005 || std::fabs(z.ymax - z.ymin) < 0.005) {
            ZoomWindow = SavedZoom;
            s_.FromDrawWindowFlag = true;
            vint v = 0;
            bool found = false;
            // The search stops at the first hit, so among overlapping vertices the lowest number
            // is chosen.
            for (vint i = 1; i <= net->dimen && !found; ++i) {
                const datav& d = *net->vd[static_cast<std::size_t>(i)];
                if (std::fabs(WorldToScreenX(d.x) - x) < VertexSize(i, false) &&
                    std::fabs(WorldToScreenY(d.y) - y) < VertexSize(i, true)) {
                    v = i;
                    found = true;
                }
            }
            if (!found)
                return;
            // Exactly one modifier key asks for the address in the vertex's description; every
            // other click on a vertex goes to the line editor.
            if (shift.OnlyShift() || shift.OnlyAlt() || shift.OnlyCtrl()) {
                const datav& d = *net->vd[static_cast<std::size_t>(v)];
                const std::string desc = d.opis ? *d.opis : std::string();
                const std::size_t at = desc.find("URL");
                if (at == std::string::npos || !OpenAddress)
                    return;
                // The address is the item after the word that holds "URL".
                std::size_t p = at + 1;
                ReadWord(desc, p);
                const std::string address = ReadQuotedTokenWild(desc, p);
                if (SafeAddress(address))
                    OpenAddress(address);
                else
                    ShowWarning(
                        s_, "Only http and https addresses without quotes or blanks are opened.");
                return;
            }
            if (ShowVertexLinesEditor)
                ShowVertexLinesEditor(v);
            return;
        }
        ZoomWindow = z;
        ApplyRealProportions();
        RedrawNetwork(Options.MarkVerticesUsing, true);
        // The position is the share of the free travel, from 0 to 10000, that lies before the
        // window: a zoom from 0.25 to 0.75 leaves 0.5 free and gives 5000. ScrollBar1Scroll
        // inverts the same formula.
        ScrollBar1.Position = static_cast<int>(Round(z.xmin * 10000 / (1 - (z.xmax - z.xmin))));
        ScrollBar2.Position = static_cast<int>(Round(z.ymin * 10000 / (1 - (z.ymax - z.ymin))));
        // The zoom from before the press goes on the stack, which is where ZoomOut1Click returns
        // to.
        ZoomStack.push_back(SavedZoom);
        ZoomOut1.Visible = true;
        Changed();
        return;
    }
    if (button == MouseButton::Middle ||
        (button == MouseButton::Left && (shift.OnlyShift() || shift.OnlyAlt()))) {
        if (shown && GraspState != GraspRectangle)
            ClusterChangeAt(shift.OnlyAlt());
        GraspState = GraspNone;
        return;
    }
    if (button == MouseButton::Left && GraspState != GraspRectangle) {
        if (GraspState >= 1) {
            const vint v = static_cast<vint>(GraspState);
            datav& d = *net->vd[static_cast<std::size_t>(v)];
            // The snap works on copies so that the vertex still moves through MoveVertexBy, as it
            // does during the drag.
            double nx = d.x, ny = d.y;
            SnapToGrid(nx, ny);
            if (MoveGridX != 0 || MoveGridY != 0)
                MoveVertexBy(v, nx - d.x, ny - d.y);
        } else if (shown && (MoveGridX != 0 || MoveGridY != 0)) {
            const std::int64_t g = -GraspState;
            for (vint v = 1; v <= net->dimen; ++v) {
                const std::int64_t c = part->p[static_cast<std::size_t>(v)];
                const bool member = Options.Grasp == GraspedClasses::ClosestOnly        ? c == g
                                    : Options.Grasp == GraspedClasses::ClosestAndHigher ? c >= g
                                                                                        : c <= g;
                if (member) {
                    datav& d = *net->vd[static_cast<std::size_t>(v)];
                    // Each member snaps by itself and is written in place, so distances within the
                    // cluster can change.
                    SnapToGrid(d.x, d.y);
                }
            }
        }
        // Runs after snapping and before the redraw, so the picture shows the old coordinates
        // again. The size test skips the restore when nothing was saved or the saved arrays don't
        // fit this network.
        if (Options.RestoreAfterMoving &&
            SavedX.size() == static_cast<std::size_t>(net->dimen) + 1) {
            for (vint v = 1; v <= net->dimen; ++v) {
                net->vd[static_cast<std::size_t>(v)]->x = SavedX[static_cast<std::size_t>(v)];
                net->vd[static_cast<std::size_t>(v)]->y = SavedY[static_cast<std::size_t>(v)];
            }
            SavedX.clear();
            SavedY.clear();
        }
        if (Options.RedrawAfterMoving)
            RedrawNetwork(Options.MarkVerticesUsing, false);
        FreeClusterMarks();
    }
    GraspState = GraspNone;
}

// Goes back one zoom step. The stacked zoom is restored as it was if it encloses the current one;
// after scrolling it may not, and then the current window grows to the stacked size around its own
// centre.
void TForm8::ZoomOut1Click() {
    if (ZoomStack.empty())
        return;
    const ZoomRect e = ZoomStack.back();
    ZoomStack.pop_back();
    ZoomRect& z = ZoomWindow;
    if (e.xmin <= z.xmin && e.ymin <= z.ymin && z.xmax <= e.xmax && z.ymax <= e.ymax) {
        z = e;
    } else {
        // Half the difference in width is added on each side. From 0.5 to 0.7 with a stacked zoom
        // of 0.2 to 0.6, cx is 0.1 and the result is 0.4 to 0.8, cut off at the edges of the unit
        // square.
        const double cx = ((e.xmax - e.xmin) - (z.xmax - z.xmin)) / 2;
        const double cy = ((e.ymax - e.ymin) - (z.ymax - z.ymin)) / 2;
        z.xmin = std::max(z.xmin - cx, 0.0);
        z.xmax = std::min(z.xmax + cx, 1.0);
        z.ymin = std::max(z.ymin - cy, 0.0);
        z.ymax = std::min(z.ymax + cy, 1.0);
    }
    ZoomOut1.Visible = !ZoomStack.empty();
    ApplyRealProportions();
    RedrawNetwork(Options.MarkVerticesUsing, true);
}

// The bar has two uses: with the whole layout shown it turns the layout about the y axis, and in a
// zoom it slides the window sideways without changing its width.
void TForm8::ScrollBar1Scroll(int code) {
    if (RefreshesWhileDrawing()) {
        DialogsOf(s_).ShowMessage(std::string("ScrollBars can be used only if\n") + RefreshNote +
                                  "\nis set to: \"without Refreshes\"");
        return;
    }
    if (ZoomWindow.IsUnitSquare()) {
        ScrollBar1.Width = 41;
        // Only codes -1 and 1 turn the layout, in opposite directions; any other code gives a turn
        // of 0 degrees.
        const double step = code == -1 ? SpinStep() : code == 1 ? -SpinStep() : 0;
        RotateLayout3D(0, 1, 0, step);
        RedrawNetwork(Options.MarkVerticesUsing, false);
        return;
    }
    ScrollBar1.Width = 97;
    const double w = ZoomWindow.xmax - ZoomWindow.xmin;
    // Position 5000 with a window 0.5 wide gives (1 - 0.5) * 0.5 = 0.25, so the window runs from
    // 0.25 to 0.75 and can't leave the unit square at positions 0 to 10000.
    ZoomWindow.xmin = (1 - w) * ScrollBar1.Position / 10000.0;
    ZoomWindow.xmax = ZoomWindow.xmin + w;
    RedrawNetwork(Options.MarkVerticesUsing, false);
}

// The vertical counterpart of ScrollBar1Scroll: it turns about the x axis, with the signs of the
// step swapped, or slides the window up and down.
void TForm8::ScrollBar2Scroll(int code) {
    if (RefreshesWhileDrawing()) {
        DialogsOf(s_).ShowMessage(std::string("ScrollBars can be used only if\n") + RefreshNote +
                                  "\nis set to: \"without Refreshes\"");
        return;
    }
    if (ZoomWindow.IsUnitSquare()) {
        ScrollBar2.Height = 41;
        const double step = code == -1 ? -SpinStep() : code == 1 ? SpinStep() : 0;
        RotateLayout3D(1, 0, 0, step);
        RedrawNetwork(Options.MarkVerticesUsing, true);
        return;
    }
    ScrollBar2.Height = 97;
    const double h = ZoomWindow.ymax - ZoomWindow.ymin;
    ZoomWindow.ymin = (1 - h) * ScrollBar2.Position / 10000.0;
    ZoomWindow.ymax = ZoomWindow.ymin + h;
    RedrawNetwork(Options.MarkVerticesUsing, true);
}

// Turns the layout by one spin step about x, y, z or, for s, the remembered spin normal; other
// keys are ignored before any message can appear.
void TForm8::FormKeyPress(char key) {
    int axis = -1;
    bool capital = false;
    switch (key) {
    case 'x':
    case 'X':
        axis = 0;
        break;
    case 'y':
    case 'Y':
        axis = 1;
        break;
    case 'z':
    case 'Z':
        axis = 2;
        break;
    case 's':
    case 'S':
        axis = 3;
        break;
    default:
        return;
    }
    capital = key >= 'A' && key <= 'Z';
    if (RefreshesWhileDrawing()) {
        DialogsOf(s_).ShowMessage(std::string("Pressing key \"") + key +
                                  "\" rotates layout only if\n" + RefreshNote +
                                  "\nis set to: \"without Refreshes\"");
        return;
    }
    if (Network() == nullptr)
        return;
    std::array<double, 3> a{0, 0, 0};
    if (axis < 3)
        a[static_cast<std::size_t>(axis)] = 1;
    else
        a = Remembered.SpinNormal;
    // A capital letter negates the axis, which turns the same angle the other way: X turns about
    // (-1, 0, 0).
    const double sign = capital ? -1 : 1;
    RotateLayout3D(sign * a[0], sign * a[1], sign * a[2], SpinStep());
    RedrawNetwork(Options.MarkVerticesUsing, false);
}

void TForm8::RotateLayout3D(double a, double b, double c, double degrees) {
    RotateLayout3DAbout(s_, a, b, c, degrees);
}

// Turns the layout by the total angle in steps about the remembered normal, then logs the command.
// The direction comes from the sign of the total alone; the sign of the step is dropped.
void TForm8::SpinLayout3D(std::int64_t total, double step) {
    net1* net = LaidOutNetwork(s_);
    if (net == nullptr)
        return;
    if (step == 0) {
        ShowWarning(s_, "Step in degrees must not be 0.");
        return;
    }
    const std::array<double, 3>& axis = Remembered.SpinNormal;
    const double signedStep = total < 0 ? -std::fabs(step) : std::fabs(step);
    // A total of -100 with step 30 gives 3 whole steps of -30, and the remaining third of a step
    // turns the last -10.
    const double ratio = static_cast<double>(std::llabs(total)) / std::fabs(step);
    const auto steps = static_cast<std::int64_t>(std::trunc(ratio));
    auto turn = [&](double deg) {
        RotateLayout3D(axis[0], axis[1], axis[2], deg);
        if (!s_.DrawWindowOff)
            RedrawNetwork(Options.MarkVerticesUsing, false);
    };
    for (std::int64_t i = 0; i < steps; ++i)
        turn(signedStep);
    // A total that divides evenly leaves a rest of 0 and still makes this last turn and redraw. A
    // total of 0 turns nothing but is logged.
    if (total != 0) {
        const double rest = (ratio - static_cast<double>(steps)) * signedStep;
        turn(rest);
    }
    // The total keeps its sign and the step is written as a magnitude, matching how the direction
    // is chosen above.
    AppendLogLine(s_, Rot3dECode.Head(IntToString(net->oznaka_tabele)) +
                          RealToString(axis[0], 0, 3) + " " + RealToString(axis[1], 0, 3) + " " +
                          RealToString(axis[2], 0, 3) + " " + IntToString(total) + " " +
                          RealToString(std::fabs(step), 0, 3));
}

// Builds the hint for the vertex under the pointer from its number or label and its vector values.
// The hint is switched off first, so it stays off when no vertex is hit.
void TForm8::SetTooltip(int x, int y) {
    VertexHintOn = false;
    vint v = 0;
    if (!FindVertexAt(x, y, v))
        return;
    const net1& net = *s_.CurrentNetwork;
    const datav& d = *net.vd[static_cast<std::size_t>(v)];
    std::string label;
    if (Options.MarkVerticesUsing == MarkMode::Numbers) {
        label = IntToString(v);
    } else if (Options.MarkVerticesUsing == MarkMode::Labels && LabelStart >= 1 &&
               LabelStop >= LabelStart) {
        // LabelStart and LabelStop count from 1 and both ends are included: 2 to 4 skips one
        // character and takes three.
        const std::string part(Utf8Mid(d.id, static_cast<std::size_t>(LabelStart - 1),
                                       static_cast<std::size_t>(LabelStop - LabelStart + 1)));
        for (std::size_t i = 0; i < part.size(); ++i) {
            // A backslash followed by n in the label becomes a real line break, and the extra step
            // of i passes over the n.
            if (part[i] == '\\' && i + 1 < part.size() && part[i + 1] == 'n') {
                label += '\n';
                ++i;
            } else {
                label += part[i];
            }
        }
    }
    std::string vector;
    const vec* first = s_.CurrentVector;
    // The second vector is added only beside a matching first one, giving "[a,b] " with both and
    // "[a] " with one.
    if (Options.MarkVectorValues && first != nullptr && first->dimen == net.dimen) {
        vector = "[" + RealToString(first->p[static_cast<std::size_t>(v)], 0, DecimalPlaces);
        if (SecondVector != nullptr && SecondVector->dimen == net.dimen)
            vector +=
                "," + RealToString(SecondVector->p[static_cast<std::size_t>(v)], 0, DecimalPlaces);
        vector += "] ";
    }
    // Values go on their own line above the label, and the line break is left out when either part
    // is empty.
    VertexHint = vector.empty() ? label : label.empty() ? vector : vector + "\n" + label;
    VertexHintOn = true;
    Changed();
}

} // namespace vanzo
