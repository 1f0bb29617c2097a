// Menu items with pictures show them as the icons of their actions, with the
// clear pixels transparent.
#include "mainwindow/program_windows.h"
#include "platform/scripted_dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/picture.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace vanzo {
namespace {

// Top1 comes before Info1 and Plain1 because members are built in declaration order and both take
// its address as their parent. Top1 and Bare1 have a null parent, which makes them top-level
// items.
class MenuForm : public Form {
public:
    MenuForm() : Form("Form1") {}
    MenuItem Top1{*this, "Top1", nullptr, "&Top"};
    MenuItem Info1{*this, "Info1", &Top1, "&Info"};
    MenuItem Plain1{*this, "Plain1", &Top1, "Plain"};
    MenuItem Bare1{*this, "Bare1", nullptr, "&Bare"};
};

// Pixel 5 of a picture four wide is column 1 of row 1, since 5 = 1 * 4 + 1. The rest stays clear,
// so one opaque and one transparent pixel can be checked.
std::shared_ptr<const Picture> Dot() {
    Picture p(4, 4, ColorClear);
    p.Pixels[5] = RgbColor(255, 0, 0);
    return std::make_shared<const Picture>(p);
}

TEST(MenuPicturesQt, ItemPicturesBecomeActionIcons) {
    TestApp();
    MenuForm form;
    form.Info1.Bitmap = Dot();
    QtRenderer renderer;
    FormWindow& window = renderer.Render(form);
    form.Show();
    renderer.SyncAll();
    QAction* info = window.ActionOf(form.Info1);
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(info->icon().isNull());
    // The pixmap is asked for at the picture's own size, so that no scaling blends the red pixel
    // with its clear neighbours.
    const QImage image = info->icon().pixmap(4, 4).toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_TRUE(window.ActionOf(form.Plain1)->icon().isNull());

    // Taken away, and given to a top-level item.
    form.Info1.Bitmap = nullptr;
    form.Bare1.Bitmap = Dot();
    form.Changed();
    LetEventsThrough();
    renderer.SyncAll();
    // The action fetched before the change is looked at again, so a sync has to update the
    // existing action and not replace it.
    EXPECT_TRUE(info->icon().isNull());
    // The menu bar shows captions: a top-level item's picture is not drawn.
    EXPECT_TRUE(window.ActionOf(form.Bare1)->icon().isNull());
    EXPECT_EQ(window.ActionOf(form.Bare1)->text(), "&Bare");
}

TEST(MenuPicturesQt, EmptyPictureGivesNoIcon) {
    TestApp();
    EXPECT_TRUE(FormWindow::ToQIcon(Picture()).isNull());
    // Nine pixels are needed for 3 by 3. With one removed, eight are left, and the conversion must
    // give a null icon and not read past the end.
    Picture cut(3, 3, RgbColor(1, 2, 3));
    cut.Pixels.pop_back();
    EXPECT_TRUE(FormWindow::ToQIcon(cut).isNull());
}

TEST(MenuPicturesQt, MainWindowMenusShowTheirPictures) {
    TestApp();
    // Relative file names resolve in the temporary folder while the windows exist; the last line
    // of the test goes back to the earlier folder.
    const QString here = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    Session s;
    ScriptedDialogs d;
    ProgramWindows windows(s, d);
    QtRenderer renderer;
    TForm1& f = windows.Form1;
    // The window is rendered before Create runs, so the later SyncAll has to carry over what
    // Create changes in the form.
    FormWindow& w = renderer.Render(f);
    ASSERT_TRUE(windows.Create());
    f.Show();
    renderer.SyncAll();
    QApplication::processEvents();
    EXPECT_FALSE(w.ActionOf(f.Item("Read1"))->icon().isNull());
    EXPECT_FALSE(w.ActionOf(f.Item("About1"))->icon().isNull());
    EXPECT_TRUE(w.ActionOf(f.Item("Exit1"))->icon().isNull());

    // With VANZO_TEST_SCREENSHOTS naming a folder, the opened File > Network
    // menu is saved there as a picture, to look at.
    const char* dir = std::getenv("VANZO_TEST_SCREENSHOTS");
    // A variable that is set but empty counts as unset.
    if (dir != nullptr && *dir != '\0') {
        QMenu* network = w.ActionOf(f.Item("Network1"))->menu();
        ASSERT_NE(network, nullptr);
        network->popup(w.mapToGlobal(QPoint(40, 40)));
        QApplication::processEvents();
        network->grab().save(QDir(dir).filePath("file_network_menu.png"));
        network->hide();
    }
    QDir::setCurrent(here);
}

} // namespace
} // namespace vanzo
