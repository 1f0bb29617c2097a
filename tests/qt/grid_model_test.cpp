// The table model over a StringGrid: cells read on demand, changes told to
// the view without walking the cells.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "qt/grid_model.h"
#include "qt_test_app.h"

#include <QIdentityProxyModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vanzo {
namespace {

// Remembers the rows a view asks to show.
class RowsAsked : public QIdentityProxyModel {
public:
    // Notes the row of display requests only and passes every request on to the source model, so a
    // view over this proxy shows the same cells.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole) {
            rows.insert(index.row());
        }
        return QIdentityProxyModel::data(index, role);
    }
    mutable std::set<int> rows;
};

class GridModelQt : public ::testing::Test {
protected:
    GridModelQt() {
        TestApp();
        QObject::connect(&cells, &QAbstractItemModel::modelReset, [this] { ++resets; });
        QObject::connect(&cells, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             ++changes;
                             // Stored as top row, left column, bottom row, right column of the
                             // reported range.
                             lastChange = {from.row(), from.column(), to.row(), to.column()};
                         });
    }
    // Each member is built on the one before it, and destruction runs the other way, so the model
    // goes before its grid.
    Form form{"Form1"};
    StringGrid grid{form, "StringGrid1"};
    GridModel cells{grid};
    int resets = 0, changes = 0;
    std::vector<int> lastChange;
};

TEST_F(GridModelQt, AViewAsksOnlyForTheRowsItShows) {
    constexpr int rows = 1000001;
    grid.Resize(2, rows);
    for (int r = 1; r < rows; ++r) {
        grid.SetCell(0, r, std::to_string(r));
    }
    cells.Sync();
    RowsAsked asked;
    asked.setSourceModel(&cells);
    QTableView view;
    view.setModel(&asked);
    view.resize(200, 300);
    view.show();
    // grab() paints the view at once, which makes it ask for its cells without a run of the event
    // loop.
    view.grab();
    ASSERT_FALSE(asked.rows.empty());
    // A view 300 pixels high has room for fewer than 50 rows, so a higher row here means cells
    // were read that are not shown.
    EXPECT_LT(*asked.rows.rbegin(), 50);

    // A change far down, with the view there: only the shown rows again.
    view.scrollToBottom();
    view.grab();
    // Leaves only the requests that follow the change; every one of them must lie beyond row
    // 999951.
    asked.rows.clear();
    grid.SetCell(1, rows - 1, "x");
    cells.Sync();
    view.grab();
    ASSERT_FALSE(asked.rows.empty());
    EXPECT_GT(*asked.rows.begin(), rows - 50);
    EXPECT_EQ(asked.index(rows - 1, 1).data().toString(), "x");
}

TEST_F(GridModelQt, SyncResetsForANewSizeAndReportsOtherChangesAsOneRange) {
    grid.Resize(3, 4);
    cells.Sync();
    ASSERT_EQ(resets, 1);
    EXPECT_EQ(cells.rowCount(), 4);
    EXPECT_EQ(cells.columnCount(), 3);

    cells.Sync(); // nothing new
    EXPECT_EQ(resets + changes, 1);

    grid.SetCell(2, 3, "a");
    cells.Sync();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(changes, 1);
    // A single changed cell is reported as the whole table of 4 rows and 3 columns, from 0, 0 to
    // 3, 2, which needs no search for the cell.
    EXPECT_EQ(lastChange, (std::vector<int>{0, 0, 3, 2}));

    grid.FixedRows = 2; // the header cells look different
    cells.Sync();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(cells.flags(cells.index(1, 1)), Qt::ItemIsEnabled);

    grid.SetRowCount(1000);
    cells.Sync();
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(cells.rowCount(), 1000);
    // Until the next Sync the table keeps the size it has told the view.
    grid.SetRowCount(2);
    EXPECT_EQ(cells.rowCount(), 1000);
    // Row 999 is gone from the grid but still part of the table, and reads as empty text.
    EXPECT_EQ(cells.index(999, 0).data().toString(), "");
}

TEST_F(GridModelQt, CellsShowAsTheGridHasThem) {
    grid.Resize(2, 2);
    grid.FixedCols = 1;
    grid.FixedRows = 1;
    grid.SetCell(0, 1, "Vertex");
    grid.SetCell(1, 1, "  12");
    cells.SetFixedBrush(QBrush(Qt::gray));
    cells.Sync();
    // Index arguments are row, column, so these are the cells set as (0, 1) and (1, 1) above.
    const QModelIndex header = cells.index(1, 0), value = cells.index(1, 1);
    EXPECT_EQ(header.data().toString(), "Vertex");
    EXPECT_EQ(header.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::gray));
    EXPECT_EQ(cells.flags(header), Qt::ItemIsEnabled);
    EXPECT_EQ(value.data().toString(), "12");
    EXPECT_EQ(value.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(value.data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(cells.flags(value) & Qt::ItemIsEditable);
}

// Leading blanks are cut and put the text on the right; a blank at the end stays, as in "-3.5 ".
// Text of blanks alone is shown unchanged on the left, and "12" without a blank stays left too.
TEST(ShowCellTest, BlanksInFrontMakeARightAlignedNumber) {
    struct Case {
        std::string text, shown;
        bool right;
    } cases[] = {
        {"  12", "12", true},  {"12", "12", false}, {" -3.5 ", "-3.5 ", true},
        {"   ", "   ", false}, {"", "", false},     {"a b", "a b", false},
    };
    for (const Case& c : cases) {
        ShownCell shown = ShowCell(c.text);
        EXPECT_EQ(shown.text, c.shown) << '"' << c.text << '"';
        EXPECT_EQ(shown.rightAligned, c.right) << '"' << c.text << '"';
    }
}

TEST_F(GridModelQt, TheUsersTextGoesIntoTheCellOnceAndNotAfterDetach) {
    grid.Resize(2, 2);
    cells.Sync();
    std::vector<std::pair<int, int>> edited;
    cells.OnCellEdited = [&](int col, int row) { edited.emplace_back(col, row); };
    const QModelIndex cell = cells.index(1, 1);
    EXPECT_TRUE(cells.setData(cell, "7", Qt::EditRole));
    EXPECT_TRUE(cells.setData(cell, "7", Qt::EditRole)); // no change: no event
    EXPECT_EQ(grid.Cell(1, 1), "7");
    // The second setData also returns true, but the cell already held "7", so the handler ran
    // once.
    EXPECT_EQ(edited, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(changes, 1); // the view heard of the one cell
    EXPECT_EQ(lastChange, (std::vector<int>{1, 1, 1, 1}));
    cells.Sync(); // the edit is no news
    EXPECT_EQ(changes, 1);

    // A table outliving its grid reads and writes nothing.
    cells.Detach();
    // The index taken before Detach is still in use here, so the table itself must refuse the
    // access; the grid keeps "7".
    EXPECT_FALSE(cells.setData(cell, "8", Qt::EditRole));
    EXPECT_FALSE(cell.data().isValid());
    EXPECT_EQ(grid.Cell(1, 1), "7");
}

} // namespace
} // namespace vanzo
