/*
 * Checks that the main window's form model and the Qt widgets drawn from it agree in both
 * directions. Each test builds its own session, scripted dialogs, windows and renderer, and
 * renders the form before the windows are created and shown. Model changes are followed by SyncAll
 * and a turn of the event loop before a widget is inspected. Resizes and double clicks go the
 * other way: they start at the widgets, and the test then reads the form's fields, the session or
 * the dialog record.
 */
#include "mainwindow/program_windows.h"
#include "objects/partition_object.h"
#include "platform/scripted_dialogs.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vanzo {
namespace {

// With VANZO_TEST_SCREENSHOTS naming a folder, the window is saved there as
// a picture, to look at.
void Snapshot(FormWindow& w, const char* name) {
    const char* dir = std::getenv("VANZO_TEST_SCREENSHOTS");
    // An empty value counts as unset, so no picture is written in either case.
    if (dir != nullptr && *dir != '\0') {
        w.grab().save(QDir(dir).filePath(name));
    }
}

TEST(TForm1Panels, SelectorsFollowTheModelAndTheWindowSize) {
    TestApp();
    QString here = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    Session s;
    ScriptedDialogs d;
    ProgramWindows windows(s, d);
    QtRenderer renderer;
    TForm1& f = windows.Form1;
    FormWindow& w = renderer.Render(f);
    ASSERT_TRUE(windows.Create());
    f.Show();
    for (int i = 1; i <= 2; ++i) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 10, true);
        // The label goes to whichever partition is current after the append, so the second pass
        // leaves "2. From file part2.clu (10)" current, the text the combo box must show below.
        s.CurrentPartition->vsebina =
            std::to_string(i) + ". From file part" + std::to_string(i) + ".clu (10)";
    }
    f.RefreshSelectors();
    renderer.SyncAll();
    QApplication::processEvents();

    auto* clustering = dynamic_cast<QComboBox*>(w.WidgetOf(f.Clustering));
    ASSERT_NE(clustering, nullptr);
    EXPECT_EQ(clustering->currentText().toStdString(), "2. From file part2.clu (10)");
    EXPECT_TRUE(w.WidgetOf(f.TretjiPart)->isVisibleTo(&w));
    Snapshot(w, "main_window.png");

    // Only the width changes. The event loop must turn before the checks, which compare the
    // model's new width with the widget's.
    w.resize(300, w.height());
    QApplication::processEvents();
    EXPECT_EQ(f.ClientWidth(), 300);
    EXPECT_EQ(w.WidgetOf(f.Relations)->width(), f.Relations.Width);
    EXPECT_LT(f.Relations.Width, 300);
    Snapshot(w, "main_window_narrow.png");

    // Widened: the client area ends 5 pixels below the last panel, with no
    // blank strip under it, and the model keeps the client height shown.
    w.resize(700, w.height());
    QApplication::processEvents();
    EXPECT_EQ(w.Client()->height(), f.Panel2.Top + f.Panel2.Height + 5);
    EXPECT_EQ(f.ClientHeight(), w.Client()->height());
    EXPECT_EQ(w.height(), w.menuBar()->height() + w.Client()->height());
    QDir::setCurrent(here);
}

// A double click on a selector's text reaches its handler: the viewer of the
// object opens.
TEST(TForm1Panels, DoubleClickOnASelectorShowsItsObject) {
    TestApp();
    QString here = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    Session s;
    ScriptedDialogs d;
    ProgramWindows windows(s, d);
    QtRenderer renderer;
    TForm1& f = windows.Form1;
    FormWindow& w = renderer.Render(f);
    // The viewer needs its widgets too, since the double click is expected to open it.
    renderer.Render(windows.Form3);
    ASSERT_TRUE(windows.Create());
    f.Show();
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 10, true);
    s.CurrentPartition->vsebina = "1. From file part1.clu (10)";
    f.RefreshSelectors();
    renderer.SyncAll();
    QApplication::processEvents();
    // Hidden beforehand, so its being visible later can only come from what follows.
    ASSERT_FALSE(windows.Form3.Visible);

    auto* clustering = dynamic_cast<QComboBox*>(w.WidgetOf(f.Clustering));
    ASSERT_NE(clustering, nullptr);
    // Only an editable combo box has a line edit; the double click is sent to that child because
    // it covers the text.
    ASSERT_NE(clustering->lineEdit(), nullptr);
    QTest::mouseDClick(clustering->lineEdit(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(windows.Form3.Visible);
    EXPECT_EQ(s.CurrentPartition, s.PartitionList);
    QDir::setCurrent(here);
}

// Tools > Remove Program shows the program list over the whole client area,
// on top of the panels; a double click on a line asks and hides it again.
TEST(TForm1Panels, TheProgramListCoversThePanels) {
    TestApp();
    QString here = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    Session s;
    ScriptedDialogs d;
    ProgramWindows windows(s, d);
    QtRenderer renderer;
    TForm1& f = windows.Form1;
    FormWindow& w = renderer.Render(f);
    ASSERT_TRUE(windows.Create());
    f.Show();
    // Answers are queued before the clicks that use them; "Env" returns as the program's name in
    // the removal question.
    d.AddAnswers({"/usr/bin/env", "", "Env"});
    f.Item("AddPro1").OnClick();
    f.Item("RemoveProgram1").OnClick();
    renderer.SyncAll();
    QApplication::processEvents();
    auto* list = dynamic_cast<QListWidget*>(w.WidgetOf(f.ListBox1));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisibleTo(&w));
    const QPoint middle(w.Client()->width() / 2, w.Client()->height() / 2);
    // childAt gives the visible child at that point, which may be the list's own viewport, hence
    // the ancestor check. A panel lying above the list would be returned instead.
    const QWidget* hit = w.Client()->childAt(middle);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == list || list->isAncestorOf(hit));
    Snapshot(w, "main_window_program_list.png");
    d.AddAnswer("no");
    list->setCurrentRow(0);
    // The signal is emitted directly, without a mouse event, for the first row. With "no" as the
    // answer, the list must still be hidden afterwards.
    emit list->itemDoubleClicked(list->item(0));
    QApplication::processEvents();
    EXPECT_FALSE(f.ListBox1.Visible);
    EXPECT_EQ(d.MessageTexts().back(), "Do you want to remove program Env?");
    QDir::setCurrent(here);
}

} // namespace
} // namespace vanzo
