// The Options window opened from the main window's menu in the program's
// windows, with the values the settings file gave its controls. With
// VANZO_TEST_SCREENSHOTS naming a folder, the window is saved there as a
// picture.
#include "mainwindow/program_windows.h"
#include "platform/scripted_dialogs.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vanzo {
namespace {

// Writes a picture only when the variable is set and not empty, so an ordinary run leaves no files
// behind. The result of save is ignored: a folder that can't be written does not fail the test.
void OptionsMenuSave(QWidget& w, const char* file) {
    const char* dir = std::getenv("VANZO_TEST_SCREENSHOTS");
    if (dir != nullptr && *dir != '\0')
        w.grab().save(QDir(dir).filePath(file));
}

TEST(OptionsMenuWindow, ReadWriteAndBlockmodelItemsShowTheirPages) {
    TestApp();
    // The working directory belongs to the whole process, so the old one is kept here and put back
    // on the last line, for the tests that run after this one.
    QString here = QDir::currentPath();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir::setCurrent(folder.path());
    {
        // The inner block closes the file at its end, so the settings are on disk before the
        // program's windows are created.
        QFile ini(QDir(folder.path()).filePath("vanzo.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // A line holds a key and, where it needs one, a value. The two check box keys stand alone,
        // and their presence turns the box on, as the checks below expect.
        ini.write("Form9.Maskedit3.Text 2500\r\nForm9.CheckBox2\r\nForm9.SaveUnicode\r\n");
    }
    Session s;
    ScriptedDialogs d;
    ProgramWindows windows(s, d);
    QtRenderer renderer;
    for (Form* f : windows.InOrder())
        renderer.Render(*f);
    TForm1& f = windows.Form1;
    TForm9& o = windows.Form9;
    ASSERT_TRUE(windows.Create());
    f.Show();
    renderer.SyncAll();
    QApplication::processEvents();

    FormWindow& main = *renderer.WindowOf(f);
    const char* dir = std::getenv("VANZO_TEST_SCREENSHOTS");
    if (dir != nullptr && *dir != '\0') {
        // popup returns at once, where exec would wait for a choice and block the test. The events
        // are processed before the grab so that the menu is drawn.
        QMenu* menu = main.ActionOf(f.OptionsMenu)->menu();
        ASSERT_NE(menu, nullptr);
        menu->popup(main.mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        menu->grab().save(QDir(dir).filePath("options_menu.png"));
        menu->hide();
    }
    QAction* readWrite = main.ActionOf(f.Item("ReadOptions1"));
    ASSERT_NE(readWrite, nullptr);
    EXPECT_TRUE(readWrite->isEnabled());
    readWrite->trigger();
    QApplication::processEvents();
    FormWindow& options = *renderer.WindowOf(o);
    EXPECT_TRUE(options.isVisible());
    EXPECT_EQ(options.windowTitle().toStdString(), "  Options");
    auto* limit = qobject_cast<QLineEdit*>(options.WidgetOf(o.MaskEdit3));
    ASSERT_NE(limit, nullptr);
    // The number is shown right-aligned in ten characters: 2500 gets six leading spaces, and 750
    // further down gets seven.
    EXPECT_EQ(limit->text().toStdString(), "      2500");
    auto* autoReport = qobject_cast<QCheckBox*>(options.WidgetOf(o.CheckBox2));
    ASSERT_NE(autoReport, nullptr);
    EXPECT_TRUE(autoReport->isChecked());
    // withBom shows because the settings turned SaveUnicode on. RadioGroup1 belongs to the
    // Blockmodel page and stays hidden until that item is chosen.
    EXPECT_TRUE(options.WidgetOf(o.withBom)->isVisible());
    EXPECT_FALSE(options.WidgetOf(o.RadioGroup1)->isVisible());
    OptionsMenuSave(options, "options_from_menu.png");
    // A click on the limit asks the new value.
    d.AddAnswer("750");
    // The answer has to be queued before this click, because the handler asks while the events are
    // being delivered. The buttons argument is the state after the event: left still held for the
    // press, none for the release.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), limit->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                        limit->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(limit, &press);
    QApplication::sendEvent(limit, &release);
    QApplication::processEvents();
    // The answer must reach both the session's option and the text of the field.
    EXPECT_EQ(s.Options.LargeNetworkLimit, 750);
    EXPECT_EQ(limit->text().toStdString(), "       750");

    // The second menu item turns the same window to another page, so the reference options stays
    // good and only the title and the visible groups change.
    main.ActionOf(f.Item("Blockmodel1"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(options.windowTitle().toStdString(), "  Blockmodel");
    EXPECT_TRUE(options.WidgetOf(o.RadioGroup1)->isVisible());
    EXPECT_FALSE(options.WidgetOf(o.GroupBox1)->isVisible());
    OptionsMenuSave(options, "options_blockmodel.png");
    options.close();
    main.close();
    QApplication::processEvents();
    QDir::setCurrent(here);
}

} // namespace
} // namespace vanzo
