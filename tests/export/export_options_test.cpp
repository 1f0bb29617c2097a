// The export defaults and the window that shows them: loading and writing
// the settings keys, the number and file dialogs, the colour list, the
// values as the exports read them.
#include "export/colour_list_window.h"
#include "export/export_defaults_options.h"
#include "export/export_options_window.h"
#include "mainwindow/ini_key_table.h"
#include "mainwindow/settings_file.h"
#include "platform/textfile.h"
#include "support/session_fixture.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace vanzo {
namespace {

// Drives the export defaults window without a user: tests set controls, call the click handlers
// and queue dialog answers, then look at the window, the ExportDefaults record and the settings
// text. The record is the shared state. Clicks in the window store into it, saving writes it out,
// loading fills it and the window, and the exports take their options from it. SetUp links window,
// colour list, record and settings object before a test uses them.
class ExportOptionsTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        form.ColorList = &colors;
        ini.ExportValues = &values;
        ini.Export = &form;
    }
    bool Load(const std::string& text) {
        const std::string path = Path("vanzo.ini");
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before it is loaded. Binary mode keeps the line ends as given.
        std::ofstream(path, std::ios::binary) << text;
        return LoadExportDefaults(ini, path);
    }
    ExportDefaults values;
    // The window is built on values, so values has to be declared first: members are constructed
    // in the order of declaration.
    TForm10 form{s, values};
    TForm13 colors;
    SettingsWindows ini{s};
};

TEST_F(ExportOptionsTest, DesignDefaults) {
    EXPECT_EQ(form.Caption, "EPS, SVG, X3D, and VRML Defaults");
    EXPECT_EQ(form.ic.Text, "LightOrange");
    EXPECT_EQ(form.linc.Text, "MidnightBlue");
    EXPECT_EQ(form.lphi.Text, "285");
    EXPECT_EQ(form.Edit14.Text, "1.00");
    EXPECT_EQ(form.Edit1.Text, "shapes.cfg");
    for (Edit* margin : {&form.Edit2, &form.Edit3, &form.Edit4, &form.Edit5})
        EXPECT_EQ(margin->Text, "15");
    EXPECT_TRUE(form.OverwriteShapes.Checked);
    EXPECT_EQ(form.Shape.ItemIndex, 0);
    EXPECT_TRUE(form.ic.ReadOnly);
    // Sized to end 10 pixels below the line group and right of the right groups.
    EXPECT_EQ(form.ClientHeight(), form.GroupBox3.Top + form.GroupBox3.Height + 10);
    EXPECT_EQ(form.ClientWidth(), form.GroupBox2.Left + form.GroupBox2.Width + 10);
    EXPECT_EQ(TForm13::ColorListNames()[97], "Gray10");
    EXPECT_EQ(TForm13::ColorListNames()[99], "No");
}

