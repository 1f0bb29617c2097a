// List boxes, check list boxes and memos follow their models at the cost of
// what changed: unchanged items and lines keep their widget items and text,
// and with them the scroll position and the selection.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QAbstractItemModel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vanzo {
namespace {

class ListsForm : public Form {
public:
    ListsForm() : Form("Form5") {
        SetClientWidth(400);
        SetClientHeight(400);
        ListBox1.SetBounds(0, 0, 200, 300);
        CheckListBox1.SetBounds(200, 0, 200, 300);
        Memo1.SetBounds(0, 300, 400, 100);
        Memo1.OnChange = [this] { ++memoChanges; };
    }
    ListBox ListBox1{*this, "ListBox1"};
    CheckListBox CheckListBox1{*this, "CheckListBox1"};
    Memo Memo1{*this, "Memo1"};
    int memoChanges = 0;
};

// What a model told its views since the last Clear: rows whose data changed,
// and whether rows were inserted, removed or all reset.
struct ModelEvents {
    // The lambdas capture this and are tied to context, so a recorder that goes out of scope in
    // one round gets no calls in the next. Both ends of the ranges Qt reports are inclusive: rows
    // 3 to 4 count as two.
    explicit ModelEvents(QAbstractItemModel* model) {
        QObject::connect(model, &QAbstractItemModel::dataChanged, &context,
                         [this](const QModelIndex& a, const QModelIndex& b) {
                             for (int r = a.row(); r <= b.row(); ++r)
                                 changedRows.insert(r);
                         });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &context,
                         [this](const QModelIndex&, int a, int b) { inserted += b - a + 1; });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context,
                         [this](const QModelIndex&, int a, int b) { removed += b - a + 1; });
        QObject::connect(model, &QAbstractItemModel::modelReset, &context, [this] { ++resets; });
    }
    void Clear() {
        changedRows.clear();
        inserted = removed = resets = 0;
    }
    QObject context; // the connections end with it
    std::set<int> changedRows;
    int inserted = 0, removed = 0, resets = 0;
};

// Numbers start at 1, so the text at index i ends in i + 1: Numbered(3, "w") gives w1, w2, w3.
std::vector<std::string> Numbered(int n, const std::string& prefix) {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        items.push_back(prefix + std::to_string(i + 1));
    return items;
}

std::vector<std::string> TextsOf(const QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(list->item(i)->text().toStdString());
    return out;
}

class ListBindingsTest : public ::testing::Test {
protected:
    // Renders the form while its lists are still empty, so what the tests write later arrives as
    // an update and not with the first rendering.
    ListBindingsTest() {
        TestApp();
        renderer.Render(form);
    }
    template <class W> W* Widget(const Control& c) {
        return dynamic_cast<W*>(renderer.WindowOf(form)->WidgetOf(c));
    }
    ListsForm form;
    QtRenderer renderer;
};

// The permutation editor swaps two entries of up to 25,000 at a time.
TEST_F(ListBindingsTest, ASwapInALargeListChangesOnlyTheSwappedItems) {
    constexpr int n = 25000;
    form.ListBox1.Items = Numbered(n, "entry ");
    form.ListBox1.ItemIndex = 12000;
    form.Changed();
    LetEventsThrough();
    auto* list = Widget<QListWidget>(form.ListBox1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), n);
    // Puts the selected row in the middle of the view, so that moving the selection to the
    // neighbouring row gives no reason to scroll.
    list->scrollToItem(list->item(12000), QAbstractItemView::PositionAtCenter);
    const int scrolled = list->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    std::vector<QListWidgetItem*> before;
    for (int i = 0; i < n; ++i)
        before.push_back(list->item(i));
    ModelEvents events(list->model());

    for (int round = 0; round < 3; ++round) {
        std::swap(form.ListBox1.Items[12000], form.ListBox1.Items[12001]);
        // The selection goes along with the moved entry: to 12001, back to 12000, then to 12001
        // again.
        form.ListBox1.ItemIndex = round % 2 == 0 ? 12001 : 12000;
        form.Changed();
        LetEventsThrough();
        // Exactly the two swapped rows may be touched. Rewriting all 25,000 would show up here,
        // and removing and inserting items in the sum on the next line.
        EXPECT_EQ(events.changedRows, (std::set<int>{12000, 12001}));
        EXPECT_EQ(events.inserted + events.removed + events.resets, 0);
        events.Clear();
        EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
        EXPECT_EQ(list->currentRow(), form.ListBox1.ItemIndex);
        EXPECT_EQ(list->item(12000)->text().toStdString(), form.ListBox1.Items[12000]);
        EXPECT_EQ(list->item(12001)->text().toStdString(), form.ListBox1.Items[12001]);
    }
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(list->item(i), before[static_cast<std::size_t>(i)]) << i;

    // The same items again, as a refill writes them: nothing to do.
    form.ListBox1.Items = Numbered(n, "entry ");
    form.Changed();
    LetEventsThrough();
    // Three swaps are an odd number, so the two entries were still exchanged when the refill came.
    // It puts these two back and finds the other 24,998 as they were.
    EXPECT_EQ(events.changedRows, (std::set<int>{12000, 12001}));
    EXPECT_EQ(TextsOf(list), form.ListBox1.Items);
    events.Clear();
    form.Changed();
    LetEventsThrough();
    EXPECT_TRUE(events.changedRows.empty());
}

