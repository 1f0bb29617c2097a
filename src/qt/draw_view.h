// The Qt view of the Draw window: the painted picture over the window's
// client area, the rubber band drawn over it, and the mouse and the keys
// passed on to the window's model.
#pragma once

#include <QWidget>

namespace vanzo {

class FormWindow;
class TForm8;

class DrawView : public QWidget {
public:
    DrawView(TForm8& form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TForm8& form_;
};

// Puts the view into the Draw window's client area and points the model's
// surfaces, its picture and its waits at Qt.
DrawView* AttachDrawView(FormWindow& window, TForm8& form);

} // namespace vanzo
