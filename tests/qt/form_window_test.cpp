/*
 * Checks that a form model and the Qt widgets rendered from it follow each other in both
 * directions. The tests of the fixture share one form layout: they render it, then act on a widget
 * as a user would and read the model, or change the model and read the widget. A widget's action
 * has reached the model by the time the call returns. A change made by test code is announced with
 * Changed() and given a run of the event loop before the widget is looked at. The last two tests
 * cover showing, closing and the end of the event loop.
 */
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace vanzo {
namespace {

class TestForm : public Form {
public:
    TestForm() : Form("Form9") {
        Caption = "Options";
        SetClientWidth(400);
        SetClientHeight(300);
        Panel1.SetBounds(10, 10, 200, 100);
        CheckBox12.SetBounds(5, 6, 120, 20);
        CheckBox12.Caption = "Option";
        CheckBox12.OnClick = [this] { ++clicks; };
        Open1.ShortCut = "Ctrl+O";
        // Changes several model fields without calling Changed(), so the menu test can tell that
        // the renderer brings the widgets up to date by itself after an event handler.
        Open1.OnClick = [this] {
            ++menuClicks;
            Strong1.Checked = !Strong1.Checked;
            Hidden1.Visible = false;
            CheckBox12.Caption = "Changed";
        };
        ComboBox1.OnDropDown = [this] { ComboBox1.Items = {"one", "two", "three"}; };
        ComboBox1.OnChange = [this] { ++comboChanges; };
        OnCloseQuery = [this](bool& can) { can = allowClose; };
    }
    // Members are constructed in this order, so Panel1 and File1 exist before the controls and
    // items that take their address as parent.
    Panel Panel1{*this, "Panel1"};
    CheckBox CheckBox12{*this, "CheckBox12", &Panel1};
    ComboBox ComboBox1{*this, "ComboBox1"};
    Edit Edit1{*this, "Edit1"};
    ListBox ListBox1{*this, "ListBox1"};
    RadioGroup RadioGroup1{*this, "RadioGroup1"};
    StringGrid StringGrid1{*this, "StringGrid1"};
    Memo Memo1{*this, "Memo1"};
    TreeView TreeView1{*this, "TreeView1"};
    MenuItem File1{*this, "File1", nullptr, "File"};
    MenuItem Open1{*this, "Open1", &File1, "Open"};
    MenuItem Strong1{*this, "Strong1", &File1, "Strong"};
    MenuItem Hidden1{*this, "Hidden1", &File1, "Hidden"};
    MenuItem Help1{*this, "Help1", nullptr, "Help"};
    int clicks = 0, menuClicks = 0, comboChanges = 0;
    bool allowClose = true;
};

// The renderer is declared after the form and therefore destroyed before it, while the form it
// shows is still there.
class FormWindowTest : public ::testing::Test {
protected:
    FormWindowTest() { TestApp(); }
    // Works only after Render, because the window found for the form is used unchecked. A widget
    // of another class than W gives null.
    template <class W> W* Widget(const Control& c) {
        return dynamic_cast<W*>(renderer.WindowOf(form)->WidgetOf(c));
    }
    QAction* Action(const MenuItem& m) { return renderer.WindowOf(form)->ActionOf(m); }
    TestForm form;
    QtRenderer renderer;
};

TEST_F(FormWindowTest, CheckBoxInBothDirections) {
    FormWindow& w = renderer.Render(form);
    auto* box = Widget<QCheckBox>(form.CheckBox12);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), w.WidgetOf(form.Panel1)); // inside its panel
    // Bounds are relative to the panel: it stands at 10, 10, yet the box keeps its own 5, 6.
    EXPECT_EQ(box->geometry(), QRect(5, 6, 120, 20));
    EXPECT_EQ(box->text(), "Option");

    box->click(); // the user ticks it
    EXPECT_TRUE(form.CheckBox12.Checked);
    EXPECT_EQ(form.clicks, 1);

    form.CheckBox12.Checked = false; // model code unticks it
    form.CheckBox12.Visible = false;
    form.Changed();
    LetEventsThrough();
    EXPECT_FALSE(box->isChecked());
    // isHidden, as the window itself was never shown and isVisible would be false for the box in
    // either case.
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(form.clicks, 1); // a change by code fires no event
}

TEST_F(FormWindowTest, MenuClickReachesOnClickAndWidgetsCatchUp) {
    renderer.Render(form);
    QAction* open = Action(form.Open1);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_FALSE(Action(form.Strong1)->isChecked());
    EXPECT_TRUE(Action(form.Hidden1)->isVisible());

    // No events are let through after the trigger, so the widgets must have caught up before it
    // returns.
    open->trigger();
    EXPECT_EQ(form.menuClicks, 1);
    EXPECT_TRUE(Action(form.Strong1)->isChecked());
    EXPECT_FALSE(Action(form.Hidden1)->isVisible());
    EXPECT_EQ(Widget<QCheckBox>(form.CheckBox12)->text(), "Changed");

    // A top-level item hidden in the model leaves the menu bar.
    form.Help1.Visible = false;
    form.Changed();
    LetEventsThrough();
    EXPECT_FALSE(Action(form.Help1)->isVisible());
}

