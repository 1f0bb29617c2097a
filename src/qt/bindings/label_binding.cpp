/*
 * Shows labels and panels alike as a QLabel that can report clicks. The constructor routes a click
 * to the control's OnClick through Fire and picks the frame and alignment from the control's kind,
 * while each pull brings over the caption and, for a Label, the word wrap.
 */
#include "qt/bindings/bindings.h"

#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/qt_text.h"

#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace vanzo {

namespace {

// A label that reports clicks (a panel's OnClick).
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        // A release outside the label is no click, so a press can be called off by dragging away.
        // The button is not looked at: a release of any of them counts.
        if (clicked && rect().contains(e->position().toPoint()))
            clicked();
    }
};

// Panels and labels are labels: a panel has a raised frame and centres its
// caption.
class LabelBinding : public ControlBinding {
public:
    LabelBinding(Control& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new ClickLabel(parent), w), label_(static_cast<QLabel*>(widget_)) {
        static_cast<ClickLabel*>(label_)->clicked = [this] {
            // OnClick is looked up at each click, so a handler set or removed later takes effect.
            if (control_.OnClick)
                Fire(control_.OnClick);
        };
        if (c.Kind() == ControlKind::Panel) {
            label_->setFrameStyle(QFrame::Panel | QFrame::Raised);
            label_->setAlignment(Qt::AlignCenter);
        } else {
            label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }

protected:
    void PullKind() override {
        if (label_->text() != ToQt(control_.Caption)) {
            label_->setText(ToQt(control_.Caption));
        }
        if (auto* l = dynamic_cast<Label*>(&control_)) {
            label_->setWordWrap(l->WordWrap);
        }
    }

private:
    QLabel* label_;
};

} // namespace

std::unique_ptr<ControlBinding> MakeLabelBinding(Control& control, QWidget* parent,
                                                 FormWindow& window) {
    return std::make_unique<LabelBinding>(control, parent, window);
}

} // namespace vanzo
