/*
 * Paints the Draw form's picture and rubber band and hands mouse and key events to the form, with
 * a repaint asked for after each one handled. AttachDrawView places the view in the window and
 * fills in the form's hooks, through which the form's drawing code reaches Qt to show its picture,
 * handle events, wait and beep.
 */
#include "qt/draw_view.h"

#include "draw/draw_window.h"
#include "qt/form_window.h"
#include "qt/qt_canvas.h"
#include "qt/qt_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

namespace vanzo {

namespace {

// Buttons other than right and middle, the extra side buttons included, count as left.
MouseButton ButtonOf(Qt::MouseButton b) {
    return b == Qt::RightButton    ? MouseButton::Right
           : b == Qt::MiddleButton ? MouseButton::Middle
                                   : MouseButton::Left;
}

ShiftState ShiftOf(Qt::KeyboardModifiers m) {
    // The values are given by position: shift, alt, control.
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::AltModifier),
            m.testFlag(Qt::ControlModifier)};
}

} // namespace

DrawView::DrawView(TForm8& form, QWidget* parent) : QWidget(parent), form_(form) {
    // Without tracking, moves would arrive only while a button is held, and the vertex hint could
    // not follow a free pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background first, so paintEvent must cover the whole rectangle,
    // which its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(form_.BackGroundColor));
    if (form_.Picture) {
        if (const auto* surface = dynamic_cast<const QtSurface*>(form_.Picture.get()))
            p.drawImage(0, 0, surface->Image());
    }
    if (form_.BandOpen()) {
        QPen pen(QColor(255, 0, 255));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const ZoomRect& b = form_.Band;
        // The band's corners may come in any order: xmin 80 with xmax 20 is normalized to a
        // rectangle from 20 to 80.
        p.drawRect(QRectF(QPointF(b.xmin, b.ymin), QPointF(b.xmax, b.ymax)).normalized());
    }
}

void DrawView::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    form_.FormMouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers()), at.x(), at.y());
    update();
}

void DrawView::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    // A move event names no button of its own, so the held ones are read from buttons().
    form_.FormMouseMove(e->buttons().testFlag(Qt::LeftButton),
                        e->buttons().testFlag(Qt::RightButton), ShiftOf(e->modifiers()), at.x(),
                        at.y());
    if (form_.ShowHint && form_.VertexHintOn)
        QToolTip::showText(e->globalPosition().toPoint(), vanzo::ToQt(form_.VertexHint), this);
    else
        QToolTip::hideText();
    update();
}

void DrawView::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    form_.FormMouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers()), at.x(), at.y());
    update();
}

void DrawView::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    if (t.size() == 1 && t[0].unicode() < 128) {
        form_.FormKeyPress(static_cast<char>(t[0].unicode()));
        update();
        return;
    }
    QWidget::keyPressEvent(e);
}

DrawView* AttachDrawView(FormWindow& window, TForm8& form) {
    auto* view = new DrawView(form, window.Client());
    view->setGeometry(0, 0, form.ClientWidth(), form.ClientHeight());
    view->show();
    // Below its siblings, so that controls in the client area stay visible over the picture.
    view->lower();
    form.MakeSurface = MakeQtSurface;
    // The hooks hold a plain pointer to the view, which belongs to the window's client widget, so
    // the form must not call them once that widget is gone.
    form.Present = [view](const DrawSurface&) {
        view->update();
        // Paints at once, so a drawing in progress shows before control returns to the event loop.
        view->repaint();
    };
    form.ProcessMessages = [] { QCoreApplication::processEvents(); };
    form.Wait = [](double seconds) {
        // A timer ends the wait; window events go on meanwhile.
        QEventLoop loop;
        // Whole milliseconds, cut off: 0.25 s waits 250 ms, 0.0004 s waits 0.
        QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
        loop.exec();
    };
    form.Beep = [] { QApplication::beep(); };
    // The handler set earlier is kept and runs after the view has its new size.
    auto previous = form.OnResize;
    form.OnResize = [view, &form, previous] {
        view->setGeometry(0, 0, form.ClientWidth(), form.ClientHeight());
        if (previous)
            previous();
    };
    return view;
}

} // namespace vanzo
