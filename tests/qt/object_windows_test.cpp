// The partition, permutation, vector, cluster and hierarchy windows as Qt
// shows them: a grid cell's editor starts from the window's text and hands
// every keystroke to it. With VANZO_SCREENSHOTS set to a folder, a picture
// of each window is saved there.
#include "core/frame/session.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/network.h"
#include "objects/cluster_object.h"
#include "objects/cluster_window.h"
#include "objects/hierarchy_object.h"
#include "objects/hierarchy_window.h"
#include "objects/partition_object.h"
#include "objects/partition_window.h"
#include "objects/permutation_window.h"
#include "objects/vector_object.h"
#include "objects/vector_window.h"
#include "platform/scripted_dialogs.h"
#include "platform/tempfile.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace vanzo {
namespace {

// Sets up a session with scripted dialogs, a log file of its own and a network of four vertices.
// The forms are locals of each test, so they are destroyed before the renderer and the session
// they use.
class ObjectWindowsQt : public ::testing::Test {
protected:
    ObjectWindowsQt() {
        TestApp();
        s.dialogs = &dialogs;
        // The edits log through their commands' runs, into the log file.
        s.LogFileName = CreateTempFile(TempFolder(), "vanzo-object-windows-", ".log");
        NewCurrentNetwork(s, 4, 0);
        // The names are given only where vertices carry full data. Vertices count from 1 and the
        // array from 0, so vertex 1 gets names[0], "Ana".
        if (FullVertexData) {
            const char* names[] = {"Ana", "Bor", "Cene", "Dora"};
            for (vint v = 1; v <= 4; ++v)
                s.CurrentNetwork->vd[static_cast<std::size_t>(v)]->id = names[v - 1];
        }
    }
    // The body runs before the members are destroyed, so the file name is still there to use.
    ~ObjectWindowsQt() override { std::remove(s.LogFileName.c_str()); }
    // Reads the file afresh on each call, so a test can look at the log after each edit. A
    // carriage return and what follows it are cut off; a line without one stays whole, as find
    // then gives npos.
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        std::ifstream in(s.LogFileName);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.find('\r')));
        return lines;
    }
    // The form must have been rendered before, as its window is dereferenced unchecked. Tests also
    // lean on this to bring the window up to date: the sync and the event round happen even when
    // no picture is saved.
    void Shoot(Form& form, const char* file) {
        FormWindow& window = *renderer.WindowOf(form);
        renderer.SyncAll();
        QCoreApplication::processEvents();
        if (const char* dir = std::getenv("VANZO_SCREENSHOTS"))
            window.grab().save(QString(dir) + "/" + file);
    }

    // Gives null when the grid's widget is not a table view, so callers assert on the result
    // first.
    QTableView* Table(Form& form, StringGrid& grid) {
        return dynamic_cast<QTableView*>(renderer.WindowOf(form)->WidgetOf(grid));
    }
    // The cell's text fits its column as the table draws it: inside the
    // style's text margins on both sides and the grid line.
    static void ExpectWhole(QTableView* table, int row, int col) {
        const QString text = table->model()->index(row, col).data().toString();
        // Qt's item delegates keep the style's focus margin plus one pixel free on each side of a
        // text.
        const int margin =
            table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        // With a margin of 3, a column of 60 pixels leaves 60 - 6 - 1 = 53 for the text.
        const int room = table->columnWidth(col) - 2 * margin - 1;
        EXPECT_LE(QFontMetrics(table->font()).horizontalAdvance(text), room)
            << "\"" << text.toStdString() << "\" in column " << col << " of "
            << table->font().family().toStdString() << " " << table->font().pointSize();
    }

    Session s;
    ScriptedDialogs dialogs;
    QtRenderer renderer;
};