TEST_F(ListBindingsTest, ItemsThatComeAndGoAtTheEndLeaveTheOthersAlone) {
    // A first item whose text changes, as from "a" to "z", keeps its widget item and gets a new
    // text. keepsFirst is false where one of the lists is empty, as there is no first item on both
    // sides to compare.
    struct Case {
        std::vector<std::string> from, to;
        bool keepsFirst; // the first item stays the same widget item
    } cases[] = {
        {{"a", "b", "c"}, {"a", "x", "c", "d", "e"}, true},
        {{"a", "b", "c", "d"}, {"a", "b"}, true},
        {{"a", "b", "c"}, {"z", "b"}, true},
        {{"a", "b"}, {}, false},
        {{}, {"a", "b"}, false},
        {{"a", "b", "c", "d", "e", "f"}, {"p"}, true},
        {{"a"}, {"p", "q", "r", "s", "t", "u"}, true},
        {{"a", "b", "c", "d", "e", "f"}, {"p", "q", "r", "s", "t", "u", "v"}, true},
    };
    auto* list = Widget<QListWidget>(form.ListBox1);
    for (const Case& c : cases) {
        form.ListBox1.Items = c.from;
        // No selection to start from, since the index left by the case before could lie beyond the
        // end of this list.
        form.ListBox1.ItemIndex = -1;
        form.Changed();
        LetEventsThrough();
        QListWidgetItem* first = list->count() > 0 ? list->item(0) : nullptr;
        ModelEvents events(list->model());
        form.ListBox1.Items = c.to;
        // Selects the last item, and gives -1, no selection, for an empty list.
        form.ListBox1.ItemIndex = static_cast<int>(c.to.size()) - 1;
        form.Changed();
        LetEventsThrough();
        SCOPED_TRACE(testing::Message() << c.from.size() << " to " << c.to.size());
        EXPECT_EQ(TextsOf(list), c.to);
        EXPECT_EQ(list->currentRow(), form.ListBox1.ItemIndex);
        if (c.keepsFirst) {
            EXPECT_EQ(list->item(0), first);
            EXPECT_EQ(events.resets, 0);
        }
        // The difference in length is all that may come or go: 3 to 5 items means 2 inserted and
        // none removed, 6 to 1 means 5 removed and none inserted.
        const int grown = static_cast<int>(c.to.size()) - static_cast<int>(c.from.size());
        if (c.keepsFirst) {
            EXPECT_EQ(events.inserted, std::max(grown, 0));
            EXPECT_EQ(events.removed, std::max(-grown, 0));
        }
    }
}

TEST_F(ListBindingsTest, CheckMarksChangeOnlyWhereTheModelsDo) {
    constexpr int n = 5000;
    CheckListBox& box = form.CheckListBox1;
    box.Items = Numbered(n, "v");
    // Marks 0, 3, 6 and so on. Of the rows sampled below, 0 and 3 are ticked, while 1, 2 and 4999
    // are not.
    for (int i = 0; i < n; i += 3)
        box.SetChecked(i, true);
    form.Changed();
    LetEventsThrough();
    auto* list = Widget<QListWidget>(box);
    ASSERT_EQ(list->count(), n);
    for (int i : {0, 1, 2, 3, n - 1}) {
        EXPECT_TRUE(list->item(i)->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(list->item(i)->checkState() == Qt::Checked, box.IsChecked(i)) << i;
    }
    ModelEvents events(list->model());

    box.SetChecked(1, true);
    box.SetChecked(3, false);
    form.Changed();
    LetEventsThrough();
    EXPECT_EQ(events.changedRows, (std::set<int>{1, 3}));
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(3)->checkState(), Qt::Unchecked);
    events.Clear();
    form.Changed();
    LetEventsThrough();
    EXPECT_TRUE(events.changedRows.empty());

    // Items appended are checkable and carry their marks.
    box.Items.push_back("new");
    // Checked is a list of its own beside Items and is lengthened by hand to 5001 entries before
    // index 5000 is marked.
    box.Checked.resize(static_cast<std::size_t>(n) + 1, false);
    box.SetChecked(n, true);
    form.Changed();
    LetEventsThrough();
    ASSERT_EQ(list->count(), n + 1);
    EXPECT_TRUE(list->item(n)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(list->item(n)->checkState(), Qt::Checked);

    // The user's toggle reaches the model, and the model's next change of
    // that mark reaches the widget again.
    list->item(2)->setCheckState(Qt::Checked);
    EXPECT_TRUE(box.IsChecked(2));
    EXPECT_EQ(box.ItemIndex, 2);
    // The model's mark was off before the user's tick and is off again now. The binding must have
    // taken note of the tick, or it would find nothing changed and leave the item checked.
    box.SetChecked(2, false);
    form.Changed();
    LetEventsThrough();
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);

    // A list refilled with other items: every mark as the model has it.
    box.Items = Numbered(3, "w");
    box.Checked = {false, true, false};
    form.Changed();
    LetEventsThrough();
    ASSERT_EQ(list->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->item(i)->checkState() == Qt::Checked, i == 1) << i;
}

