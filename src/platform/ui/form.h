// A window of the program as a model: its own properties, the controls and
// menu items declared as members of the deriving class (which register
// themselves here, in declaration order), and event slots. A renderer shows
// the form and keeps it in step with the model; code that changes the model
// outside an event of the renderer calls Changed() so the renderer catches up.
#pragma once

#include "platform/color.h"
#include "platform/font.h"
#include "platform/ui/control.h"
#include "platform/ui/menu_item.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vanzo {

class Form {
public:
    // The window frame around the client area: borders and title bar, plus the
    // menu bar when the form has a visible top-level menu item.
    static constexpr int FrameWidth = 16;
    static constexpr int FrameHeight = 39;
    static constexpr int MenuBarHeight = 20;

    explicit Form(std::string name);
    // Tells the renderer (SetGoneHook) that the form is gone.
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }

    // Controls and menu items in declaration order; found by designer name
    // (nullptr when the form has none of that name).
    const std::vector<Control*>& Controls() const { return controls_; }
    const std::vector<MenuItem*>& MenuItems() const { return menuItems_; }
    const std::vector<MenuItem*>& MainMenu() const { return mainMenu_; }
    Control* FindControl(const std::string& name) const;
    MenuItem* FindMenuItem(const std::string& name) const;

    // The client area follows the outer size and the frame.
    int ClientWidth() const { return Width - FrameWidth; }
    int ClientHeight() const { return Height - FrameHeight - MenuBarExtent(); }
    void SetClientWidth(int w) { Width = w + FrameWidth; }
    void SetClientHeight(int h) { Height = h + FrameHeight + MenuBarExtent(); }
    int MenuBarExtent() const;

    // The program calls this once the form is built: OnCreate.
    void Created();
    // Visible := true, then OnShow. The renderer also brings the window to
    // the front and activates it, whether or not it was visible.
    void Show();
    // Counts the calls of Show, for the renderer.
    std::uint64_t ShowRequests() const { return showRequests_; }
    void Hide();
    // OnCloseQuery decides; when allowed, OnClose runs and the form is hidden.
    // Returns whether the form closed.
    bool Close();
    // The renderer's report that the window became the active one: OnActivate.
    void Activated();
    // The renderer's report of a new size of the client area: OnResize.
    void Resized(int clientWidth, int clientHeight);
    // Keeps the window inside the screen area given (the desktop the
    // renderer shows it on): a size larger than the area is cut to it, and
    // the window is moved in so that all of it is seen. Places and sizes
    // come from the settings file, written on another screen perhaps.
    void KeepOnScreen(int left, int top, int width, int height);

    // The renderer's report of files dropped on the window from the desktop,
    // full paths in the desktop's order: OnDropFiles, when the form accepts
    // drops. Returns whether the files were passed on.
    bool DropFiles(const std::vector<std::string>& paths);

    // The renderer's hook: told when model code has changed the form.
    void SetChangeHook(std::function<void()> hook) { changeHook_ = std::move(hook); }
    void Changed() const;
    // The renderer's hook: told when the form is destroyed, so that it no
    // longer reaches the form from its window.
    void SetGoneHook(std::function<void()> hook) { goneHook_ = std::move(hook); }

    std::string Caption;
    int Left = 0;
    int Top = 0;
    int Width = 640;
    int Height = 480;
    bool Visible = false;
    bool Enabled = true;
    vanzo::Color Color = ColorDefault;
    FontSpec Font{"", 0, {}, ColorBlack};

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    // The window became the active one (the renderer reports it).
    std::function<void()> OnActivate;
    std::function<void()> OnClose;
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void()> OnResize;
    // Whether the window takes files dropped from the desktop.
    bool AcceptsDrops = false;
    std::function<void(const std::vector<std::string>& paths)> OnDropFiles;

private:
    friend class Control;
    friend class MenuItem;
    void Register(Control& c) { controls_.push_back(&c); }
    void Register(MenuItem& m);

    std::string name_;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menuItems_;
    std::vector<MenuItem*> mainMenu_;
    std::function<void()> changeHook_;
    std::function<void()> goneHook_;
    std::uint64_t showRequests_ = 0;
};

} // namespace vanzo
