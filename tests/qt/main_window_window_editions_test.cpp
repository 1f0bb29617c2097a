#include "core/base/edition.h"
#include "mainwindow/main_window.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vanzo {
namespace {

TEST(TForm1Window, ShowsTheEditionsCaptionAndMenus) {
    TestApp();
    TForm1 form1;
    QtRenderer renderer;
    FormWindow& w = renderer.Render(form1);
    form1.Created();
    form1.Show();
    LetEventsThrough();
    EXPECT_EQ(w.windowTitle().toStdString(), form1.Caption);
    auto shown = [&](const MenuItem& m) { return w.ActionOf(m)->isVisible(); };
    EXPECT_TRUE(shown(form1.FileMenu));
    EXPECT_EQ(shown(form1.Draw), !LargeEdition);
    EXPECT_EQ(shown(form1.PermutationMenu), !LargeEdition);
    EXPECT_EQ(shown(form1.VertexIDMenu), LargeEdition);
    EXPECT_FALSE(shown(form1.ImagesMenu));
}

// The menu bar keeps to one row at the window's width, shows the captions'
// mnemonics, and opens its menus from the keyboard: Alt and a caption's
// letter, or F10 for the first menu.
TEST(TForm1Window, MenuBarIsOneRowAndOpensFromTheKeyboard) {
    TestApp();
    TForm1 form1;
    QtRenderer renderer;
    FormWindow& w = renderer.Render(form1);
    form1.Created();
    form1.Show();
    LetEventsThrough();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QMenuBar* bar = w.Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(bar->height(), 2 * bar->fontMetrics().height());
    EXPECT_EQ(form1.ClientHeight(), w.Client()->height());
    EXPECT_EQ(w.ActionOf(form1.FileMenu)->text(), "&File");
    EXPECT_EQ(w.ActionOf(form1.InfoMenu)->text(), "&Info");

    QMenu* file = w.ActionOf(form1.FileMenu)->menu();
    QMenu* info = w.ActionOf(form1.InfoMenu)->menu();
    QRect opened;
    auto opens = [&](QMenu* menu, Qt::Key key, Qt::KeyboardModifiers mods) {
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            return false;
        QTest::keyClick(&w, key, mods);
        const bool open = QTest::qWaitFor([&] { return menu->isVisible(); }, 1000);
        opened = menu->geometry();
        // Escape closes the menu and leaves the menu bar.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
        return open && QTest::qWaitFor([&] { return !menu->isVisible(); }, 1000);
    };
    EXPECT_TRUE(opens(file, Qt::Key_F, Qt::AltModifier));
    // Info lies beyond the bar's width, behind its extension button: its
    // letter opens it all the same.
    EXPECT_TRUE(opens(info, Qt::Key_I, Qt::AltModifier));
    // It drops down under the extension button, at the bar's right end.
    EXPECT_EQ(opened.right(), bar->mapToGlobal(QPoint(bar->width(), 0)).x() - 1);
    EXPECT_TRUE(opens(file, Qt::Key_F10, Qt::NoModifier));

    // Opened from the extension button's menu, Info is a submenu there: it
    // stands beside its item, not under the button.
    auto* button = bar->findChild<QToolButton*>("qt_menubar_ext_button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QMenu* extension = button->menu();
    ASSERT_NE(extension, nullptr);
    QAction* item = w.ActionOf(form1.InfoMenu);
    QRect row, sub;
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The button's menu runs its own event loop: the steps run inside it.
    QTimer::singleShot(0, [&] {
        if (QTest::qWaitFor([&] { return extension->isVisible(); }, 1000) &&
            extension->actions().contains(item)) {
            extension->setActiveAction(item);
            QTest::keyClick(extension, Qt::Key_Right);
            if (QTest::qWaitFor([&] { return info->isVisible(); }, 1000)) {
                row = extension->actionGeometry(item).translated(extension->pos());
                sub = info->geometry();
            }
        }
        info->close();
        extension->close();
    });
    QTimer::singleShot(5000, extension, &QMenu::close); // a way out if it fails
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_FALSE(sub.isNull());
    EXPECT_LE(std::abs(sub.top() - row.top()), 12) << sub.top() << " against " << row.top();
    EXPECT_TRUE(sub.left() >= row.right() - 12 || sub.right() <= row.left() + 12)
        << sub.left() << ".." << sub.right() << " against " << row.left() << ".." << row.right();
}

} // namespace
} // namespace vanzo
