/*
 * Carries out what the bindings of all control kinds share. Pull copies geometry, visibility, font
 * and colours to the widget and then lets the kind's own PullKind do the rest, with the widget's
 * signals blocked. In the other direction an event filter turns mouse, focus and key events into
 * the model's slots, and Fire follows each slot with a refresh of the windows. MakeBinding picks
 * the binding class for a control's kind.
 */
#include "qt/control_binding.h"

#include "platform/ui/controls.h"
#include "qt/bindings/bindings.h"
#include "qt/form_window.h"
#include "qt/qt_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPalette>
#include <QSignalBlocker>

#include <utility>

namespace vanzo {

// The shared properties as last given to the widget. PullCommon returns early when they compare
// equal, so a property added to it must be added here too, or a change of that property alone
// would not show.
struct ControlBinding::Common {
    int left, top, width, height;
    bool visible, enabled;
    std::string tooltip;
    Color color;
    FontSpec font;
    bool operator==(const Common&) const = default;
};

ControlBinding::ControlBinding(Control& control, QWidget* widget, FormWindow& window)
    : control_(control), widget_(widget), window_(window) {
    widget_->setObjectName(ToQt(control.Name()));
    // The filter sees the widget's events before the widget does, so a slot runs ahead of Qt's own
    // handling and can still stop a key.
    widget_->installEventFilter(this);
}

// Defined here because the unique_ptr to Common can be destroyed only where Common is a complete
// type.
ControlBinding::~ControlBinding() = default;

void ControlBinding::Pull() {
    // Without the block, setting a value would signal a user change, which would write to the
    // model and start another refresh from within this one. The block covers this widget alone,
    // not its child objects.
    QSignalBlocker block(widget_);
    PullCommon();
    PullKind();
}

void ControlBinding::PullCommon() {
    Common now{control_.Left,
               control_.Top,
               control_.Width,
               control_.Height,
               control_.Visible,
               control_.Enabled,
               control_.ShowHint ? control_.Hint : std::string(),
               control_.Color,
               control_.Font};
    // On the first pull there is no earlier state, so everything is applied.
    if (last_ && *last_ == now) {
        return;
    }
    widget_->setGeometry(now.left, now.top, now.width, now.height);
    widget_->setVisible(now.visible);
    // A control that is shown again comes on top of its siblings (an overlay
    // such as the main window's program list covers the panels).
    if (now.visible && last_ && !last_->visible) {
        widget_->raise();
    }
    widget_->setEnabled(now.enabled);
    widget_->setToolTip(ToQt(now.tooltip));
    // Starts from the parent's font and not from the widget's own, so that a name or size taken
    // back in the model falls back to the parent's. An empty name or a size of 0 means inherited.
    QFont font =
        widget_->parentWidget() != nullptr ? widget_->parentWidget()->font() : widget_->font();
    if (!now.font.name.empty()) {
        font.setFamily(ToQt(now.font.name));
    }
    if (now.font.size > 0) {
        font.setPointSize(now.font.size);
    }
    font.setBold(now.font.style.bold);
    font.setItalic(now.font.style.italic);
    font.setUnderline(now.font.style.underline);
    font.setStrikeOut(now.font.style.strikeout);
    widget_->setFont(font);
    QPalette pal = widget_->palette();
    QColor text = ToQColor(now.font.color);
    // Widgets draw their text with different palette roles: labels use WindowText, edits and lists
    // Text, buttons ButtonText. Setting all three serves any kind.
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    if (now.color != ColorDefault) {
        QColor back = ToQColor(now.color);
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Button, back);
        widget_->setAutoFillBackground(true);
    }
    widget_->setPalette(pal);
    last_ = std::make_unique<Common>(std::move(now));
}

void ControlBinding::Fire(const std::function<void()>& slot) {
    if (slot) {
        slot();
    }
    // Runs even when the slot is empty, since the caller may have changed the model just before
    // and other widgets may depend on that value.
    window_.AfterEvent();
}