TEST_F(ObjectWindowsQt, PartitionCellEditorReportsEveryKeystroke) {
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 4, true);
    clu1& p = *s.CurrentPartition;
    // Entry 0 is a filler, because vertices count from 1: vertex 3 is in cluster 12.
    p.p = {0, 1, 2, 12, 1};
    p.vsebina = "1. Groups (4)";
    TForm3 w(s);
    renderer.Render(w);
    w.ShowPartitionEditor(true);
    Shoot(w, "form3_partition_editor.png");

    auto* table = dynamic_cast<QTableView*>(renderer.WindowOf(w)->WidgetOf(w.StringGrid1));
    ASSERT_NE(table, nullptr);
    // Rows of pixels per inch / 5, whatever height the header keeps for its font.
    EXPECT_EQ(w.StringGrid1.DefaultRowHeight, 19);
    // At 96 pixels per inch the whole-number division 96 / 5 gives 19.
    EXPECT_EQ(table->rowHeight(3), 19);
    QAbstractItemModel* cells = table->model();
    // Row 0 is the header, so row 3 belongs to vertex 3; column 0 holds the labels and column 1
    // the values.
    EXPECT_EQ(cells->index(3, 1).data().toString(), "12");
    EXPECT_TRUE(cells->index(3, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    ExpectWhole(table, 3, 1);
    ExpectWhole(table, 4, 0);
    // Every edit trigger is on: choosing the cell opens its editor.
    table->setCurrentIndex(cells->index(2, 1));
    auto* editor = table->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The text comes padded on the left: the largest value, 12, has two digits, and the text is
    // three characters wide.
    EXPECT_EQ(editor->text(), "  2");
    editor->setText("4");
    // QLineEdit::setText does not send textEdited, which is kept for the user's typing, so the
    // test sends it after each change.
    emit editor->textEdited("4");
    editor->setText("45");
    emit editor->textEdited("45");
    EXPECT_EQ(p.p[2], 45);
    // Each keystroke is a command with the whole text typed so far, so typing 45 logs 4 first and
    // then 45.
    EXPECT_EQ(Log(), (std::vector<std::string>{"C 1 PUT 2 4", "C 1 PUT 2 45"}));
}

// The largest partition the editor takes, with a label column: three million
// cells. Opening it and editing its last cell must not walk the cells for
// the view; a slow run of this test is the sign that it does.
TEST_F(ObjectWindowsQt, AMillionRowPartitionEditorOpensAndTakesAnEdit) {
    constexpr vint n = 1000000;
    // Replaces the fixture's network of four vertices, so that the network and the partition have
    // the same size.
    NewCurrentNetwork(s, n, 0);
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& p = *s.CurrentPartition;
    for (vint v = 1; v <= n; ++v)
        p.p[static_cast<std::size_t>(v)] = v % 5;
    p.vsebina = "1. Large (1000000)";
    TForm3 w(s);
    renderer.Render(w);
    w.ShowPartitionEditor(true);
    Shoot(w, "form3_partition_editor_large.png");

    auto* table = dynamic_cast<QTableView*>(renderer.WindowOf(w)->WidgetOf(w.StringGrid1));
    ASSERT_NE(table, nullptr);
    QAbstractItemModel* cells = table->model();
    // One row for each vertex and the header row, which puts the last vertex in row n.
    ASSERT_EQ(cells->rowCount(), n + 1);
    ExpectWhole(table, n, 0); // "1000000"
    const QModelIndex last = cells->index(n, 1);
    // The values are v % 5, and 1000000 % 5 is 0.
    EXPECT_EQ(last.data().toString(), "0");
    table->scrollTo(last);
    table->setCurrentIndex(last); // the editor takes the focus from outside the table
    EXPECT_EQ(w.StringGrid1.Row, n);
    EXPECT_EQ(w.StringGrid1.Col, 1);
    auto* editor = table->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), " 0");
    // Stands for typing 3, then 4, then deleting the 4. The partition and the last log line must
    // end at 3, not at the longer text between.
    for (const char* typed : {"3", "34", "3"}) {
        editor->setText(typed);
        emit editor->textEdited(typed);
    }
    EXPECT_EQ(p.p[static_cast<std::size_t>(n)], 3);
    EXPECT_EQ(Log().back(), "C 1 PUT 1000000 3");
    // The keystrokes have already changed the partition; Return commits the editor, after which
    // the grid's own cell is checked. Qt's delegate queues that commit, so events must run before
    // the checks.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &enter);
    QCoreApplication::processEvents(); // the editor hands its text over
    // The grid takes the column first and then the row, the reverse of the model's index(row,
    // column).
    EXPECT_EQ(w.StringGrid1.Cell(1, static_cast<int>(n)), "3");
    EXPECT_EQ(last.data().toString(), "3");
    Shoot(w, "form3_partition_editor_large_edited.png");
    // Changes by code, each followed by the window catching up.
    for (int i = 0; i < 100; ++i) {
        w.StringGrid1.SetCell(1, 5, std::to_string(i));
        w.Changed();
        LetEventsThrough();
    }
    EXPECT_EQ(cells->index(5, 1).data().toString(), "99");
}

