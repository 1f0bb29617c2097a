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
        bool canShrink;
        QRect want;
    } cases[] = {
        {{800, 400}, {}, true, {604, 60, 800, 400}},          // right of it
        {{800, 400}, {{604, 60}}, true, {628, 84, 800, 400}}, // a step on from a window there
        {{90, 400}, {{604, 60}}, true, {628, 84, 90, 400}},   // right first while it fits
        {{700, 400}, {{604, 60}, {628, 84}}, true, {652, 108, 700, 400}}, // past two windows
        {{1200, 300}, {}, true, {100, 664, 1200, 300}}, // below, when no side has room
        // No room at full size: narrowed to the roomier side.
        {{1100, 400}, {}, true, {604, 60, 996, 400}},
        {{1200, 700}, {}, true, {604, 60, 996, 700}},
        {{1100, 400}, {{604, 60}}, true, {604, 84, 996, 400}}, // a step down, still beside it
        // Narrowed by more than half: lowered to the room below instead.
        {{2100, 500}, {}, true, {0, 664, 1600, 336}},
        // Neither: at the roomier side's edge, over part of the main window.
        {{2100, 900}, {}, true, {0, 60, 2100, 900}},
        // A window that keeps its size is not narrowed.
        {{1100, 400}, {}, false, {500, 60, 1100, 400}},
        {{1200, 700}, {}, false, {400, 60, 1200, 700}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceBeside(main, c.size, desk, c.taken, c.canShrink), c.want)
            << c.size.width() << "x" << c.size.height() << " shrink " << c.canShrink;
    // The main window at the right of the desktop: its left side, narrowed
    // there when it does not fit.
    EXPECT_EQ(PlaceBeside(QRect(1000, 60, 500, 600), {800, 400}, desk, {}, true),
              QRect(196, 60, 800, 400));
    EXPECT_EQ(PlaceBeside(QRect(1000, 60, 500, 600), {1100, 400}, desk, {}, true),
              QRect(0, 60, 996, 400));
    // A 1,400 pixel wide screen: the Report (930) beside a 472 pixel main
    // window at the left edge fills the room at its right.
    EXPECT_EQ(PlaceBeside(QRect(0, 0, 472, 700), {930, 600}, QRect(0, 0, 1400, 1050), {}, true),
              QRect(476, 0, 924, 600));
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

// A Report that fits beside the main window only when narrower opens
// narrowed, off the main window, with its text area laid out for that width.
TEST(WindowPlaces, AReportNarrowedToFitLaysOutItsText) {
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
    FormWindow& main = *renderer.WindowOf(windows.Form1);
    const QRect desk = main.screen()->availableGeometry();
    windows.Form1.Left = desk.left();
    windows.Form1.Top = desk.top();
    windows.Form1.Width = desk.width() / 3;
    windows.Form1.Show();
    renderer.SyncAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    TForm4& report = windows.Form4;
    const int room = desk.right() - main.frameGeometry().right() - 4;
    report.Width = room + room / 2; // too wide for the room, not twice as wide
    report.Show();
    renderer.SyncAll();
    FormWindow& shown = *renderer.WindowOf(report);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    renderer.SyncAll();
    EXPECT_EQ(report.Width, room);
    EXPECT_FALSE(QRect(report.Left, report.Top, report.Width, report.Height)
                     .intersects(main.frameGeometry()));
    EXPECT_EQ(report.Memo1.Width, report.ClientWidth());
    QWidget* memo = shown.WidgetOf(report.Memo1);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->width(), report.ClientWidth());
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
    // The window is the timers' context: a timer left when the test ends
    // goes with it instead of firing into a later test.
    QTimer::singleShot(0, &w, [&] {
        if (QTest::qWaitForWindowActive(&w)) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : static_cast<QWidget*>(&w), Qt::Key_Return);
            closedByEnter = !about.Visible;
        }
    });
    QTimer::singleShot(3000, &w, [&] { about.Hide(); }); // a way out if Enter fails
    ShowFormModal(renderer, about);
    EXPECT_TRUE(closedByEnter);
}

} // namespace
} // namespace vanzo
