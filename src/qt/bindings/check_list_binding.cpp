#include "qt/bindings/bindings.h"

#include "platform/ui/controls.h"
#include "qt/bindings/list_binding.h"

#include <QListWidget>

#include <vector>

namespace vanzo {

namespace {

class CheckListBinding : public ListBinding {
public:
    CheckListBinding(CheckListBox& c, QWidget* parent, FormWindow& w)
        : ListBinding(c, parent, w), checks_(c) {
        // A pixel around each item keeps the check boxes of neighbouring
        // items apart.
        list_->setSpacing(1);
        connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            int row = list_->row(item);
            const bool on = item->checkState() == Qt::Checked;
            if (row >= 0 && std::size_t(row) < shown_.size()) {
                shown_[std::size_t(row)] = on;
            }
            checks_.SetChecked(row, on);
            checks_.ItemIndex = row;
            Fire(checks_.OnClickCheck);
        });
    }

protected:
    void ShowMarks(int firstNew) override {
        const int count = list_->count();
        shown_.resize(std::size_t(count));
        // New items become checkable; the marks of the others are set only
        // where they differ from what the widget shows.
        for (int i = 0; i < count; ++i) {
            const bool want = checks_.IsChecked(i);
            if (i < firstNew && shown_[std::size_t(i)] == want) {
                continue;
            }
            QListWidgetItem* item = list_->item(i);
            if (i >= firstNew) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            }
            item->setCheckState(want ? Qt::Checked : Qt::Unchecked);
            shown_[std::size_t(i)] = want;
        }
    }

private:
    CheckListBox& checks_;
    // The marks the widget shows.
    std::vector<bool> shown_;
};

} // namespace

std::unique_ptr<ControlBinding> MakeCheckListBinding(CheckListBox& control, QWidget* parent,
                                                     FormWindow& window) {
    return std::make_unique<CheckListBinding>(control, parent, window);
}

} // namespace vanzo