// The widest value of each column shows whole, at the grid's own size and
// at the sizes the window takes from the options when it is activated.
TEST_F(ObjectWindowsQt, EditorColumnsShowTheirWidestTextsWhole) {
    NewVector(s, s.VectorList, s.CurrentVector, 4);
    // Mixes a long negative number with a fraction, a large number and a small one, so that the
    // widest text can change with the number format.
    s.CurrentVector->p = {0, 1000, -123456.5, 0.25, 1e9};
    s.CurrentVector->vsebina = "1. Weights (4)";
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 4, true);
    s.CurrentPartition->p = {0, 1000000, 2, -30000, 4};
    s.CurrentPartition->vsebina = "1. Groups (4)";
    TForm12 vectors(s);
    TForm3 partitions(s);
    renderer.Render(vectors);
    renderer.Render(partitions);
    for (bool scientific : {false, true}) {
        s.Options.ScientificFormat = scientific;
        // The sizes go down from 12 and then up to 24, so widths kept from the size before would
        // be too narrow when the font grows.
        for (int points : {12, 8, 10, 16, 24}) {
            vectors.ShowVectorEditor(true);
            partitions.ShowPartitionEditor(true);
            // The size is changed after the editors are shown and before they are activated, so
            // the columns filled at the earlier size have to be fitted again.
            s.FontSize = points;
            vectors.FormActivate();
            partitions.FormActivate();
            renderer.SyncAll();
            SCOPED_TRACE(testing::Message() << points << " points");
            for (auto [form, grid] : {std::pair<Form*, StringGrid*>{&vectors, &vectors.StringGrid1},
                                      {&partitions, &partitions.StringGrid1}}) {
                QTableView* table = Table(*form, *grid);
                ASSERT_NE(table, nullptr);
                ASSERT_EQ(table->font().pointSize(), points);
                // Row 0 is included, so the header texts must fit as well as the four vertices.
                for (int row = 0; row <= 4; ++row) {
                    ExpectWhole(table, row, 0);
                    ExpectWhole(table, row, 1);
                }
            }
        }
    }
    s.Options.ScientificFormat = false;
    s.FontSize = 12;
    vectors.ShowVectorEditor(true);
    Shoot(vectors, "form12_vector_editor_wide.png");
}

