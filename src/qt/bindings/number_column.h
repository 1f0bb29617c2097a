// Items of a list that hold a tab show what stands before it (a number) in
// a column of its own, right-aligned, and the rest after the column: the
// numbers stand in line in any font, proportional or not.
#pragma once

#include <QStyledItemDelegate>

namespace vanzo {

class NumberColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace vanzo
