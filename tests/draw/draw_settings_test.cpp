// Every Draw key of the settings file read and written back unchanged.
#include "draw_fixture.h"
#include "mainwindow/ini_key_table.h"
#include "mainwindow/settings_file.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vanzo {

namespace {

// Gives the settings tests a way to write a file, read it into the window and pick the Draw lines
// out of a saved file. The saved file also holds keys of other owners, which would otherwise spoil
// a comparison.
class DrawSettingsTest : public DrawTest {
protected:
    // Returns the lines whose key belongs to Draw, unchanged and in file order, so that two files
    // can be compared directly.
    std::vector<std::string> DrawLines(const std::string& path) {
        std::vector<std::string> out;
        TextFileReader in;
        EXPECT_TRUE(in.Open(path, TextEncoding::Ansi));
        std::string line;
        while (in.ReadLine(line)) {
            std::size_t p = 0;
            while (p < line.size() && line[p] != ' ')
                ++p;
            // The key is the text before the first space, or the whole line for a flag, which has
            // no value. A line that starts with Max., Seconds or Every still counts under that key
            // when its first word is not a key itself.
            const IniRow* r = FindIniRow(line.substr(0, p));
            if (r == nullptr && line.rfind("Max.", 0) == 0)
                r = FindIniRow("Max.");
            if (r == nullptr && line.rfind("Seconds", 0) == 0)
                r = FindIniRow("Seconds");
            if (r == nullptr && line.rfind("Every", 0) == 0)
                r = FindIniRow("Every");
            if (r != nullptr && r->owner == IniOwner::Draw)
                out.push_back(line);
        }
        return out;
    }
    // Writes a settings file of these lines and reads it into the window.
    void ReadLines(const std::string& path, const std::vector<std::string>& lines) {
        {
            TextFileWriter w;
            // A failed ASSERT leaves only this helper and not the test that called it, so the test
            // goes on with whatever has been read by then.
            ASSERT_TRUE(w.Open(path, {TextEncoding::Ansi, LineEnd::CrLf}));
            for (const auto& l : lines)
                w.WriteLine(l);
            ASSERT_TRUE(w.Close());
        }
        // The reader reaches the window through this pointer, so it must be set before the call.
        windows.Draw = &form;
        ASSERT_TRUE(ReadDrawSettings(windows, path));
    }
    SettingsWindows windows{s};
};

// A value unlike the defaults for every key; one key of each choice group.
std::string ValueLine(const IniRow& r) {
    const std::string key(r.key);
    // These keys need lines that the general forms below cannot give: captions with the number
    // inside, choices that take certain numbers, and values with their own number of decimals.
    static const std::map<std::string, std::string> special{
        {"Max.", "Max. number: 3"},
        {"Seconds", "Seconds to wait: 1.50"},
        {"Every", "Every 30 seconds"},
        {"Form8.Height", "Form8.Height 500"},
        {"Form8.Width", "Form8.Width 600"},
        {"Form8.ClientHeight", "Form8.ClientHeight 441"},
        {"Form8.ClientWidth", "Form8.ClientWidth 584"},
        {"Form8.Left", "Form8.Left -8"},
        {"Form8.MarkVerticesUsing", "Form8.MarkVerticesUsing 2"},
        {"Form8.Edges1.Tag", "Form8.Edges1.Tag 3"},
        {"Form8.Lines1.Tag", "Form8.Lines1.Tag 2"},
        {"Form8.SizeofSymbol", "Form8.SizeofSymbol -10.0000000000"},
        {"Form8.Fisheye", "Form8.Fisheye 2.50"},
        {"Form8.RenderingRefreshPeriod", "Form8.RenderingRefreshPeriod 0.50"},
        {"FruchtFaktor", "FruchtFaktor 2.50"},
    };
    if (auto it = special.find(key); it != special.end())
        return it->second;
    // The number of decimals matters, because the saved line must equal this one character for
    // character. A flag has no value, so its line is the key alone.
    switch (r.form) {
    case IniForm::Int:
        return key + " 7";
    case IniForm::Real10:
        return key + " 3.2500000000";
    case IniForm::Text:
        return key + " /opt/tools/viewer";
    case IniForm::Token:
        return key + " 4";
    default:
        return key;
    }
}

TEST_F(DrawSettingsTest, EveryDrawKeyRoundTrips) {
    std::vector<std::string> lines;
    std::set<int> groups;
    for (const IniRow& r : IniRows()) {
        if (r.owner != IniOwner::Draw)
            continue;
        // The flags of one group exclude each other, so only the first of each group is written; a
        // second would replace it on reading and be missing from the saved file.
        if (r.form == IniForm::FlagGroup && !groups.insert(r.group).second)
            continue;
        // The values-of-lines and starting-position items are one choice each.
        if (r.key == "Form8.Forget2" || r.key == "Form8.Dissimilarities1" ||
            r.key == "Form8.Circular1" || r.key == "Form8.Given1")
            continue;
        lines.push_back(ValueLine(r));
    }
    const std::string in = Path("in.ini"), out = Path("out.ini");
    ReadLines(in, lines);
    EXPECT_EQ(form.SizeofSymbol, -10);
    EXPECT_EQ(form.Left, -8);
    // The number 2 from the file must reach both the option and the menu item that shows it.
    EXPECT_EQ(form.Options.MarkVerticesUsing, MarkMode::Numbers);
    EXPECT_TRUE(form.Number1.Checked);
    EXPECT_EQ(form.Options.LineValues, LineValueKind::Similarities);
    ASSERT_TRUE(SaveIniFile(windows, out, false));
    // Equal lists mean that the values, their format and the order of the lines all survived.
    EXPECT_EQ(DrawLines(out), DrawLines(in));
}

TEST_F(DrawSettingsTest, FlagsMissingFromTheFileReturnToTheirDefaults) {
    form.CenterLabels.Checked = true;
    form.Redrawduringmoving1.Checked = false;
    form.SizeofFont = 12;
    // A flag is off simply by being absent, so reading must first set the flags to their defaults,
    // and this default is on for redrawing during moving. An absent number says nothing and leaves
    // the 12 alone.
    ReadLines(Path("in.ini"), {"Form8.SizeofVertices 5.0000000000"});
    EXPECT_FALSE(form.CenterLabels.Checked);
    EXPECT_TRUE(form.Redrawduringmoving1.Checked);
    EXPECT_EQ(form.SizeofFont, 12); // values absent keep theirs
    EXPECT_EQ(form.SizeofVertices, 5);
}

// The lines' colour sources and marks the file gives are what the items show;
// a colour number that names no source shows Select and is written back as
// it came.
TEST_F(DrawSettingsTest, LineChoicesReadShowInTheirItems) {
    const std::vector<std::string> lines = {"Form8.withValues1", "Form8.Edges1.Tag 5",
                                            "Form8.Lines1.Tag 3"};
    const std::string in = Path("in.ini"), out = Path("out.ini");
    ReadLines(in, lines);
    EXPECT_TRUE(form.withValues1.Checked);
    EXPECT_FALSE(form.No3.Checked);
    EXPECT_FALSE(form.withLabels1.Checked);
    // The edges' number 5 names no source and shows as Select, while the arcs' number 3 is a real
    // source and checks RelationNumber2.
    EXPECT_TRUE(form.Select2.Checked);
    EXPECT_FALSE(form.DefinedonInputFile3.Checked);
    EXPECT_FALSE(form.RelationNumber1.Checked);
    EXPECT_TRUE(form.RelationNumber2.Checked);
    EXPECT_FALSE(form.Select3.Checked);
    ASSERT_TRUE(SaveIniFile(windows, out, false));
    const std::vector<std::string> written = DrawLines(out);
    // Only the presence of each line is checked, because saving also writes the Draw keys that the
    // input did not give.
    for (const auto& l : lines)
        EXPECT_NE(std::find(written.begin(), written.end(), l), written.end()) << l;
    // Checking Select where it is checked keeps the file's number; where a
    // sibling is checked it sets Select.
    form.Select2.Checked = true;
    // Select was already shown as checked, so setting it again changes nothing and the 5 survives.
    EXPECT_EQ(static_cast<int>(form.Options.EdgeColorsFrom), 5);
    form.Select3.Checked = true;
    EXPECT_EQ(form.Options.ArcColorsFrom, LineColorSource::Select);
    EXPECT_FALSE(form.RelationNumber2.Checked);
}

} // namespace

} // namespace vanzo
