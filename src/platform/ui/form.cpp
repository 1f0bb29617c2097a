/*
 * Keeps a form's lists of controls and menu items, its window state and its events in step with a
 * renderer. Show and Hide change the state and then call the change hook, while Activated, Resized
 * and DropFiles carry the renderer's reports to the handlers. Each handler and hook is optional
 * and tested before it is called.
 */
#include "platform/ui/form.h"

#include <algorithm>

namespace vanzo {

Form::Form(std::string name) : name_(std::move(name)) {}

Control* Form::FindControl(const std::string& name) const {
    // With duplicate names the one registered first is found.
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [&](const Control* c) { return c->Name() == name; });
    return it == controls_.end() ? nullptr : *it;
}

MenuItem* Form::FindMenuItem(const std::string& name) const {
    auto it = std::find_if(menuItems_.begin(), menuItems_.end(),
                           [&](const MenuItem* m) { return m->Name() == name; });
    return it == menuItems_.end() ? nullptr : *it;
}

void Form::Register(MenuItem& m) {
    menuItems_.push_back(&m);
    // The item's parent must be set before it registers, since only items without one join the
    // menu bar.
    if (m.Parent() == nullptr) {
        mainMenu_.push_back(&m);
    }
}

int Form::MenuBarExtent() const {
    bool any = std::any_of(mainMenu_.begin(), mainMenu_.end(),
                           [](const MenuItem* m) { return m->Visible; });
    return any ? MenuBarHeight : 0;
}

void Form::Created() {
    if (OnCreate) {
        OnCreate();
    }
}

void Form::Show() {
    Visible = true;
    ++showRequests_;
    // The hook runs before OnShow, so it doesn't yet see what that handler changes.
    Changed();
    if (OnShow) {
        OnShow();
    }
}

void Form::Hide() {
    Visible = false;
    Changed();
}

bool Form::Close() {
    // Without an OnCloseQuery handler the form may close.
    bool canClose = true;
    if (OnCloseQuery) {
        OnCloseQuery(canClose);
    }
    if (!canClose) {
        return false;
    }
    if (OnClose) {
        OnClose();
    }
    Hide();
    return true;
}

void Form::Activated() {
    if (OnActivate) {
        OnActivate();
    }
}

void Form::KeepOnScreen(int left, int top, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    // Cutting the size first keeps the upper bounds below from falling under the lower ones, which
    // std::clamp requires. With an area from 0 to 1920, a window 640 wide at 1800 moves to 1280.
    Width = std::min(Width, width);
    Height = std::min(Height, height);
    Left = std::clamp(Left, left, left + width - Width);
    Top = std::clamp(Top, top, top + height - Height);
}

void Form::Resized(int clientWidth, int clientHeight) {
    SetClientWidth(clientWidth);
    SetClientHeight(clientHeight);
    if (OnResize) {
        OnResize();
    }
}

bool Form::DropFiles(const std::vector<std::string>& paths) {
    if (!AcceptsDrops || !OnDropFiles || paths.empty()) {
        return false;
    }
    OnDropFiles(paths);
    return true;
}

Form::~Form() {
    // Members of the deriving class are already destroyed here, so the hook must not follow the
    // pointers to controls declared there.
    if (goneHook_)
        goneHook_();
}

void Form::Changed() const {
    if (changeHook_) {
        changeHook_();
    }
}

} // namespace vanzo
