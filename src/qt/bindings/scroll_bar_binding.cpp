/*
 * Keeps a Qt scroll bar and the model's scroll bar in step: a changed value is written to Position
 * and fires OnChange, while PullKind copies orientation, range, steps and position to the widget.
 */
#include "qt/bindings/bindings.h"

#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/qt_text.h"

#include <QScrollBar>

namespace vanzo {

namespace {

class ScrollBarBinding : public ControlBinding {
public:
    ScrollBarBinding(ScrollBar& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QScrollBar(parent), w), model_(c),
          bar_(static_cast<QScrollBar*>(widget_)) {
        connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
            model_.Position = value;
            Fire(model_.OnChange);
        });
    }

protected:
    void PullKind() override {
        bar_->setOrientation(model_.Orientation == ScrollBarKind::Horizontal ? Qt::Horizontal
                                                                             : Qt::Vertical);
        // The range goes before the value because Qt clamps a value to the current range: when Max
        // grows from 10 to 100 and Position is 50, a value set first would stop at 10. Pull blocks
        // the bar's signals, so a clamped value is not written back to the model.
        bar_->setRange(model_.Min, model_.Max);
        bar_->setSingleStep(model_.SmallChange);
        bar_->setPageStep(model_.LargeChange);
        if (bar_->value() != model_.Position) {
            bar_->setValue(model_.Position);
        }
    }

private:
    ScrollBar& model_;
    QScrollBar* bar_;
};

} // namespace

std::unique_ptr<ControlBinding> MakeScrollBarBinding(ScrollBar& control, QWidget* parent,
                                                     FormWindow& window) {
    return std::make_unique<ScrollBarBinding>(control, parent, window);
}

} // namespace vanzo
