// The Vector and Vectors menus of the main window: their items run the
// vector commands, the missing commands wait disabled, and the large
// editions hide Make Permutation.
#include "mainwindow/main_window.h"

#include "core/base/edition.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vanzo {
namespace {

TEST(TForm1VectorMenus, ItemsRunTheirCommandsAndLogThem) {
    const std::filesystem::path log =
        std::filesystem::temp_directory_path() /
        ("vanzo_vector_menus_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ".log");
    Session s;
    // Created is not called in this test, so the log file is named by hand and the menu items are
    // brought up to date with UpdateCommandItems.
    s.LogFileName = log.string();
    ScriptedDialogs d;
    TForm1 f(s, d);
    f.UpdateCommandItems();
    EXPECT_TRUE(f.VectorMenu.Enabled);
    EXPECT_TRUE(f.VectorsMenu.Enabled);
    EXPECT_EQ(f.Remembered.ConstantVectorDimension, 100);
    EXPECT_EQ(f.Remembered.ConstantVectorValue, "1");
    EXPECT_EQ(f.Item("MakeCluster2").Hint, "0");

    NewVector(s, s.VectorList, s.CurrentVector, 2);
    s.CurrentVector->p[1] = 2;
    s.CurrentVector->p[2] = 4;
    s.CurrentVector->vsebina = "1. v";
    // The factor the item asks for: cells 2 and 4 become 6 and 12 in a new title that names the
    // operation.
    d.AddAnswers({"3"});
    f.Item("Multiplyby1").OnClick();
    ASSERT_NE(s.CurrentVector, nullptr);
    // Values start at cell 1, so the comparison leaves out cell 0.
    EXPECT_EQ(std::vector<double>(s.CurrentVector->p.begin() + 1, s.CurrentVector->p.end()),
              (std::vector<double>{6, 12}));
    EXPECT_EQ(f.Vector.Text, s.CurrentVector->vsebina);
    EXPECT_NE(s.CurrentVector->vsebina.find("Multiply"), std::string::npos)
        << s.CurrentVector->vsebina;

    // The sum works on the vector the multiplication left current, 6 + 12 = 18, so the order of
    // the two clicks matters.
    f.Item("Sum4").OnClick();
    EXPECT_EQ(s.CurrentVector->p.size(), 2u); // a scalar: one cell after the unused 0
    EXPECT_EQ(s.CurrentVector->p[1], 18);
    EXPECT_EQ(f.Vector.Text, s.CurrentVector->vsebina);

    std::ifstream in(log, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The stream is closed before the file is removed, because Windows does not remove a file that
    // is still open.
    in.close();
    std::filesystem::remove(log);
    EXPECT_NE(text.str().find("MUL1VEC"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("SUMSCALAR"), std::string::npos) << text.str();
}

TEST(TForm1VectorMenus, MissingCommandsWaitDisabledAndEditionsHideTheirItems) {
    TForm1 f;
    f.Created();
    // These two items must stay disabled even after Created has set up the menus.
    for (MenuItem* m : {&f.Item("MissingValues1"), &f.Item("MissingValues2")}) {
        EXPECT_FALSE(m->Enabled) << m->Name();
    }
    for (MenuItem* m :
         {&f.Item("CreateNullVector1"), &f.Item("Power1"), &f.Item("Standardize1"),
          &f.Item("AddVectors1"), &f.Item("Info2"), &f.Item("CartesianPolar2"), &f.Item("Vector3"),
          &f.Item("SelectedThresholds2"), &f.Item("FirstThresholdandStep1"), &f.Item("lowerthan2"),
          &f.Item("MakePermutation2"), &f.Item("byTruncating1"), &f.Item("Row1")}) {
        // The handler is checked along with the enabled state, since an enabled item without one
        // would do nothing when clicked.
        EXPECT_TRUE(m->Enabled && m->OnClick) << m->Name();
    }
    EXPECT_TRUE(f.VectorMenu.Enabled);
    EXPECT_TRUE(f.Item("MakePartition7").Enabled && f.Item("byIntervals1").Enabled);
    EXPECT_TRUE(f.Item("MakeCluster2").Enabled);
    EXPECT_EQ(f.Item("MakePermutation2").Visible, !LargeEdition);
    // Median3 is hidden in every edition, unlike MakePermutation2 just above, which depends on
    // LargeEdition.
    EXPECT_FALSE(f.Item("Median3").Visible);
    EXPECT_EQ(f.FindMenuItem("Vector3")->ShortCut, "F9");
}

} // namespace
} // namespace vanzo
