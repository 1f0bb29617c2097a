/*
 * Shows actions as a row of flat buttons that wraps onto further rows when the width runs out.
 * Each change to an action leads through Relayout, which updates the buttons and places them
 * again. Arrange holds the wrapping rule for both placing and measuring, so the reported height
 * matches the actual rows.
 */
#include "qt/menu_strip.h"

#include <QAction>
#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>

namespace vanzo {

MenuStrip::MenuStrip(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void MenuStrip::AddItem(QAction* action) {
    auto* b = new QToolButton(this);
    b->setDefaultAction(action);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setPopupMode(QToolButton::InstantPopup);
    // A menu button shows no arrow, as in a menu bar.
    b->setStyleSheet("QToolButton::menu-indicator { image: none; width: 0px; }");
    buttons_.push_back(b);
    // With the strip as context, the connection ends when the strip is destroyed.
    connect(action, &QAction::changed, this, [this] { Relayout(); });
    Relayout();
}

QToolButton* MenuStrip::ButtonOf(const QAction* action) const {
    auto it = std::find_if(buttons_.begin(), buttons_.end(),
                           [&](QToolButton* b) { return b->defaultAction() == action; });
    return it == buttons_.end() ? nullptr : *it;
}

bool MenuStrip::HasVisibleItems() const {
    // Asks the action, because a button's own isVisible is false while the strip itself is hidden.
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [](QToolButton* b) { return b->defaultAction()->isVisible(); });
}

void MenuStrip::Relayout() {
    for (QToolButton* b : buttons_) {
        b->setVisible(b->defaultAction()->isVisible());
        // A top-level item with a picture shows it before its caption.
        const Qt::ToolButtonStyle style = b->defaultAction()->icon().isNull()
                                              ? Qt::ToolButtonTextOnly
                                              : Qt::ToolButtonTextBesideIcon;
        if (b->toolButtonStyle() != style) {
            b->setToolButtonStyle(style);
        }
    }
    Arrange(width(), true);
    // A changed caption or visibility can alter the number of rows, so the parent layout must ask
    // for the size again.
    updateGeometry();
}

int MenuStrip::Arrange(int width, bool move) const {
    int x = 0, y = 0, rowHeight = 0;
    for (QToolButton* b : buttons_) {
        if (!b->defaultAction()->isVisible()) {
            continue;
        }
        QSize s = b->sizeHint();
        // Widths 60, 50 and 40 in 120 put two buttons on the first row, as the third would reach
        // 150. The x > 0 test lets a button wider than the strip stay on its row instead of
        // leaving an empty one above.
        if (x > 0 && x + s.width() > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        if (move) {
            b->setGeometry(x, y, s.width(), s.height());
        }
        x += s.width();
        rowHeight = std::max(rowHeight, s.height());
    }
    // The height of all rows, 0 when no item is visible.
    return y + rowHeight;
}

int MenuStrip::heightForWidth(int width) const {
    return Arrange(width, false);
}

QSize MenuStrip::sizeHint() const {
    // The floor of 100 keeps a very narrow strip from asking for one row per button.
    return QSize(std::max(width(), 100), heightForWidth(std::max(width(), 100)));
}

QSize MenuStrip::minimumSizeHint() const {
    return QSize(0, heightForWidth(width()));
}

void MenuStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange(event->size().width(), true);
}

} // namespace vanzo
