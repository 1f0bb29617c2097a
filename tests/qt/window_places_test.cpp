// Where windows open: a window without a place of its own stands beside the
// main window, on the desktop, neither over the main window nor over another
// window just opened; a saved place is kept. The About box closes on Enter.
#include "about/about_window.h"
#include "mainwindow/program_windows.h"
#include "platform/scripted_dialogs.h"
#include "qt/form_modal.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt/window_places.h"
#include "qt_test_app.h"

#include <QDir>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vanzo {
namespace {

TEST(WindowPlaces, BesideTheMainWindowOnTheDesktop) {
    const QRect desk(0, 0, 1600, 1000);
    const QRect main(100, 60, 500, 600);
    struct Case {
        QSize size;
        std::vector<QPoint> taken;
        QPoint want;
    } cases[] = {
        {{800, 400}, {}, {604, 60}},                      // right of it
        {{800, 400}, {{604, 60}}, {628, 84}},             // a step on from a window there
        {{1100, 400}, {}, {500, 60}},                     // no room: at the roomier edge
        {{90, 400}, {{604, 60}}, {628, 84}},              // right first while it fits
        {{1200, 300}, {}, {100, 664}},                    // below, when no side has room
        {{1200, 700}, {}, {400, 60}},                     // else at the roomier side's edge
        {{700, 400}, {{604, 60}, {628, 84}}, {652, 108}}, // past two windows
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceBeside(main, c.size, desk, c.taken), c.want)
            << c.size.width() << "x" << c.size.height();
    // The main window at the right of the desktop: its left side.
    EXPECT_EQ(PlaceBeside(QRect(1000, 60, 500, 600), {800, 400}, desk, {}), QPoint(196, 60));
}

TEST(WindowPlaces, NewWindowsOpenBesideTheMainWindowAndSavedPlacesStay) {
    TestApp();
    QString here = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    Session s;
    ScriptedDialogs d;
    ProgramWindows windows(s, d);
    QtRenderer renderer;
    for (Form* f : windows.InOrder())
        renderer.Render(*f);
    renderer.SetMainForm(windows.Form1);
    ASSERT_TRUE(windows.Create());
    windows.Form1.Show();
    renderer.SyncAll();
    FormWindow& main = *renderer.WindowOf(windows.Form1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // A place from the settings file stays.
    windows.Form9.Left = 33;
    windows.Form9.Top = 44;
    std::vector<QRect> opened;
    for (Form* f : std::initializer_list<Form*>{&windows.Form4, &windows.Form8, &windows.Form1m}) {
        f->Show();
        renderer.SyncAll();
        FormWindow& w = *renderer.WindowOf(*f);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const QRect at(QPoint(f->Left, f->Top), QSize(f->Width, f->Height));
        const QRect desk = main.screen()->availableGeometry();
        EXPECT_GE(at.left(), desk.left()) << f->Name();
        EXPECT_GE(at.top(), desk.top()) << f->Name();
        // Off the main window where the desktop has room beside it.
        if (desk.right() - main.frameGeometry().right() >= f->Width) {
            EXPECT_FALSE(at.intersects(main.frameGeometry())) << f->Name();
        }
        for (const QRect& other : opened) {
            EXPECT_NE(at.topLeft(), other.topLeft()) << f->Name();
        }
        opened.push_back(at);
    }
    windows.Form9.Show();
    renderer.SyncAll();
    EXPECT_EQ(windows.Form9.Left, 33);
    EXPECT_EQ(windows.Form9.Top, 44);
    QDir::setCurrent(here);
}

// Enter presses the About box's one button, OK, and the box closes.
TEST(WindowPlaces, EnterClosesTheAboutBox) {
    TestApp();
    TForm11 about;
    FillAboutBox(about, "Vanzo64 0.1.0", RgbColor(128, 0, 0));
    QtRenderer renderer;
    FormWindow& w = renderer.Render(about);
    bool closedByEnter = false;
    QTimer::singleShot(0, [&] {
        if (QTest::qWaitForWindowActive(&w)) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : static_cast<QWidget*>(&w), Qt::Key_Return);
            closedByEnter = !about.Visible;
        }
    });
    QTimer::singleShot(3000, [&] { about.Hide(); }); // a way out if Enter fails
    ShowFormModal(renderer, about);
    EXPECT_TRUE(closedByEnter);
}

} // namespace
} // namespace vanzo
