/*
 * Ties a QPushButton to a Button model: a click on the widget runs the model's handler through
 * Fire, and PullKind brings the caption from the model to the widget when the two differ.
 */
#include "qt/bindings/bindings.h"

#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/qt_text.h"

#include <QPushButton>

namespace vanzo {

namespace {

class ButtonBinding : public ControlBinding {
public:
    ButtonBinding(Button& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QPushButton(parent), w),
          button_(static_cast<QPushButton*>(widget_)) {
        // OnClick is looked up at each click, so a handler assigned later is used.
        connect(button_, &QPushButton::clicked, this, [this] { Fire(control_.OnClick); });
    }

protected:
    void PullKind() override {
        if (button_->text() != ToQt(control_.Caption)) {
            button_->setText(ToQt(control_.Caption));
        }
    }

private:
    QPushButton* button_;
};

} // namespace

std::unique_ptr<ControlBinding> MakeButtonBinding(Button& control, QWidget* parent,
                                                  FormWindow& window) {
    return std::make_unique<ButtonBinding>(control, parent, window);
}

} // namespace vanzo
