// The E lines of the Draw window: what the window shows (DRAW), the pictures
// it saves (BITMAP, JPEG), the circular first layout and the moves of the
// layout (normalisations, resize, translate, reflect, rotate, z = 0.5,
// cluster areas, 3D spin, fish-eye lenses). The large editions keep no
// vertex records: there these lines read nothing more and do nothing.
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "draw/draw_view_commands.h"
#include "draw/draw_window.h"
#include "draw/picture_commands.h"
#include "draw/spin_commands.h"
#include "layout/layout_transform_commands.h"
#include "layout/layout_transforms.h"
#include "macro/command_table.h"
#include "macro/dispatchers.h"
#include "macro/draw_code_helpers.h"
#include "macro/macro_context.h"

#include <cmath>

namespace vanzo {

// The window is shown and painted unless DRAWWINDOW OFF is in force; the
// mark mode is held at 10 meanwhile so that window events do not redraw.
void ShowAndRedraw(MacroCall& c) {
    TForm8* w = c.ctx.services.DrawWindow;
    if (w != nullptr && !c.s.DrawWindowOff)
        ShowAndPaint(*w);
}

void ShowDrawWindowFirst(MacroCall& c) {
    TForm8* w = c.ctx.services.DrawWindow;
    if (w != nullptr && !c.s.DrawWindowOff)
        w->Show();
}

// The objects of a picture line: partition, vector, second vector and the
// second and third partition (0 for none); an object that does not map
// counts as none.
void PictureObjects(MacroCall& c, TForm8& w, bool partitions) {
    Session& s = c.s;
    const std::int64_t part = c.arg(0).whole;
    std::int64_t mapped = part >= 1 ? c.Resolve(MacroRole::FirstPartition, part) : 0;
    w.PartitionShown = mapped != 0;
    clu1* first = s.CurrentPartition;
    const std::int64_t vector = c.arg(1).whole;
    mapped = vector >= 1 ? c.Resolve(MacroRole::FirstVector, vector) : 0;
    w.VectorShown = mapped != 0;
    vec* firstVector = s.CurrentVector;
    const std::int64_t second = w.VectorShown ? c.arg(2).whole : 0;
    w.SecondVector = nullptr;
    if (second >= 1 && c.Resolve(MacroRole::FirstVector, second) != 0)
        w.SecondVector = s.CurrentVector;
    s.CurrentVector = firstVector;
    s.SecondVector = w.SecondVector;
    w.VectorChoice = SecondVectorSource::Line;
    if (!partitions)
        return;
    for (int k = 0; k < 2; ++k) {
        const std::int64_t number = c.arg(static_cast<std::size_t>(3 + k)).whole;
        clu1* found = nullptr;
        if (number >= 1 && c.Resolve(MacroRole::FirstPartition, number) != 0)
            found = s.CurrentPartition;
        (k == 0 ? s.SecondPartition : s.ThirdPartition) = found;
        s.CurrentPartition = first;
    }
}

namespace {

constexpr MacroCommandRow Rows[] = {
    DefinedDrawRow<ResizeClusterAreasCommand>(),
    DefinedPictureRow<BitmapPictureCommand>(),
    DefinedPictureRow<JpegPictureCommand>(),
    DefinedPictureRow<DrawViewCommand>(),
    DefinedDrawRow<CircularFirstLayoutCommand>(),
    DefinedDrawRow<FitAreaKeepAspectCommand>(),
    DefinedDrawRow<FitAreaKeepAspect2DCommand>(),
    DefinedDrawRow<FitAreaPerAxisCommand>(),
    DefinedDrawRow<ResizeLayoutCommand>(),
    DefinedDrawRow<TranslateLayoutCommand>(),
    DefinedDrawRow<ReflectYCommand>(),
    DefinedDrawRow<ZToHalfCommand>(),
    DefinedDrawRow<RotateLayoutCommand>(),
    DefinedDrawRow<SpinAroundCommand>(),
    DefinedDrawRow<FishEyeCartesianCommand>(),
    DefinedDrawRow<FishEyePolarCommand>(),
};

} // namespace

std::span<const MacroCommandRow> DrawWindowCommandRows() {
    return Rows;
}

} // namespace vanzo
