/*
 * Draws list items holding a tab as two columns: the part before the first tab right-aligned, the
 * rest left-aligned after a small gap. Painting and size hints both measure the first column over
 * the whole model, so the rows line up and the hint matches what is drawn. Items without a tab are
 * left to the base delegate.
 */
#include "qt/bindings/number_column.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace vanzo {

namespace {

// The blank between the number column and the rest.
constexpr int ColumnGap = 3;

// The widest part before a tab among the model's items.
int NumberColumnWidth(const QFontMetrics& metrics, const QAbstractItemModel& model) {
    int widest = 0;
    // Measured afresh at each call, so a changed item counts at the next paint, at the cost of a
    // walk over the rows.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString text = model.index(row, 0).data(Qt::DisplayRole).toString();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0)
            widest = std::max(widest, metrics.horizontalAdvance(text.left(tab)));
    }
    return widest;
}

} // namespace

void NumberColumnDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0 || index.model() == nullptr) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // The text rectangle is taken while the option still holds the text.
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    // With its text gone the style draws only the rest of the item, such as the background and
    // selection; both parts of the text are drawn over that below.
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const int column = NumberColumnWidth(opt.fontMetrics, *index.model());
    const bool selected = (opt.state & QStyle::State_Selected) != 0;
    // The view's painter goes on to other items, so the font and pen set here must be undone.
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(
        opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                          selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect textArea = area.adjusted(margin, 0, -margin, 0);
    painter->drawText(QRect(textArea.left(), textArea.top(), column, textArea.height()),
                      Qt::AlignRight | Qt::AlignVCenter, text.left(tab));
    // With the text area starting at 5 and a column 20 wide, the numbers end at 25 and the rest
    // starts at 28.
    painter->drawText(textArea.adjusted(column + ColumnGap, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter, text.mid(tab + 1));
    painter->restore();
}

QSize NumberColumnDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0 && index.model() != nullptr) {
        // As wide as the column and the rest, whatever width a tab is given.
        const QFontMetrics& m = option.fontMetrics;
        const int drawn = NumberColumnWidth(m, *index.model()) + ColumnGap +
                          m.horizontalAdvance(text.mid(tab + 1));
        // Swaps the plain text's width for the drawn one and keeps what the base hint added around
        // it: a hint of 70 for a text of 60, drawn 53 wide, becomes 63.
        size.setWidth(size.width() - m.horizontalAdvance(text) + drawn);
    }
    return size;
}

} // namespace vanzo
