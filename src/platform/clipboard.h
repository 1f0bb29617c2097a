// The system clipboard as the program sees it: a text. The Qt build installs
// a handler that reaches the real clipboard; headless runs and tests keep the
// text in the process, where ClipboardText reads it back.
#pragma once

#include <functional>
#include <string>

namespace vanzo {

struct ClipboardHandler {
    std::function<void(const std::string&)> setText;
    std::function<std::string()> text;
};

// Installed once at start-up; an empty handler goes back to the in-process text.
void SetClipboardHandler(ClipboardHandler handler);
void SetClipboardText(const std::string& text);
std::string ClipboardText();

} // namespace vanzo
