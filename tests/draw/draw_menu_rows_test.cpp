// The Draw window's menu rows: every designer name once, every command item
// with a click, every item of the window made from a row; the items that show
// an option of the window's record read and set it there.
#include "draw/draw_menu_rows.h"
#include "draw/draw_window.h"
#include "support/session_fixture.h"

#include <set>
#include <string>
#include <vector>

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

TEST_F(DrawMenuRowsTest, ShownOptionsStartAsTheItemsAreDesigned) {
    const DrawOptions fresh;
    std::size_t shown = 0;
    for (std::span<const DrawMenuRow> table : DrawMenuDeclarations())
        for (const DrawMenuRow& row : table) {
            if (row.isOn == nullptr)
                continue;
            ++shown;
            SCOPED_TRACE(std::string(row.name));
            EXPECT_EQ(row.isOn(fresh), row.checked);
            EXPECT_EQ(static_cast<bool>(MenuItemNamed(form, row.name).Checked), row.checked);
        }
    EXPECT_GT(shown, 0u);
}

TEST_F(DrawMenuRowsTest, ItemsShowAndSetTheRecordsOptions) {
    MenuItem& random = MenuItemNamed(form, "Random1");
    MenuItem& circular = MenuItemNamed(form, "Circular1");
    MenuItem& givenZ = MenuItemNamed(form, "Givenz1");
    // A click on a radio item sets the choice; its siblings show it.
    circular.OnClick();
    EXPECT_EQ(form.Options.Start, StartingPosition::Circular);
    EXPECT_TRUE(circular.Checked);
    EXPECT_FALSE(random.Checked);
    // The record changed elsewhere (a line, the settings file): the items show it.
    form.Options.Start = StartingPosition::Random;
    EXPECT_TRUE(random.Checked);
    EXPECT_FALSE(circular.Checked);
    // Unchecking a radio item leaves the choice to the item checked instead.
    random.Checked = false;
    EXPECT_EQ(form.Options.Start, StartingPosition::Random);
    // A check item toggles its flag.
    givenZ.OnClick();
    EXPECT_TRUE(form.Options.GivenZ);
    EXPECT_TRUE(givenZ.Checked);
    givenZ.Checked = false;
    EXPECT_FALSE(form.Options.GivenZ);
    // Layers > Type of Layout shows the 3D items and keeps the type.
    MenuItemNamed(form, "Type3D1").OnClick();
    EXPECT_TRUE(form.Options.LayersIn3D);
    EXPECT_FALSE(MenuItemNamed(form, "Type2D1").Checked);
    EXPECT_TRUE(MenuItemNamed(form, "InzDirection1").Visible);
}

TEST_F(DrawMenuRowsTest, ClicksThatTurnMoreThanTheirOwnOption) {
    // Each click in turn, then the items it leaves checked and unchecked.
    const struct Step {
        const char* click;
        std::vector<const char*> on, off;
    } steps[] = {
        {"Number1", {"Number1"}, {"Labels2", "No1", "NoLabelsnoArrows1"}},
        {"PartitionClasses1",
         {"PartitionClasses1", "SecondPartitionforFont1"},
         {"ShapesBelongingtoPartitionClusters1"}},
        {"ShapesBelongingtoPartitionClusters1",
         {"ShapesBelongingtoPartitionClusters1", "SecondPartitionforFont1"},
         {"PartitionClasses1"}},
        {"SecondPartitionforFont1",
         {},
         {"SecondPartitionforFont1", "PartitionClasses1", "ShapesBelongingtoPartitionClusters1"}},
        {"UseThirdPartitionforColorofSymbols1",
         {"UseThirdPartitionforColorofSymbols1", "UseThirdPartitionforFontSize1"},
         {}},
        {"UseThirdPartitionforFontSize1",
         {},
         {"UseThirdPartitionforColorofSymbols1", "UseThirdPartitionforFontSize1"}},
        {"DefinedonInputFile1", {"DefinedonInputFile1", "Select4"}, {"Select1"}},
        {"AsDefinedonInputFile1",
         {"AsDefinedonInputFile1", "DefinedonInputFile1"},
         {"Select1", "Select4"}},
        {"Blackboard1", {"Select1", "Select4"}, {"DefinedonInputFile1", "AsDefinedonInputFile1"}},
        {"LabelsasTooltips1", {"LabelsasTooltips1"}, {}},
        // The FishEye items show the mode, which needs a network.
        {"Cartesian2", {}, {"Cartesian2", "Polar2"}},
        {"Polar2", {}, {"Cartesian2", "Polar2"}},
    };
    const Step withNetwork[] = {
        {"Cartesian2", {"Cartesian2"}, {"Polar2"}},
        {"Polar2", {"Polar2"}, {"Cartesian2"}},
        {"Exit1", {}, {"Cartesian2", "Polar2"}},
    };
    auto click = [this](std::span<const Step> clicks) {
        for (const Step& step : clicks) {
            SCOPED_TRACE(step.click);
            MenuItemNamed(form, step.click).OnClick();
            for (const char* name : step.on)
                EXPECT_TRUE(MenuItemNamed(form, name).Checked) << name;
            for (const char* name : step.off)
                EXPECT_FALSE(MenuItemNamed(form, name).Checked) << name;
        }
    };
    click(steps);
    EXPECT_EQ(form.Options.FishEyeMode, FishEyeKind::Off);
    Network(3);
    click(withNetwork);
    EXPECT_EQ(form.Options.FishEyeMode, FishEyeKind::Off);
    EXPECT_EQ(form.Options.MarkVerticesUsing, MarkMode::Numbers);
    EXPECT_TRUE(form.ShowHint);
    // A mode the settings file gives that no item shows: none is checked.
    form.Options.MarkVerticesUsing = static_cast<MarkMode>(5);
    for (const char* name : {"Labels2", "Number1", "No1", "NoLabelsnoArrows1"})
        EXPECT_FALSE(MenuItemNamed(form, name).Checked) << name;
}

} // namespace

} // namespace vanzo
