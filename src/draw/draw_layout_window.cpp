// The Draw window as the layouts see it (layout/layout_window.h).
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "draw/draw_window.h"
#include "layout/layout_transforms.h"

namespace vanzo {

net1* TForm8::NetworkLaidOut() const {
    return LaidOutNetwork(s_);
}

void TForm8::RedrawLayout(bool show) {
    // Passes on the mark mode in force, so redraws during a layout keep the chosen labels.
    RedrawNetwork(Options.MarkVerticesUsing, show);
}

void TForm8::LetLayoutEventsThrough() {
    // The hook may be unset; the layout then goes on without handling events in between.
    if (ProcessMessages)
        ProcessMessages();
}

bool TForm8::LayoutStopAsked() const {
    return s_.StopRequested;
}

bool TForm8::AskLayoutQuestion(const std::string& question) {
    return AskYesNo(s_, question);
}

bool TForm8::StopAfterFirstInterrupt() const {
    return Options.StopAfterFirstInterrupt;
}

} // namespace vanzo
