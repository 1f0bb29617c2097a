#include "platform/clipboard.h"

#include <utility>

namespace vanzo {

namespace {
// The one process-wide clipboard, as the system has one: not program state.
struct ClipboardState {
    ClipboardHandler handler;
    std::string text;
};
ClipboardState& State() {
    static ClipboardState state;
    return state;
}
} // namespace

void SetClipboardHandler(ClipboardHandler handler) {
    State().handler = std::move(handler);
}

void SetClipboardText(const std::string& text) {
    if (State().handler.setText)
        State().handler.setText(text);
    else
        State().text = text;
}

std::string ClipboardText() {
    if (State().handler.text)
        return State().handler.text();
    return State().text;
}

} // namespace vanzo
