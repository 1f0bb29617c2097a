#include "core/report/report_services.h"
#include "mainwindow/program_windows.h"
#include "platform/scripted_dialogs.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vanzo {
namespace {

// The File menu as the window shows it: the recent files with their
// numbers, hidden while empty, and the items whose commands are in place
// enabled; closing the window saves the list. With VANZO_TEST_SCREENSHOTS naming a folder the open
// menu is saved there as a picture.
TEST(FileMenuWindow, RecentFilesAndCommandItems) {
    TestApp();
    QString here = QDir::currentPath();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir::setCurrent(folder.path());
    Session s;
    ScriptedDialogs d;
    ProgramWindows windows(s, d);
    QtRenderer renderer;
    TForm1& f = windows.Form1;
    FormWindow& w = renderer.Render(f);
    ASSERT_TRUE(windows.Create());
    f.Show();
    s.Hooks.RecentFile("/data/networks/first.net");
    s.Hooks.RecentFile("/data/partitions/second.clu");
    renderer.SyncAll();
    QApplication::processEvents();

    // The number of a recent file is its access key.
    EXPECT_EQ(w.ActionOf(f.Item("Prog1"))->text().toStdString(), "&1 /data/partitions/second.clu");
    EXPECT_EQ(w.ActionOf(f.Item("Prog2"))->text().toStdString(), "&2 /data/networks/first.net");
    EXPECT_TRUE(w.ActionOf(f.Item("Prog2"))->isVisible());
    EXPECT_FALSE(w.ActionOf(f.Item("Prog3"))->isVisible());
    for (MenuItem* m :
         {&f.Item("Save1"), &f.Item("Save2"), &f.Item("Save3"), &f.Item("Save4"), &f.Item("Save5"),
          &f.Item("Save6"), &f.Item("Read7"), &f.Item("Save9"), &f.Item("Load1"), &f.Item("Save8"),
          &f.Item("ReadTimeEvents1"), &f.Item("SaveasTimeEvents1")})
        EXPECT_TRUE(w.ActionOf(*m)->isEnabled()) << m->Name();

    const char* dir = std::getenv("VANZO_TEST_SCREENSHOTS");
    if (dir != nullptr && *dir != '\0') {
        QMenu* menu = w.ActionOf(f.FileMenu)->menu();
        ASSERT_NE(menu, nullptr);
        menu->popup(w.mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        menu->grab().save(QDir(dir).filePath("file_menu.png"));
        menu->hide();
    }

    // Closing the window rewrites the settings file with the list.
    w.close();
    QApplication::processEvents();
    QFile ini(QDir(folder.path()).filePath("vanzo.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("Recent1 /data/partitions/second.clu\r\n"
                                       "Recent2 /data/networks/first.net\r\n"));
    QDir::setCurrent(here);
}

} // namespace
} // namespace vanzo