bool ControlBinding::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        Fire(control_.OnDblClick);
        break;
    case QEvent::MouseButtonRelease:
        // Controls without a click signal of their own.
        if (control_.Kind() == ControlKind::Panel || control_.Kind() == ControlKind::Label ||
            control_.Kind() == ControlKind::Image || control_.Kind() == ControlKind::GroupBox) {
            Fire(control_.OnClick);
        }
        // An edit that asks its value in a dialog when clicked.
        if ((control_.Kind() == ControlKind::Edit || control_.Kind() == ControlKind::MaskEdit) &&
            control_.OnClick) {
            Fire(control_.OnClick);
        }
        break;
    case QEvent::FocusIn:
        Fire(control_.OnEnter);
        break;
    case QEvent::FocusOut:
        Fire(control_.OnExit);
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        QString text = key->text();
        // Only a single character up to 127 goes to the slot. Arrow keys carry no text and é lies
        // above the limit, so both pass straight on to the widget.
        if (!control_.OnKeyPress || text.size() != 1 || text[0].unicode() > 127) {
            break;
        }
        char original = static_cast<char>(text[0].unicode());
        char k = original;
        // The slot may change the character: the null character swallows the key, another
        // character replaces it, and an unchanged one lets the original event go on.
        control_.OnKeyPress(k);
        window_.AfterEvent();
        if (k == '\0') {
            return true; // swallowed
        }
        if (k != original) {
            QKeyEvent replaced(QEvent::KeyPress, 0, key->modifiers(), QString(QChar(k)));
            // The replacement passes through this same filter, so the slot is taken out while it
            // is sent; otherwise it would be asked again about its own answer. If it turns 'a'
            // into 'A', the widget gets 'A' and the original event ends here.
            auto slot = std::exchange(control_.OnKeyPress, nullptr);
            QCoreApplication::sendEvent(watched, &replaced);
            control_.OnKeyPress = std::move(slot);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The casts are unchecked, so a control's Kind must match its real class. A kind without a case
// gives null; a new kind therefore needs its own case here.
std::unique_ptr<ControlBinding> MakeBinding(Control& control, QWidget* parent, FormWindow& window) {
    switch (control.Kind()) {
    case ControlKind::CheckBox:
        return MakeCheckBoxBinding(static_cast<CheckBox&>(control), parent, window);
    case ControlKind::Edit:
    case ControlKind::MaskEdit:
        return MakeEditBinding(static_cast<Edit&>(control), parent, window);
    case ControlKind::RadioGroup:
        return MakeRadioGroupBinding(static_cast<RadioGroup&>(control), parent, window);
    case ControlKind::ComboBox:
        return MakeComboBinding(static_cast<ComboBox&>(control), parent, window);
    case ControlKind::ListBox:
        return MakeListBinding(static_cast<ListBox&>(control), parent, window);
    case ControlKind::CheckListBox:
        return MakeCheckListBinding(static_cast<CheckListBox&>(control), parent, window);
    case ControlKind::StringGrid:
        return MakeGridBinding(static_cast<StringGrid&>(control), parent, window);
    case ControlKind::TreeView:
        return MakeTreeBinding(static_cast<TreeView&>(control), parent, window);
    case ControlKind::Memo:
        return MakeMemoBinding(static_cast<Memo&>(control), parent, window);
    case ControlKind::Panel:
    case ControlKind::Label:
        return MakeLabelBinding(control, parent, window);
    case ControlKind::GroupBox:
        return MakeGroupBoxBinding(static_cast<GroupBox&>(control), parent, window);
    case ControlKind::Button:
        return MakeButtonBinding(static_cast<Button&>(control), parent, window);
    case ControlKind::ScrollBar:
        return MakeScrollBarBinding(static_cast<ScrollBar&>(control), parent, window);
    case ControlKind::Image:
        return MakeImageBinding(static_cast<Image&>(control), parent, window);
    }
    return nullptr;
}

} // namespace vanzo
