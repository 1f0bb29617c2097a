// The Options window as Qt shows it, one page at a time. With
// VANZO_SCREENSHOTS set to a folder, pictures of its pages are saved there.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "mainwindow/options_window.h"
#include "mainwindow/signed_page.h"
#include "objects/partition_object.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vanzo {
namespace {

// The grab draws the widget straight into a pixmap, so the picture does not depend on what else
// covers the screen.
void OptionsSave(QWidget& w, const char* file) {
    if (const char* dir = std::getenv("VANZO_SCREENSHOTS"))
        w.grab().save(QString(dir) + "/" + file);
}

TEST(OptionsWindowQt, ShowsOnePageAndFollowsTheCheckBoxes) {
    TestApp();
    Session s;
    // The session is declared before the form and the form before the renderer, so they are
    // destroyed in the opposite order and neither outlives what it was given.
    TForm9 f(s);
    QtRenderer renderer;
    FormWindow& window = renderer.Render(f);
    f.ShowOptionsPage();
    QApplication::processEvents();
    OptionsSave(window, "options_read_save.png");
    auto* unicode = qobject_cast<QCheckBox*>(window.WidgetOf(f.SaveUnicode));
    ASSERT_NE(unicode, nullptr);
    // withBom depends on SaveUnicode, which starts unchecked in a new session, so it must be
    // hidden although its page is showing.
    EXPECT_FALSE(window.WidgetOf(f.withBom)->isVisible());
    // The click goes in through the Qt widget, so the test covers the way from widget to form and
    // back: Checked changes in the form, then withBom appears in the window.
    unicode->click();
    QApplication::processEvents();
    EXPECT_TRUE(f.SaveUnicode.Checked);
    EXPECT_TRUE(window.WidgetOf(f.withBom)->isVisible());
    EXPECT_FALSE(window.WidgetOf(f.GroupBox2)->isVisible());
    // ShowPage must also hide the page that was up, which is why GroupBox1 is checked along with
    // GroupBox2.
    f.ShowPage(f.GroupBox2, "  Searching for Fragments");
    QApplication::processEvents();
    EXPECT_TRUE(window.WidgetOf(f.GroupBox2)->isVisible());
    EXPECT_FALSE(window.WidgetOf(f.GroupBox1)->isVisible());
    OptionsSave(window, "options_fragments.png");
    f.ShowPage(f.Panel40, "  Repeat Last Command");
    QApplication::processEvents();
    OptionsSave(window, "options_repeat.png");
    // The check boxes of neighbouring items keep apart.
    auto* checks = qobject_cast<QListWidget*>(window.WidgetOf(f.CheckListBox1));
    ASSERT_NE(checks, nullptr);
    // QRect's bottom is the last row inside the rectangle, so touching items have a top of exactly
    // bottom + 1. With a first item at 0 and 20 high, bottom is 19 and a touching item starts at
    // 20; the test wants 21 or more.
    EXPECT_GT(checks->visualItemRect(checks->item(1)).top(),
              checks->visualItemRect(checks->item(0)).bottom() + 1);
}

TEST(OptionsWindowQt, SignedPageShowsItsGridWithPrespecification) {
    TestApp();
    Session s;
    // The page is set up from the session's current network and partition, so both must exist,
    // with the same four vertices, before SetupSignedPartitionPanel runs.
    NewCurrentNetwork(s, 4, 0);
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 4, true);
    // Vertices 1 and 2 go to cluster 1, and 3 and 4 to cluster 3, which leaves number 2 without a
    // vertex.
    for (vint v = 1; v <= 4; ++v)
        s.CurrentPartition->p[v] = v <= 2 ? 1 : 3;
    TForm9 f(s);
    QtRenderer renderer;
    FormWindow& window = renderer.Render(f);
    SetupSignedPartitionPanel(f, s);
    f.ShowPage(f.SignedOptions, "  Structural Balance Partitioning");
    QApplication::processEvents();
    // The options open in two steps: RelaxedBalance brings up RelPrespec, and RelPrespec brings up
    // the grid. Both start hidden, and the clicks below must follow that order.
    EXPECT_FALSE(window.WidgetOf(f.RelPrespec)->isVisible());
    EXPECT_FALSE(window.WidgetOf(f.StringGrid1)->isVisible());
    auto* relaxed = qobject_cast<QCheckBox*>(window.WidgetOf(f.RelaxedBalance));
    ASSERT_NE(relaxed, nullptr);
    relaxed->click();
    QApplication::processEvents();
    EXPECT_TRUE(window.WidgetOf(f.RelPrespec)->isVisible());
    qobject_cast<QCheckBox*>(window.WidgetOf(f.RelPrespec))->click();
    QApplication::processEvents();
    EXPECT_TRUE(s.Options.RelPrespec);
    EXPECT_TRUE(window.WidgetOf(f.StringGrid1)->isVisible());
    EXPECT_EQ(f.StringGrid1.RowCount(), 4);
    OptionsSave(window, "options_signed.png");
}

} // namespace
} // namespace vanzo