// A fresh program writes the export keys as the window wrote them from its
// design texts, in the file's order.
TEST_F(ExportOptionsTest, FreshDefaultsAreWrittenUnchanged) {
    std::string written;
    // The table of keys fixes the order. A key may add no line, as a flag that is off does, so the
    // lines are gathered per key and then joined.
    for (const IniRow& r : IniRows()) {
        std::vector<std::string> lines;
        if (r.owner == IniOwner::Export)
            ExportDefaultsKeyLines(ExportDefaults{}, std::string(r.key), lines);
        for (const std::string& l : lines)
            written += l + "\r\n";
    }
    // Read in binary, because the comparison includes the CR LF line ends. A file that fails to
    // open reads as empty text and shows up as a difference.
    std::ifstream in(std::string(VANZO_TEST_DATA) + "/settings/export_defaults.ini",
                     std::ios::binary);
    const std::string golden{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(written, golden);
}

// What the user changes in the window is the record's, and the settings
// file writes it.
TEST_F(ExportOptionsTest, ChangesInTheWindowReachTheSettingsFile) {
    const struct {
        const char* what;
        std::function<void()> change;
        const char* line;
    } cases[] = {
        {"check box",
         [&] {
             // Setting Checked stands for the user's change and OnClick for the click; the handler
             // carries the value into the record, so both are needed.
             form.SVGTitlesLines.Checked = true;
             form.SVGTitlesLines.OnClick();
         },
         "Form10.SVGTitlesLines"},
        {"inverted check box",
         [&] {
             // This key means the opposite of the box: it is written when the box is unchecked.
             form.OverwriteShapes.Checked = false;
             form.OverwriteShapes.OnClick();
         },
         "Form10.OverwriteShapes"},
        {"radio group",
         [&] {
             form.Gradients.ItemIndex = 2;
             form.Gradients.OnClick();
         },
         "Form10.Gradients.ItemIndex 2"},
        {"number dialog",
         [&] {
             dialogs.AddAnswer("0.5");
             form.Edit13.OnClick();
         },
         "TransparencyofVertices 0.50"},
        {"colour list",
         [&] {
             form.linc.OnClick();
             colors.ListaBarv.ItemIndex = 2; // "Red"
             colors.ListaBarv.OnClick();
         },
         "Form10.linc Red"},
    };
    // All changes are made before the single save, so no case may undo the setting of another.
    for (const auto& c : cases)
        c.change();
    ASSERT_TRUE(SaveIniFile(ini, Path("out.ini"), false));
    const std::string written = ReadBytes(Path("out.ini"));
    // The line end in the searched text makes the value match to its end, so "ItemIndex 2" does
    // not accept 20.
    for (const auto& c : cases)
        EXPECT_NE(written.find(std::string(c.line) + "\r\n"), std::string::npos) << c.what;
    EXPECT_EQ(values.edgeColor, "Red");
    EXPECT_EQ(values.gradients, 2);
    // A value the program sets shows when the window is shown.
    values.arcColor = "Blue";
    // The window holds its own texts, so a value set directly in the record is shown after
    // OnActivate.
    form.OnActivate();
    EXPECT_EQ(form.arcc.Text, "Blue");
}

TEST_F(ExportOptionsTest, LoadingResetsFlagsAndTakesTheRestOfTheLine) {
    // The flags start away from their defaults so that the reset by loading can be seen. angle1 is
    // changed too, but as a text without a key in the file it must survive.
    form.OverwriteShapes.Checked = false;
    form.OverwriteShapes.OnClick();
    form.StraightLinesOnly1.Checked = true;
    form.StraightLinesOnly1Click();
    values.angle1 = "30";
    ASSERT_TRUE(Load("Form10.ic Red\r\nForm10.Edit1 my shapes.cfg\r\nForm10.shape.ItemIndex "
                     "2\r\nForm10.RGBColors\r\nSizeofVertices 2.5\r\n"));
    EXPECT_TRUE(values.overwriteShapes); // no key: checked
    EXPECT_TRUE(form.OverwriteShapes.Checked);
    EXPECT_FALSE(form.StraightLinesOnly1.Checked);
    EXPECT_TRUE(form.a1.Visible);
    EXPECT_EQ(form.a1.Text, "30"); // texts keep their values
    EXPECT_EQ(form.ic.Text, "Red");
    EXPECT_EQ(form.ic.Color, RgbColor(255, 0, 0));
    EXPECT_EQ(form.Edit1.Text, "my shapes.cfg");
    EXPECT_EQ(form.Shape.ItemIndex, 2);
    EXPECT_TRUE(form.RGBColors.Checked);
    EXPECT_EQ(form.Edit11.Text, "2.5");
    EXPECT_EQ(values.vertexSize, "2.5");
    EXPECT_EQ(values.shape, 2);
    // RGBColors was on and has no key now, so it must go off, while the mere presence of
    // OverwriteShapes clears its box.
    ASSERT_TRUE(Load("Form10.OverwriteShapes\r\nForm10.StraightLinesOnly1\r\nForm10.Edit6 "
                     "No\r\nVRMLBackGroundColor Red\r\n"));
    EXPECT_FALSE(form.OverwriteShapes.Checked);
    EXPECT_FALSE(form.RGBColors.Checked);
    EXPECT_FALSE(form.a1.Visible);
    EXPECT_EQ(form.Edit6.Text, "Red"); // the older key, read after
    EXPECT_EQ(values.backColor1, "Red");
    ASSERT_TRUE(Load("Form10.Edit6 No\r\n"));
    EXPECT_EQ(form.Edit6.Color, RgbColor(255, 255, 255));
    EXPECT_EQ(form.Edit6.Font.color, RgbColor(0, 0, 0));
}

TEST_F(ExportOptionsTest, WrittenKeysReadBackToTheSameFields) {
    values.shapesFile = "a b.cfg";
    values.overwriteShapes = false;
    values.effect3dLinear = true;
    values.pattern = 1;
    std::vector<std::string> lines;
    // Seven keys give five lines: SVGTitlesLines is off and adds none, and VRMLBackGroundColor is
    // accepted but writes nothing. A true result therefore does not mean that a line was added.
    for (const char* key :
         {"Form10.Edit1", "Form10.OverwriteShapes", "Form10.effect3d", "Form10.SVGTitlesLines",
          "Form10.Pattern.ItemIndex", "VRMLBackGroundColor", "TransparencyofLines"})
        EXPECT_TRUE(ExportDefaultsKeyLines(values, key, lines)) << key;
    EXPECT_EQ(lines, (std::vector<std::string>{"Form10.Edit1 a b.cfg", "Form10.OverwriteShapes",
                                               "Form10.effect3d", "Form10.Pattern.ItemIndex 1",
                                               "TransparencyofLines 1.00"}));
    // Loading goes into a fresh record, so what is found there cannot be left over from values.
    ExportDefaults other;
    ini.ExportValues = &other;
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(other.shapesFile, "a b.cfg");
    EXPECT_FALSE(other.overwriteShapes);
    EXPECT_TRUE(other.effect3dLinear);
    EXPECT_EQ(other.pattern, 1);
}

TEST_F(ExportOptionsTest, NumberDialogStoresRoundedTexts) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"2.999999", "3"}, {"0.7501", "0.75"}, {"0.127", "0.13"}, {"-20", "-20"}};
    // Typed numbers are rounded to two decimals: 2.999999 becomes 3.00 and is stored as 3, and
    // 0.127 becomes 0.13. Field and record must hold the same text.
    for (const auto& c : cases) {
        dialogs.AddAnswer(c.typed);
        form.bw.OnClick();
        EXPECT_EQ(form.bw.Text, c.stored) << c.typed;
        EXPECT_EQ(values.borderWidth, c.stored) << c.typed;
    }
    dialogs.AddAnswer("<cancel>");
    form.bw.OnClick();
    EXPECT_EQ(form.bw.Text, "-20");
    EXPECT_FALSE(form.bw.Font.style.bold);
}

