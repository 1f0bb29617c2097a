// The blockmodeling windows as Qt shows them: the controls of a user-defined
// model with its options lie inside the window, and choosing a grid cell
// opens the block editor on that block. With VANZO_TEST_SCREENSHOTS naming a
// folder, pictures of both windows are saved there.
#include "blockmodel/blockmodeling_window.h"
#include "blockmodel/model_file.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QAbstractItemView>
#include <QDir>
#include <QListWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vanzo {
namespace {

// Every shown control of the window lies inside its client area.
void ExpectInside(FormWindow& w, Form& form) {
    for (Control* c : form.Controls()) {
        if (!c->Showing() || c->Parent() != nullptr)
            continue;
        QWidget* widget = w.WidgetOf(*c);
        ASSERT_NE(widget, nullptr) << c->Name();
        EXPECT_LE(c->Left + c->Width, form.ClientWidth()) << c->Name();
        EXPECT_LE(c->Top + c->Height, form.ClientHeight()) << c->Name();
    }
}

TEST(BlockmodelingWindowQt, UserDefinedModelWithItsEditor) {
    TestApp();
    Session s;
    NewCurrentNetwork(s, 8, 0);
    BlockRunSettings settings{true, true, false};
    TForm1m one(s);
    Tform2m two(s);
    QtRenderer renderer;
    FormWindow& w1 = renderer.Render(one);
    FormWindow& w2 = renderer.Render(two);
    one.RunSettings = two.RunSettings = [&settings] { return settings; };
    one.State.params.StartClusters = 3;
    one.State.model.Types(1, 2) = RegularEquivalenceSet;
    one.ComboBox1.ItemIndex = ModelUserDefined;
    one.LoadBlockModel(true, ModelFileSource::None);
    LetEventsThrough();
    ExpectInside(w1, one);
    auto* grid = qobject_cast<QAbstractItemView*>(w1.WidgetOf(one.StringGrid1));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->model()->rowCount(), 3);
    // Choosing cell (row 0, column 1) shows block (1, 2) in the editor.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    LetEventsThrough();
    EXPECT_EQ(one.SelectedRow, 1);
    EXPECT_EQ(one.SelectedCol, 2);
    EXPECT_TRUE(w1.WidgetOf(one.Panel2)->isVisible());
    auto* types = qobject_cast<QListWidget*>(w1.WidgetOf(one.ListBox3));
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->item(BlockReg)->checkState(), Qt::Checked);
    EXPECT_EQ(types->item(BlockDen)->checkState(), Qt::Unchecked);

    NewCurrentNetwork(s, 9, 4);
    two.ComboBox1.ItemIndex = ModelUserDefined;
    two.LoadBlockModel(true, ModelFileSource::None);
    LetEventsThrough();
    ExpectInside(w2, two);
    if (const char* dir = std::getenv("VANZO_TEST_SCREENSHOTS")) {
        w1.grab().save(QDir(dir).filePath("blockmodeling_1m.png"));
        w2.grab().save(QDir(dir).filePath("blockmodeling_2m.png"));
    }
}

} // namespace
} // namespace vanzo
