// The menu bar of a form: one button per top-level item, wrapped onto further
// rows when the window is too narrow for all of them (a plain menu bar would
// hide the rest behind an extension arrow).
#pragma once

#include <QWidget>

#include <vector>

class QAction;
class QToolButton;

namespace vanzo {

class MenuStrip : public QWidget {
public:
    explicit MenuStrip(QWidget* parent);

    // A top-level item: its sub-items open as a menu, an item without any
    // is triggered directly.
    void AddItem(QAction* action);
    QToolButton* ButtonOf(const QAction* action) const;
    // Shows the buttons of visible items and lays the rows out again.
    void Relayout();
    bool HasVisibleItems() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the buttons in rows for the width; returns the height used.
    int Arrange(int width, bool move) const;

    std::vector<QToolButton*> buttons_;
};

} // namespace vanzo