TEST_F(ExportOptionsTest, ColourListFillsTheFieldThatOpenedIt) {
    form.Edit6.OnClick();
    EXPECT_TRUE(colors.Visible);
    EXPECT_EQ(colors.ListaBarv.Tag, 8);
    EXPECT_EQ(colors.ListaBarv.ItemIndex, 97); // "No" is past Gray10: Gray10
    // The list is still open for Edit6; opening it from ic directs the next pick to ic.
    form.ic.OnClick();
    // For ic, "No" turns into White; Edit7 below takes "No" as it is.
    colors.ListaBarv.ItemIndex = 99; // "No"
    colors.ListaBarv.OnClick();
    EXPECT_EQ(form.ic.Text, "White");
    EXPECT_EQ(values.interiorColor, "White");
    form.Edit7.OnClick();
    colors.ListaBarv.ItemIndex = 99;
    colors.ListaBarv.OnClick();
    EXPECT_EQ(form.Edit7.Text, "No");
    form.bc.OnClick();
    EXPECT_EQ(colors.ListaBarv.ItemIndex, 10); // "Brown"
    colors.ListaBarv.ItemIndex = 13;           // "White"
    colors.ListaBarv.OnClick();
    EXPECT_EQ(form.bc.Font.color, RgbColor(0, 0, 0)); // white border: black text
    form.Close();
    EXPECT_FALSE(colors.Visible);
}

TEST_F(ExportOptionsTest, ChecksAndTheShapesFileDialog) {
    form.effect3d.Checked = true;
    form.effect3d.OnClick();
    EXPECT_TRUE(values.effect3dLinear);
    // The two effects exclude each other: choosing the second unchecks the first and clears its
    // flag in the record.
    form.effect3dlin.Checked = true;
    form.effect3dlin.OnClick();
    EXPECT_FALSE(form.effect3d.Checked);
    EXPECT_FALSE(values.effect3dLinear);
    EXPECT_TRUE(values.effect3dRadial);
    // Without an extension, .cfg is added; other.s below has one and stays as it is.
    dialogs.AddAnswer(Path("myshapes"));
    form.Edit1.OnClick();
    EXPECT_EQ(form.Edit1.Text, Path("myshapes.cfg"));
    EXPECT_EQ(values.shapesFile, Path("myshapes.cfg"));
    dialogs.AddAnswer(Path("other.s"));
    form.Edit1.OnClick();
    EXPECT_EQ(form.Edit1.Text, Path("other.s"));
}

TEST_F(ExportOptionsTest, ExportsReadTextsAsNumbers) {
    // A text that is no number reads as 0.
    values.lineFontSize = "abc";
    values.arcWidth = "2.5";
    values.shape = 3;
    values.overwriteShapes = false;
    const LineStyleOptions l = ExportLineOptions(values);
    EXPECT_EQ(l.lfos, 0);
    EXPECT_DOUBLE_EQ(l.arcw, 2.5);
    EXPECT_EQ(l.linc, "MidnightBlue");
    const ShapeOptions o = ExportShapeOptions(values);
    EXPECT_EQ(o.shapeItem, 3);
    EXPECT_FALSE(o.overwriteShapes);
    EXPECT_DOUBLE_EQ(o.lphi, 285);
}

TEST_F(ExportOptionsTest, ValuesAreTheGraphMLKeysDefaults) {
    GraphMLKeyDefaults d;
    ExportGraphMLDefaults(values, d);
    EXPECT_EQ(d.xFactor, "1.00");
    EXPECT_EQ(d.shape, "ellipse");
    EXPECT_EQ(d.edgePattern, "Solid");
    // The x factor is size times ratio, 1.5 x 2 = 3.00, and the y factor is the size alone, 1.50.
    values.xyRatio = "2";
    values.vertexSize = "1.5";
    values.shape = 4; // house: no GraphML shape
    values.pattern = 1;
    values.lineLabelColor = "Red";
    ExportGraphMLDefaults(values, d);
    EXPECT_EQ(d.xFactor, "3.00");
    EXPECT_EQ(d.yFactor, "1.50");
    EXPECT_EQ(d.shape, "ellipse");
    EXPECT_EQ(d.edgePattern, "Dots");
    EXPECT_EQ(d.edgeLabelColor, "Red");
}

} // namespace
} // namespace vanzo