// An interchange in a large permutation changes the two entries in the list
// and leaves the rest of it, and where it is scrolled to, as it was.
TEST_F(ObjectWindowsQt, AnInterchangeInALargePermutationKeepsTheListInPlace) {
    constexpr vint n = 25000;
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, n, false);
    clu1& p = *s.CurrentPermutation;
    for (vint v = 1; v <= n; ++v)
        p.p[static_cast<std::size_t>(v)] = v;
    p.vsebina = "1. Order (25000)";
    TForm5 w(s);
    renderer.Render(w);
    w.ShowPermutationEditor();
    LetEventsThrough();
    auto* list = dynamic_cast<QListWidget*>(renderer.WindowOf(w)->WidgetOf(w.ListBox1));
    ASSERT_NE(list, nullptr);
    // The list has no header row: row r shows entry r + 1.
    ASSERT_EQ(list->count(), n);
    list->scrollToItem(list->item(12000), QAbstractItemView::PositionAtCenter);
    list->setCurrentRow(12000);
    const int scrolled = list->verticalScrollBar()->value();
    // The item pointers are kept only for comparison at the end. If the list were cleared and
    // filled again, the texts could match while the items were new ones.
    std::vector<QListWidgetItem*> items;
    for (int i = 0; i < n; ++i)
        items.push_back(list->item(i));
    std::vector<int> changed;
    // Declared after the vector, so it is destroyed first and ends the connection before the
    // vector the handler writes to is gone.
    QObject context;
    QObject::connect(list->model(), &QAbstractItemModel::dataChanged, &context,
                     [&](const QModelIndex& a, const QModelIndex& b) {
                         for (int r = a.row(); r <= b.row(); ++r)
                             changed.push_back(r);
                     });

    // Row 12000 is entry 12001. Answering 12010 gives it that value, and entry 12010, which held
    // it, gets 12001 in exchange; the rows that change are therefore 12000 and 12009. The answer
    // is queued first because the double click asks at once.
    dialogs.AddAnswer("12010");
    emit list->itemDoubleClicked(list->item(12000));
    EXPECT_EQ(p.p[12001], 12010);
    EXPECT_EQ(p.p[12010], 12001);
    // Sorted because the order of the two updates does not matter. An extra or repeated row still
    // fails the comparison.
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, (std::vector<int>{12000, 12009}));
    EXPECT_EQ(list->item(12000)->text().toStdString(), w.ListBox1.Items[12000]);
    EXPECT_EQ(list->item(12009)->text().toStdString(), w.ListBox1.Items[12009]);
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(list->currentRow(), 12000);
    // ASSERT stops at the first item that differs, where EXPECT could report thousands.
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(list->item(i), items[static_cast<std::size_t>(i)]) << i;
}