// The stretch of text a change of the document replaced.
struct DocumentEdits {
    explicit DocumentEdits(QTextDocument* doc) {
        // contentsChange reports a position, which is not needed here, and the numbers of
        // characters lost and gained. The parameters hide the members of the same name, hence
        // this->.
        QObject::connect(doc, &QTextDocument::contentsChange, &context,
                         [this](int, int removed, int added) {
                             this->removed += removed;
                             this->added += added;
                             ++count;
                         });
    }
    QObject context; // the connection ends with it
    int removed = 0, added = 0, count = 0;
};

TEST_F(ListBindingsTest, MemoChangesReplaceOnlyTheChangedLines) {
    using Lines = std::vector<std::string>;
    const Lines base = Numbered(2000, "line ");
    auto with = [&](auto change) {
        Lines l = base;
        change(l);
        return l;
    };
    // The limits leave room for replacing one stretch around all changes. For two lines apart that
    // is index 10 to 20: 87 characters lost and 75 gained, 162 in all and under 200. Setting the
    // whole text anew would cost over 18,000 characters each way.
    struct Case {
        const char* what;
        Lines to;
        int at_most; // characters the document may lose and gain
    } cases[] = {
        {"a line in the middle", with([](Lines& l) { l[1000] = "changed"; }), 40},
        {"two lines apart", with([](Lines& l) { l[10] = "x", l[20] = "y"; }), 200},
        {"lines inserted", with([](Lines& l) {
             l.insert(l.begin() + 500, {"n1", "n2"});
         }),
         20},
        {"lines removed", with([](Lines& l) { l.erase(l.begin() + 500, l.begin() + 503); }), 60},
        {"the first line", with([](Lines& l) { l[0] = "first"; }), 40},
        {"a line before the first", with([](Lines& l) { l.insert(l.begin(), "top"); }), 20},
        {"the last line", with([](Lines& l) { l.back() = "last"; }), 40},
        {"the last lines removed", with([](Lines& l) { l.resize(1990); }), 200},
        {"a line emptied", with([](Lines& l) { l[7] = ""; }), 40},
        {"lines appended", with([](Lines& l) { l.push_back("more"); }), 20},
    };
    auto* memo = Widget<QPlainTextEdit>(form.Memo1);
    ASSERT_NE(memo, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.Memo1.Lines = base;
        form.Changed();
        LetEventsThrough();
        // Scrolled far down, so that a text set anew, which moves the view to the top, would be
        // noticed.
        memo->verticalScrollBar()->setValue(1200);
        DocumentEdits edits(memo->document());
        form.Memo1.Lines = c.to;
        form.Changed();
        LetEventsThrough();
        EXPECT_EQ(memo->toPlainText().toStdString(), form.Memo1.JoinedText());
        EXPECT_LE(edits.removed + edits.added, c.at_most);
        EXPECT_EQ(memo->verticalScrollBar()->value(), 1200);
        EXPECT_EQ(form.memoChanges, 0); // a change by code fires no event
    }
}

