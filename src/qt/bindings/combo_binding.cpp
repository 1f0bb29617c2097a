/*
 * Connects a combo box widget with its model in both directions. Choosing an item or typing text
 * updates the model first and then fires its handlers, and PullKind brings style, items, index and
 * text to the widget in that order. A copy of the items last shown tells PullKind whether the list
 * must be rebuilt.
 */
#include "qt/bindings/bindings.h"

#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/qt_text.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace vanzo {

namespace {

QStringList ToQtList(const std::vector<std::string>& items) {
    QStringList out;
    out.reserve(qsizetype(items.size()));
    for (const std::string& s : items) {
        out << ToQt(s);
    }
    return out;
}

// A combo box that lets the model refill its items before the list opens.
class DropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    void showPopup() override {
        if (beforePopup) {
            beforePopup();
        }
        QComboBox::showPopup();
    }
};

class ComboBinding : public ControlBinding {
public:
    ComboBinding(ComboBox& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new DropDownCombo(parent), w), model_(c),
          combo_(static_cast<DropDownCombo*>(widget_)) {
        // Otherwise Enter in an editable combo would add the typed text to the widget's list,
        // which would then differ from items_.
        combo_->setInsertPolicy(QComboBox::NoInsert);
        combo_->beforePopup = [this] { Fire(model_.OnDropDown); };
        // Qt emits activated only for a user's choice, so setCurrentIndex in PullKind does not
        // come back here.
        connect(combo_, &QComboBox::activated, this, [this](int index) {
            model_.ItemIndex = index;
            if (index >= 0 && std::size_t(index) < model_.Items.size()) {
                model_.Text = model_.Items[std::size_t(index)];
            }
            Fire([this] {
                // An empty std::function throws when called, hence the two tests; OnClick runs
                // before OnChange.
                if (model_.OnClick) {
                    model_.OnClick();
                }
                if (model_.OnChange) {
                    model_.OnChange();
                }
            });
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter also sits on the line edit, whose double clicks count as the combo's;
        // returning false lets the event reach the line edit as usual.
        if (watched != widget_) {
            if (event->type() == QEvent::MouseButtonDblClick) {
                Fire(model_.OnDblClick);
            }
            return false;
        }
        return ControlBinding::eventFilter(watched, event);
    }

    void PullKind() override {
        bool editable = model_.Style == ComboStyle::DropDown;
        if (combo_->isEditable() != editable) {
            // Qt creates a new line edit each time the combo becomes editable, so the filter and
            // the connection are made again with it.
            combo_->setEditable(editable);
            if (editable) {
                // Mouse buttons over the text reach the line edit, not the
                // combo box.
                combo_->lineEdit()->installEventFilter(this);
                connect(combo_->lineEdit(), &QLineEdit::textEdited, this,
                        [this](const QString& text) {
                            model_.Text = FromQt(text);
                            // -1 when no item equals the typed text.
                            model_.ItemIndex = combo_->findText(text, Qt::MatchExactly);
                            Fire(model_.OnChange);
                        });
            }
        }
        if (items_ != model_.Items) {
            combo_->clear();
            combo_->addItems(ToQtList(model_.Items));
            items_ = model_.Items;
        }
        combo_->setMaxVisibleItems(std::max(1, model_.DropDownCount));
        // An index past the end shows no selection: 5 with three items becomes -1.
        int index = model_.ItemIndex < combo_->count() ? model_.ItemIndex : -1;
        if (combo_->currentIndex() != index) {
            combo_->setCurrentIndex(index);
        }
        // Comes after the index, because setCurrentIndex replaces the text of an editable combo.
        if (editable && combo_->currentText() != ToQt(model_.Text)) {
            combo_->setEditText(ToQt(model_.Text));
        }
    }

private:
    ComboBox& model_;
    DropDownCombo* combo_;
    std::vector<std::string> items_;
};

} // namespace

std::unique_ptr<ControlBinding> MakeComboBinding(ComboBox& control, QWidget* parent,
                                                 FormWindow& window) {
    return std::make_unique<ComboBinding>(control, parent, window);
}

} // namespace vanzo
