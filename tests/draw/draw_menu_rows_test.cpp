// The Draw window's menu rows: every designer name once, every command item
// with a click, every item of the window made from a row.
#include "draw/draw_menu_rows.h"
#include "draw/draw_window.h"
#include "support/session_fixture.h"

#include <set>
#include <string>

namespace vanzo {

namespace {

class DrawMenuRowsTest : public SessionTest {
protected:
    TForm8 form{s};
};

TEST_F(DrawMenuRowsTest, NamesAreUniqueAndCommandItemsClick) {
    // Items that show a state or a progress and run nothing.
    const std::set<std::string> plain = {"LabelswithTransparentBackGround1", "Wait2", "Component1"};
    std::set<std::string> names;
    std::size_t rows = 0;
    for (std::span<const DrawMenuRow> table : DrawMenuDeclarations()) {
        for (const DrawMenuRow& row : table) {
            ++rows;
            const std::string name(row.name);
            SCOPED_TRACE(name);
            EXPECT_TRUE(names.insert(name).second);
            const MenuItem* item = form.FindMenuItem(name);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->Caption, row.caption);
            if (!item->Children().empty()) {
                EXPECT_EQ(row.handler, nullptr);
            } else if (!item->IsSeparator() && !plain.contains(name)) {
                EXPECT_TRUE(item->OnClick != nullptr);
            }
        }
    }
    EXPECT_EQ(form.MenuItems().size(), rows);
}

} // namespace

} // namespace vanzo
