/*
 * Shows, paints and logs the Draw window's picture for a command run.
 */
#include "draw/draw_view_commands.h"

#include "core/frame/session.h"
#include "draw/draw_window.h"

namespace vanzo {

void ShowAndPaint(TForm8& w, bool show) {
    const MarkMode mode = w.Options.MarkVerticesUsing;
    w.Options.MarkVerticesUsing = MarkMode::PaintHeld;
    w.Show();
    // The saved mode is passed on because the option itself reads PaintHeld until the next line.
    w.RedrawNetwork(mode, show);
    w.Options.MarkVerticesUsing = mode;
}

bool RunDrawView(CommandRun& r, std::span<const double>) {
    TForm8& w = *dynamic_cast<TForm8*>(r.layoutWindow);
    if (!r.s.DrawWindowOff)
        ShowAndPaint(w);
    w.LogDrawCommand();
    return true;
}

} // namespace vanzo
