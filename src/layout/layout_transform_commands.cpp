/*
 * Adapts the layout transforms to commands: each function hands over the run's session, with the
 * zoom rectangle where the transform takes one, and turns the outcome into true, or a warning and
 * false. Resize and translate answer with an axis number, which picks the refusal text, while
 * rotation answers true or false. The fish-eye lenses write no log line of their own, so theirs is
 * added here after the move.
 */
#include "layout/layout_transform_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/zoom_rect.h"
#include "core/text/number_text.h"
#include "layout/layout_transforms.h"
#include "layout/layout_window.h"

#include <string>

namespace vanzo {

namespace {

// The window's zoom; the whole layout without the window.
ZoomRect Zoom(const CommandRun& r) {
    return r.layoutWindow != nullptr ? r.layoutWindow->LayoutZoom() : ZoomRect{};
}

// A refused axis (1 x, 2 y, 3 z) shows its field's text.
bool Refused(CommandRun& r, std::span<const CommandParam> params, int bad) {
    // Axes count from 1 and params from 0, so a bad y (2) shows params[1].refusal; the fields must
    // stay in x, y, z order.
    if (bad == 0)
        return false;
    ShowWarning(r.s, std::string(params[static_cast<std::size_t>(bad - 1)].refusal));
    return true;
}

} // namespace

void CircularFirstLayout(CommandRun& r) {
    CircularLayout(r.s);
}

void FitAreaKeepAspect3D(CommandRun& r) {
    NormalizeLayoutKeepAspect(r.s, true, true);
}

void FitAreaKeepAspect2D(CommandRun& r) {
    NormalizeLayoutKeepAspect(r.s, true, false);
}

void FitAreaPerAxis(CommandRun& r) {
    NormalizeLayoutPerAxis(r.s, true);
}

void ReflectY(CommandRun& r) {
    ReflectLayoutY(r.s, Zoom(r));
}

void ZToHalf(CommandRun& r) {
    SetLayoutZToHalf(r.s);
}

bool RunResizeLayout(CommandRun& r, std::span<const double> v) {
    return !Refused(r, ResizeParams, ResizeLayout(r.s, Zoom(r), v[0], v[1], v[2]));
}

bool RunTranslateLayout(CommandRun& r, std::span<const double> v) {
    return !Refused(r, TranslateParams, TranslateLayout(r.s, Zoom(r), v[0], v[1], v[2]));
}

bool RunRotateLayout(CommandRun& r, std::span<const double> v) {
    // True also when there is no layout to turn, so the warning appears for a refused angle alone.
    if (RotateLayout2D(r.s, Zoom(r), v[0]))
        return true;
    ShowWarning(r.s, RotateRefusedText);
    return false;
}

template <bool Cartesian> bool RunFishEye(CommandRun& r, std::span<const double> v) {
    if (Cartesian)
        FishEyeCartesian(r.s, Zoom(r), v[0], v[1], v[2]);
    else
        FishEyePolar(r.s, Zoom(r), v[0], v[1], v[2]);
    AppendLogLine(r.s, FishEyeLine(Cartesian, r.s.CurrentNetwork->oznaka_tabele,
                                   RealToString(v[0], 0, 5), v[1], v[2]));
    return true;
}
std::string FishEyeLine(bool cartesian, std::int64_t network, std::string_view amount, double x,
                        double y) {
    return (cartesian ? FisheyecartECode : FisheyepolarECode).Head(IntToString(network)) +
           std::string(amount) + " " + RealToString(x, 0, 5) + " " + RealToString(y, 0, 5);
}

// The template's body is in this source file, so both forms the header's command definitions point
// to are instantiated here.
template bool RunFishEye<true>(CommandRun&, std::span<const double>);
template bool RunFishEye<false>(CommandRun&, std::span<const double>);

bool RunResizeClusterAreas(CommandRun& r, std::span<const double> v) {
    // The result is dropped: without a fitting partition nothing moves, yet the command still
    // counts as done.
    ResizeClusterAreas(r.s, v[0]);
    return true;
}

} // namespace vanzo
