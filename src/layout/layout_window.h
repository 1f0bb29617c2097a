// What a layout asks of the window that shows it: the network laid out, the
// redraws, window events let through, the stop and interrupt rules, and the
// options it reads. The Draw window implements it; the layouts know nothing
// else of the window.
#pragma once

#include "core/base/edition.h"

#include <string>

namespace vanzo {

struct LayoutMenus;
struct Session;
struct ZoomRect;

class LayoutWindow {
public:
    virtual Session& S() const = 0;
    // The layout commands' options and remembered answers.
    virtual LayoutMenus& Layouts() = 0;
    // The current network with vertex records, or nullptr.
    virtual net1* NetworkLaidOut() const = 0;
    // The picture painted again, showing the window or not.
    virtual void RedrawLayout(bool show) = 0;
    // Window events let through (the message pump).
    virtual void LetLayoutEventsThrough() = 0;
    // "#" typed in the Report (or the program closing).
    virtual bool LayoutStopAsked() const = 0;
    // Options > Interrupt > Stop after First Interrupt.
    virtual bool StopAfterFirstInterrupt() const = 0;
    // The values of lines: 'n' forgotten, 's' similarities, 'd' dissimilarities.
    virtual char LineValues() const = 0;
    // The zoom window a layout fits into; the layout of a part sets it for
    // its run.
    virtual ZoomRect& LayoutZoom() = 0;
    // Redraw during Vertex Moving, which a layout turns off while it runs.
    virtual bool& RedrawWhileMoving() = 0;
    // The window's menus changed (a progress caption).
    virtual void LayoutMenusChanged() const = 0;
    // A yes/no question of a layout (its parameters, an interrupt's "Still
    // want to continue?"): true on Yes.
    virtual bool AskLayoutQuestion(const std::string& question) = 0;

protected:
    ~LayoutWindow() = default;
};

} // namespace vanzo
