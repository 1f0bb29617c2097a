/*
 * Keeps a QCheckBox and a CheckBox model in step: a click writes the new state to the model and
 * then fires its handler, while PullKind carries caption and state the other way.
 */
#include "qt/bindings/bindings.h"

#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/qt_text.h"

#include <QCheckBox>

namespace vanzo {

namespace {

class CheckBoxBinding : public ControlBinding {
public:
    CheckBoxBinding(CheckBox& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QCheckBox(parent), w), model_(c),
          box_(static_cast<QCheckBox*>(widget_)) {
        // Qt emits clicked for user clicks but not for setChecked, so PullKind does not fire
        // OnClick.
        connect(box_, &QCheckBox::clicked, this, [this](bool on) {
            // Stored first, so the handler reads the new state.
            model_.Checked = on;
            Fire(model_.OnClick);
        });
    }

protected:
    void PullKind() override {
        if (box_->text() != ToQt(model_.Caption)) {
            box_->setText(ToQt(model_.Caption));
        }
        if (box_->isChecked() != model_.Checked) {
            box_->setChecked(model_.Checked);
        }
    }

private:
    CheckBox& model_;
    QCheckBox* box_;
};

} // namespace

std::unique_ptr<ControlBinding> MakeCheckBoxBinding(CheckBox& control, QWidget* parent,
                                                    FormWindow& window) {
    return std::make_unique<CheckBoxBinding>(control, parent, window);
}

} // namespace vanzo
