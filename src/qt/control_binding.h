// Binds one control of the model to its Qt widget: Pull brings the widget to
// the model's state; the widget's signals write user changes into the model,
// run the control's event slot and let the window catch up.
#pragma once

#include "platform/ui/control.h"

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace vanzo {

class FormWindow;

class ControlBinding : public QObject {
public:
    ControlBinding(Control& control, QWidget* widget, FormWindow& window);
    ~ControlBinding() override;

    Control& Model() const { return control_; }
    QWidget* Widget() const { return widget_; }
    // Model to widget; signals of the widget are blocked meanwhile.
    void Pull();

protected:
    virtual void PullKind() = 0;
    // Runs an event slot of the model, then lets the window catch up.
    void Fire(const std::function<void()>& slot);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Control& control_;
    QWidget* widget_;
    FormWindow& window_;

private:
    void PullCommon();
    struct Common;
    std::unique_ptr<Common> last_;
};

// The widget for a control of any kind, made a child of parent.
std::unique_ptr<ControlBinding> MakeBinding(Control& control, QWidget* parent, FormWindow& window);

} // namespace vanzo