TEST_F(ObjectWindowsQt, EveryWindowShows) {
    NewVector(s, s.VectorList, s.CurrentVector, 4);
    s.CurrentVector->p = {0, 1.5, -2.25, 1000, 0.000001};
    s.CurrentVector->vsebina = "1. Degree (4)";
    TForm12 vectors(s);
    renderer.Render(vectors);
    vectors.ShowVectorEditor(true);
    Shoot(vectors, "form12_vector_editor.png");
    vectors.ViewVector(*s.CurrentVector);
    Shoot(vectors, "form12_vector_viewer.png");

    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 4, false);
    s.CurrentPermutation->p = {0, 2, 1, 4, 3};
    s.CurrentPermutation->vsebina = "1. Order (4)";
    TForm5 permutations(s);
    renderer.Render(permutations);
    permutations.ShowPermutationEditor();
    Shoot(permutations, "form5_permutation_editor.png");

    NewCluster(s, s.ClusterList, s.CurrentCluster);
    for (vint v : {1, 3})
        AppendToRing(s.CurrentCluster->k, v);
    // The ring is filled directly, so the size is set by hand to match its two vertices.
    s.CurrentCluster->dimen = 2;
    s.CurrentCluster->vsebina = "1. Chosen (2)";
    TForm6 clusters(s);
    renderer.Render(clusters);
    clusters.ShowClusterEditor();
    Shoot(clusters, "form6_cluster_editor.png");

    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier& h = *s.CurrentHierarchy;
    h.vsebina = "1. Clusters (4)";
    vozel* a = AddChildNode(h.k, "Left", "1", 2, 0, NodeClose, 0);
    vozel* b = AddChildNode(h.k, "Right", "2", 3, 0, NodePlain, 0);
    vozel* a1 = AddChildNode(a, "Inner", "1.1", 4, 0, NodeCut, 0);
    // Each vertex is put into its node's ring and then counted in the node and those above it.
    // Left therefore shows 2: vertex 2 of its own and vertex 1 from Inner.
    for (auto [node, v] : {std::pair{a1, 1}, {a, 2}, {b, 3}, {b, 4}}) {
        AppendToRing(node->cluster, v);
        CountUpToRoot(node);
    }
    TForm7 tree(s);
    // The tree lists a node's vertices in this window, so it must be set before the right button
    // is used below.
    tree.ClusterWindow = &clusters;
    renderer.Render(tree);
    tree.ShowHierarchyTree();
    // A path of child positions from the top: the root, its first child Left, and Left's first
    // child Inner.
    tree.TreeView1.Selected = {0, 0, 0};
    tree.Up1Click(); // a first child stays where it is
    auto* widget = dynamic_cast<QTreeWidget*>(renderer.WindowOf(tree)->WidgetOf(tree.TreeView1));
    ASSERT_NE(widget, nullptr);
    renderer.SyncAll();
    ASSERT_EQ(widget->topLevelItemCount(), 1);
    EXPECT_EQ(widget->topLevelItem(0)->child(0)->text(0), "1 Left (2) (Close)");
    Shoot(tree, "form7_hierarchy.png");
    // The right button lists the selected node and keeps the selection.
    QWidget* viewport = widget->viewport();
    // The click lands on the root's row while Inner is selected, so the test can tell the selected
    // node from the one under the mouse.
    QPoint at = widget->visualItemRect(widget->topLevelItem(0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    EXPECT_EQ(tree.TreeView1.Selected, (std::vector<int>{0, 0, 0}));
    Shoot(clusters, "form6_cluster_viewer.png");
    EXPECT_EQ(clusters.Caption, "Viewing Cluster   ---    Subtree of 1.1 Inner (1) (Cut)");
    // Inner holds one vertex, so one line is listed.
    EXPECT_EQ(clusters.Memo1.Lines.size(), 1u);
}

TEST_F(ObjectWindowsQt, ActivatingTheWindowRefillsItForTheCurrentObject) {
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 2, true);
    s.CurrentPartition->p = {0, 1, 2};
    s.CurrentPartition->vsebina = "1. First (2)";
    TForm3 w(s);
    FormWindow& window = renderer.Render(w);
    w.ShowPartitionEditor(true);
    renderer.SyncAll();
    // The new partition becomes the current one while the window still shows the first; nothing
    // tells the form until it is activated.
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 1, true);
    s.CurrentPartition->p = {0, 7};
    s.CurrentPartition->vsebina = "2. Second (1)";
    window.activateWindow();
    // activateWindow only asks the window system, which may answer late or not at all; this call
    // makes the window active within Qt.
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Caption, "Editing Partition: 2. Second (1)");
    // The form's caption and the Qt title are checked apart, since the title follows only when the
    // form's change reaches the window.
    EXPECT_EQ(window.windowTitle(), "Editing Partition: 2. Second (1)");
}

TEST_F(ObjectWindowsQt, ADoubleClickOnTheClusterListAsksOnce) {
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    s.CurrentCluster->vsebina = "1. C (0)";
    TForm6 w(s);
    FormWindow& window = renderer.Render(w);
    w.ShowClusterEditor();
    renderer.SyncAll();
    auto* list = dynamic_cast<QListWidget*>(window.WidgetOf(w.ListBox1));
    ASSERT_NE(list, nullptr);
    QPoint at = list->visualItemRect(list->item(0)).center();
    QWidget* viewport = list->viewport();
    // This is the order Qt delivers for a double click: the second press arrives as
    // MouseButtonDblClick, not as another MouseButtonPress.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // The held buttons are those after the event, so a release of the only button passes
        // NoButton.
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }
    // The cluster is empty, yet its list has a row to click, which asks for a new vertex. Exactly
    // one record shows that the single clicks within the double click did not ask too.
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].caption, "Adding new vertex");
}

} // namespace
} // namespace vanzo