TEST_F(ListBindingsTest, MemoShowsEveryChangeOfItsLines) {
    using Lines = std::vector<std::string>;
    // Pairs of line lists, the second shown after the first; empty texts and
    // single empty lines are where the document and the lines differ most.
    std::pair<Lines, Lines> cases[] = {
        {{}, {"a"}},
        {{"a"}, {}},
        {{""}, {"", "a"}},
        {{"", "a"}, {""}},
        {{"a", "b"}, {"b"}},
        {{"a", "b"}, {"a"}},
        {{"a"}, {"b", "a"}},
        {{"a"}, {"a", "", ""}},
        {{"x", "y", "z"}, {"x", "", "z"}},
        {{"äö", "ü"}, {"äö"}},
        {{"a", "b", "a"}, {"a"}},
        {{"a", "a"}, {"a", "a", "a"}},
    };
    auto* memo = Widget<QPlainTextEdit>(form.Memo1);
    for (const auto& [from, to] : cases) {
        form.Memo1.Lines = from;
        form.Changed();
        LetEventsThrough();
        form.Memo1.Lines = to;
        form.Changed();
        LetEventsThrough();
        // A separate memo model gives the expected text by the same joining rule; the widget is
        // compared with it and not with the memo it follows.
        Memo reference(form, "reference");
        reference.Lines = to;
        EXPECT_EQ(memo->toPlainText().toStdString(), reference.JoinedText())
            << from.size() << " lines to " << to.size();
        // A Qt document has one block even when empty, so no lines and a single empty line both
        // give 1, while {"a", "", ""} gives 3.
        EXPECT_EQ(memo->document()->blockCount(), std::max<int>(1, static_cast<int>(to.size())));
    }
}

// What the user types reaches the model as the lines of the whole text, line
// by line where the edit stays in a few lines.
TEST_F(ListBindingsTest, MemoEditsInTheMiddleKeepTheOtherLines) {
    form.Memo1.Lines = Numbered(1000, "line ");
    form.Changed();
    LetEventsThrough();
    auto* memo = Widget<QPlainTextEdit>(form.Memo1);
    QTextDocument* doc = memo->document();
    // Line and column count from 0. The column has to lie within the line, as it is simply added
    // to the position where the block starts.
    auto at = [&](int line, int column) {
        QTextCursor c(doc->findBlockByNumber(line));
        c.setPosition(c.position() + column);
        return c;
    };
    // The edits run in this order on one document, each on the text the one before it left. Typing
    // into the empty text, for instance, needs the removal of everything ahead of it.
    struct Edit {
        const char* what;
        std::function<void()> apply;
    } edits[] = {
        {"a character typed", [&] { at(500, 4).insertText("X"); }},
        {"a line split", [&] { at(500, 2).insertText("\n"); }},
        {"lines joined",
         [&] {
             // Deleting the character at the end of a block removes the break, which joins it with
             // the next line.
             QTextCursor c = at(500, 0);
             c.movePosition(QTextCursor::EndOfBlock);
             c.deleteChar();
         }},
        {"a paste of lines", [&] { at(10, 3).insertText("one\ntwo\nthree"); }},
        {"a selection over lines removed",
         [&] {
             QTextCursor c = at(20, 2);
             c.setPosition(at(25, 1).position(), QTextCursor::KeepAnchor);
             c.removeSelectedText();
         }},
        {"the last line extended", [&] { at(doc->blockCount() - 1, 0).insertText("end "); }},
        {"a line break at the end",
         [&] {
             QTextCursor c(doc);
             c.movePosition(QTextCursor::End);
             c.insertText("\n");
         }},
        {"the last two lines joined",
         [&] {
             QTextCursor c = at(doc->blockCount() - 1, 0);
             c.deletePreviousChar();
         }},
        {"the whole text replaced",
         [&] {
             memo->selectAll();
             memo->insertPlainText("p\nq\nr\ns");
         }},
        {"the first line removed",
         [&] {
             QTextCursor c = at(0, 0);
             // Reaches to the start of the second line, so the break goes too and q, r, s are
             // left. The undo that follows brings back p, which gives the step after it a line
             // with index 3.
             c.setPosition(at(1, 0).position(), QTextCursor::KeepAnchor);
             c.removeSelectedText();
         }},
        {"undone", [&] { memo->undo(); }},
        {"a line break within a block",
         [&] { at(3, 1).insertText(QString(QChar::LineSeparator)); }},
        {"everything removed", [&] { memo->selectAll(), memo->textCursor().removeSelectedText(); }},
        {"typed into the empty text", [&] { at(0, 0).insertText("new"); }},
        {"a second line", [&] { at(0, 3).insertText("\nsecond"); }},
    };
    int changes = 0;
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        e.apply();
        Memo reference(form, "reference");
        // Splits the whole text of the document from scratch, against which the lines kept up edit
        // by edit are compared. A line separator inside a block comes out of toPlainText as a line
        // break, so that block makes two lines.
        reference.SetJoinedText(memo->toPlainText().toStdString());
        ASSERT_EQ(form.Memo1.Lines, reference.Lines);
        EXPECT_GT(form.memoChanges, changes);
        changes = form.memoChanges;
        // The window caught up without setting the text anew.
        DocumentEdits again(doc);
        // The model's last change came from the widget, so nothing may be written back to it.
        form.Changed();
        LetEventsThrough();
        EXPECT_EQ(again.count, 0);
    }
}

} // namespace
} // namespace vanzo
