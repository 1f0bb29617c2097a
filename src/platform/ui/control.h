// The base of every control of the window model: plain state with the
// designer's property names, and event slots. A control registers itself with
// its form when constructed, so forms can find their controls by name.
#pragma once

#include "platform/color.h"
#include "platform/font.h"

#include <functional>
#include <string>

namespace vanzo {

class Form;

// The toolkit's own colour for the kind of control (no colour set).
inline constexpr Color ColorDefault = 0x20000000u;

enum class ControlKind {
    CheckBox,
    Edit,
    MaskEdit,
    RadioGroup,
    ComboBox,
    ListBox,
    CheckListBox,
    StringGrid,
    TreeView,
    Memo,
    Panel,
    GroupBox,
    Button,
    Label,
    ScrollBar,
    Image,
};

// The mouse button of a release event.
enum class MouseButton { Left, Right, Middle };

class Control {
public:
    // parent: the Panel or GroupBox the control sits in (its Left/Top are then
    // relative to that container), or nullptr for the form's client area.
    Control(Form& owner, std::string name, Control* parent = nullptr);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual ControlKind Kind() const = 0;
    // Panels and group boxes hold other controls.
    virtual bool IsContainer() const { return false; }

    Form& Owner() const { return *owner_; }
    Control* Parent() const { return parent_; }
    const std::string& Name() const { return name_; }

    void SetBounds(int left, int top, int width, int height) {
        Left = left;
        Top = top;
        Width = width;
        Height = height;
    }
    // Visible and the visibility of every container it sits in.
    bool Showing() const;

    std::string Caption; // the text shown by check boxes, buttons, labels, panels, groups
    std::string Text;    // the text of edits and combo boxes
    std::string Hint;    // shown as a tooltip only with ShowHint (hints also keep values)
    bool ShowHint = false;
    int Tag = 0;
    bool Visible = true;
    bool Enabled = true;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    vanzo::Color Color = ColorDefault;
    // An empty name or a size of 0 leaves the toolkit's default.
    FontSpec Font{"", 0, {}, ColorBlack};

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnChange;
    std::function<void(char& key)> OnKeyPress; // may change the key; '\0' swallows it
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    // A mouse button released over the control.
    std::function<void(MouseButton button)> OnMouseUp;

private:
    Form* owner_;
    Control* parent_;
    std::string name_;
};

} // namespace vanzo