TEST_F(FormWindowTest, ListControlsWriteUserChoicesBack) {
    form.ListBox1.Items = {"a", "b", "c"};
    form.RadioGroup1.Items = {"x", "y"};
    form.RadioGroup1.ItemIndex = 0;
    form.StringGrid1.Resize(3, 3);
    form.StringGrid1.Editing = true;
    // SetCell takes column then row, a Qt index row then column: this cell is read back as
    // index(2, 1) below, and the text set at index(1, 2) as Cell(2, 1).
    form.StringGrid1.SetCell(1, 2, "cell");
    renderer.Render(form);

    // The combo box is refilled by its drop-down handler.
    auto* combo = Widget<QComboBox>(form.ComboBox1);
    combo->showPopup();
    ASSERT_EQ(combo->count(), 3);
    combo->hidePopup();
    // Stands in for the user's pick: index 2 of the items the drop-down handler has just supplied
    // is "three".
    emit combo->activated(2);
    EXPECT_EQ(form.ComboBox1.ItemIndex, 2);
    EXPECT_EQ(form.ComboBox1.Text, "three");
    EXPECT_EQ(form.comboChanges, 1);

    auto* list = Widget<QListWidget>(form.ListBox1);
    list->setCurrentRow(1);
    EXPECT_EQ(form.ListBox1.ItemIndex, 1);

    auto radios = Widget<QWidget>(form.RadioGroup1)->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    EXPECT_TRUE(radios[0]->isChecked());
    radios[1]->click();
    EXPECT_EQ(form.RadioGroup1.ItemIndex, 1);

    auto* grid = Widget<QTableView>(form.StringGrid1);
    ASSERT_NE(grid, nullptr);
    QAbstractItemModel* cells = grid->model();
    EXPECT_EQ(cells->index(2, 1).data().toString(), "cell");
    cells->setData(cells->index(1, 2), "typed"); // as the cell editor hands it over
    EXPECT_EQ(form.StringGrid1.Cell(2, 1), "typed");
}

TEST_F(FormWindowTest, TextControlsInBothDirections) {
    renderer.Render(form);
    auto* edit = Widget<QLineEdit>(form.Edit1);
    edit->setFocus();
    edit->insert("abc"); // as typed: textEdited
    EXPECT_EQ(form.Edit1.Text, "abc");
    form.Edit1.Text = "set";
    form.Changed();
    LetEventsThrough();
    EXPECT_EQ(edit->text(), "set");

    auto* memo = Widget<QPlainTextEdit>(form.Memo1);
    form.Memo1.Lines = {"one"};
    form.Changed();
    LetEventsThrough();
    form.Memo1.Lines.push_back("two");
    form.Changed();
    LetEventsThrough();
    EXPECT_EQ(memo->toPlainText(), "one\ntwo");
    memo->setPlainText("typed\ntext");
    EXPECT_EQ(form.Memo1.Lines, (std::vector<std::string>{"typed", "text"}));
}

TEST_F(FormWindowTest, KeyPressCanSwallowOrReplaceTheKey) {
    // Decimal comma typed as a point, letters refused.
    form.Edit1.OnKeyPress = [](char& key) {
        if (key == ',') {
            key = '.';
        } else if (key >= 'a' && key <= 'z') {
            key = '\0';
        }
    };
    renderer.Render(form);
    auto* edit = Widget<QLineEdit>(form.Edit1);
    // "1" and "5" pass unchanged, the comma becomes a point and "x" becomes '\0', which drops the
    // key, so "1.5" is left.
    for (char c : std::string("1,x5")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
        QCoreApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(edit->text(), "1.5");
    EXPECT_EQ(form.Edit1.Text, "1.5");
}

TEST_F(FormWindowTest, TreeSelectionInBothDirections) {
    // The flag after the children says whether a node is expanded. Selected is a path of positions
    // from the top, so {0, 1} is "B", the second child of the first root.
    form.TreeView1.Items = {{"Root", {{"A", {}, false}, {"B", {}, false}}, true}};
    renderer.Render(form);
    auto* tree = Widget<QTreeWidget>(form.TreeView1);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    tree->setCurrentItem(tree->topLevelItem(0)->child(1));
    EXPECT_EQ(form.TreeView1.Selected, (std::vector<int>{0, 1}));
    form.TreeView1.Selected = {0, 0};
    form.Changed();
    LetEventsThrough();
    EXPECT_EQ(tree->currentItem()->text(0), "A");
    tree->topLevelItem(0)->setExpanded(false);
    EXPECT_FALSE(form.TreeView1.Items[0].Expanded);
}

TEST_F(FormWindowTest, WindowFollowsFormAndCloseAsksTheModel) {
    FormWindow& w = renderer.Render(form);
    EXPECT_EQ(w.windowTitle(), "Options");
    EXPECT_FALSE(w.isVisible());
    form.Show();
    LetEventsThrough();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Client()->size(), QSize(400, 300));

    form.allowClose = false;
    // The answer comes within close() itself, so both sides are checked without running the event
    // loop.
    w.close();
    EXPECT_TRUE(form.Visible);
    EXPECT_TRUE(w.isVisible());
    form.allowClose = true;
    w.close();
    EXPECT_FALSE(form.Visible);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(FormWindowTest, ClosingTheMainFormEndsTheEventLoop) {
    renderer.Render(form);
    renderer.SetMainForm(form);
    form.Show();
    // File > Exit style: model code closes the form inside the loop.
    QTimer::singleShot(0, [this] { form.Close(); });
    QTimer guard; // against a hang
    guard.setSingleShot(true);
    // The exit code 99 makes the expectation of 0 below fail after five seconds when closing the
    // form does not end the loop.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(form.Visible);
}

} // namespace
} // namespace vanzo
