/*
 * Shows a GroupBox as a QGroupBox. The constructor makes the widget under the given parent, and
 * each pull carries the caption into its title.
 */
#include "qt/bindings/bindings.h"

#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/qt_text.h"

#include <QGroupBox>

namespace vanzo {

namespace {

class GroupBoxBinding : public ControlBinding {
public:
    GroupBoxBinding(GroupBox& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QGroupBox(parent), w), box_(static_cast<QGroupBox*>(widget_)) {}

protected:
    void PullKind() override {
        // The title is set only when it differs, so a pull that changes nothing leaves the widget
        // alone.
        if (box_->title() != ToQt(control_.Caption)) {
            box_->setTitle(ToQt(control_.Caption));
        }
    }

private:
    QGroupBox* box_;
};

} // namespace

std::unique_ptr<ControlBinding> MakeGroupBoxBinding(GroupBox& control, QWidget* parent,
                                                    FormWindow& window) {
    return std::make_unique<GroupBoxBinding>(control, parent, window);
}

} // namespace vanzo
