/*
 * Shows a model's radio group as a titled Qt box whose buttons fill a grid column by column. A
 * click writes the button's id, which is the item's index, into the model and fires its click
 * slot; PullKind goes the other way, from model to buttons. Copies of the last items and column
 * count tell it when the buttons must be made anew.
 */
#include "qt/bindings/bindings.h"

#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/qt_text.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>

namespace vanzo {

namespace {

class RadioGroupBinding : public ControlBinding {
public:
    RadioGroupBinding(RadioGroup& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QGroupBox(parent), w), model_(c),
          box_(static_cast<QGroupBox*>(widget_)), group_(new QButtonGroup(this)),
          layout_(new QGridLayout(box_)) {
        layout_->setContentsMargins(8, 4, 8, 4);
        layout_->setSpacing(2);
        // idClicked answers clicks but not setChecked, so PullKind does not set off OnClick,
        // although Pull blocks only the box's signals and not the group's.
        connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
            model_.ItemIndex = id;
            Fire(model_.OnClick);
        });
    }

protected:
    void PullKind() override {
        if (box_->title() != ToQt(model_.Caption)) {
            box_->setTitle(ToQt(model_.Caption));
        }
        int columns = std::max(1, model_.Columns);
        if (items_ != model_.Items || columns_ != columns) {
            for (QAbstractButton* b : group_->buttons()) {
                group_->removeButton(b);
                delete b;
            }
            int n = int(model_.Items.size());
            // Rounded up, so the last column may be short: 5 items in 2 columns give 3 rows, and
            // item 4 lands in row 1, column 1.
            int rows = (n + columns - 1) / columns;
            for (int i = 0; i < n; ++i) {
                auto* b = new QRadioButton(ToQt(model_.Items[std::size_t(i)]), box_);
                group_->addButton(b, i);
                layout_->addWidget(b, i % std::max(rows, 1), i / std::max(rows, 1));
            }
            items_ = model_.Items;
            columns_ = columns;
        }
        // An index without a button, such as -1, gives null here and leaves nothing checked.
        QAbstractButton* want = group_->button(model_.ItemIndex);
        if (group_->checkedButton() != want) {
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted while the states are set.
            group_->setExclusive(false);
            for (QAbstractButton* b : group_->buttons()) {
                b->setChecked(b == want);
            }
            group_->setExclusive(true);
        }
    }

private:
    RadioGroup& model_;
    QGroupBox* box_;
    QButtonGroup* group_;
    QGridLayout* layout_;
    std::vector<std::string> items_;
    int columns_ = 0;
};

} // namespace

std::unique_ptr<ControlBinding> MakeRadioGroupBinding(RadioGroup& control, QWidget* parent,
                                                      FormWindow& window) {
    return std::make_unique<RadioGroupBinding>(control, parent, window);
}

} // namespace vanzo
