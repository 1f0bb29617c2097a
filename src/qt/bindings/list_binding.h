// A list box: its items are kept in step at the cost of what changed.
#pragma once

#include "platform/ui/controls.h"
#include "qt/bindings/mouse_button.h"
#include "qt/bindings/number_column.h"
#include "qt/control_binding.h"
#include "qt/form_window.h"
#include "qt/qt_text.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

namespace vanzo {

class ListBinding : public ControlBinding {
public:
    ListBinding(ListBox& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QListWidget(parent), w), model_(c),
          list_(static_cast<QListWidget*>(widget_)) {
        connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
            model_.ItemIndex = row;
            Fire(model_.OnClick);
        });
        connect(list_, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem*) { Fire(model_.OnDblClick); });
        // Mouse buttons reach the list's viewport, not the list itself.
        list_->viewport()->installEventFilter(this);
        list_->setItemDelegate(new NumberColumnDelegate(list_));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == list_->viewport()) {
            if (event->type() == QEvent::MouseButtonRelease && model_.OnMouseUp) {
                model_.OnMouseUp(ToMouseButton(static_cast<QMouseEvent*>(event)->button()));
                window_.AfterEvent();
            }
            return false;
        }
        return ControlBinding::eventFilter(watched, event);
    }

    void PullKind() override {
        ShowMarks(SyncItems());
        int row = model_.ItemIndex < list_->count() ? model_.ItemIndex : -1;
        if (list_->currentRow() != row) {
            list_->setCurrentRow(row);
        }
    }

    // Brings the widget's items to the model's at the cost of what changed:
    // items that stay keep their widget item (and so the scroll position,
    // the selection and any flags), a changed text is set in place, new
    // items are appended and surplus ones removed from the end. Returns the
    // first item that is new to the widget (the count when none is).
    int SyncItems() {
        const std::size_t n = model_.Items.size();
        const std::size_t shown = items_.size();
        const std::size_t kept = std::min(n, shown);
        if (n == shown && items_ == model_.Items) {
            return int(n);
        }
        for (std::size_t i = 0; i < kept; ++i) {
            if (items_[i] != model_.Items[i]) {
                list_->item(int(i))->setText(ToQt(model_.Items[i]));
                items_[i] = model_.Items[i];
            }
        }
        if (shown > n) {
            // From the last item back: each removal then moves nothing.
            for (std::size_t i = shown; i-- > n;) {
                delete list_->takeItem(int(i));
            }
            items_.resize(n);
        } else if (n > shown) {
            QStringList added;
            added.reserve(qsizetype(n - shown));
            for (std::size_t i = shown; i < n; ++i) {
                added << ToQt(model_.Items[i]);
            }
            list_->addItems(added);
            items_.insert(items_.end(), model_.Items.begin() + std::ptrdiff_t(shown),
                          model_.Items.end());
        }
        return int(kept);
    }

    // After the items are in place: items from firstNew on are new.
    virtual void ShowMarks(int firstNew) { (void)firstNew; }

    ListBox& model_;
    QListWidget* list_;
    // The items the widget shows.
    std::vector<std::string> items_;
};

} // namespace vanzo
