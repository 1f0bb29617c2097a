#include "draw/scene_export_menu.h"

#include "export/export_defaults.h"

#include "scene_fixture.h"

namespace vanzo {
namespace {

class SceneMenuTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        form.ExportValues = &options;
        Labelled({{0.2, 0.3, 0.4}, {0.6, 0.7, 0.8}});
        s.Export_Dir = "/nowhere";
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> out;
        for (const DialogRecord& r : dialogs.Records())
            out.push_back(r.caption + "|" + r.text);
        return out;
    }
    ExportDefaults options;
};

// VRML and X3D take the sizes and the background of the export options;
// the chosen file's folder becomes the export folder.
TEST_F(SceneMenuTest, ScenesFromTheMenu) {
    options.vertexSize = "2";
    options.sceneLineWidth = "0.5";
    options.backColor1 = "Red";
    dialogs.AddAnswer(Path("a"));
    form.X.VRML1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 VRML 0 0 0 \"" + Path("a.wrl") + "\" 2.000 0.500");
    EXPECT_EQ(CrLfLines(Path("a.wrl"))[1],
              "DEF BackgroundColor Info {string \"1.0000 0.0000 0.0000\"}");
    EXPECT_EQ(s.Export_Dir, folder);
    dialogs.AddAnswer(Path("b"));
    form.X.X3D1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 X3D 0 0 0 0 0 \"" + Path("b.x3d") + "\" 2.000 0.500");
    // Cancel of the dialog writes nothing.
    form.X.VRML1.OnClick();
    EXPECT_EQ(LogLines().size(), 2U);
}

// The MOL command asks for the factor after the file; Cancel writes
// nothing but the folder is kept.
TEST_F(SceneMenuTest, MolAsksTheFactor) {
    dialogs.AddAnswers({Path("m"), "<cancel>"});
    form.X.MDL1.OnClick();
    EXPECT_FALSE(FileExists(Path("m.mol")));
    EXPECT_EQ(s.Export_Dir, folder);
    dialogs.AddAnswers({Path("m"), "0.5"});
    form.X.MDL1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 MDLMOL 0 0 0 \"" + Path("m.mol") + "\" 0.500");
    EXPECT_EQ(Captions().back(), "Export MDL|Resize factor");
}

// Kinemages: the kind is the chosen filter line; with a partition shown the
// neighbour clusters are asked first; a second partition decides the
// classes (and the user is told); the series warns first.
TEST_F(SceneMenuTest, KinemagesFromTheMenu) {
    Partition({1, 2});
    clu1& second = Partition({5, 5});
    s.CurrentPartition = s.PartitionList;
    s.SecondPartition = &second;
    form.PartitionShown = true;
    dialogs.AddAnswers({Path("k") + "\t2", "-3", "2"});
    form.X.CurrentNetwork1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 MAGE 1 0 0 \"" + Path("k.kin") + "\" 2 2.000 -3 0");
    const std::vector<std::string> lines = CrLfLines(Path("k.kin"));
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "@group {class=7} dominant animate movieview = 1"),
        lines.end());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Two partitions used:\n  The first will "
                                                   "determine colors.\n  The second will "
                                                   "determine clusters."});
    dialogs.ClearRecords();
    // Multiple relations: no neighbour clusters asked.
    dialogs.AddAnswers({Path("r"), "1"});
    form.X.Relations3.OnClick();
    EXPECT_EQ(LastLog(), "E 1 MAGE 1 0 0 \"" + Path("r.kin") + "\" 1 1.000 1 2");
    EXPECT_EQ(Captions().back(), "Export Kinemages|Resize factor");
    dialogs.ClearRecords();
    form.X.Currentandallfollowing1.OnClick();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Do not forget to set appropriate options in "
                                                   "Options/PreviousNext/Apply to!"});
}

} // namespace
} // namespace vanzo
