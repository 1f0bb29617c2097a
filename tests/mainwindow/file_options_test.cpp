// The file readers and writers follow the run's options as they stand when
// a read or save begins; the Options window changes them and shows them.
#include "../objects/object_test_support.h"
#include "core/files/network_file_settings.h"
#include "mainwindow/options_window.h"
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"
#include "networkfiles/project_file.h"
#include "objects/partition_file.h"

#include <gtest/gtest.h>

#include <memory>

namespace vanzo {
namespace {

// Sets up a session with an Options window and a small network file with one accented label and
// two arcs, of values 1 and 3. The window sits in a unique_ptr so that a test can drop it while
// the session lives on.
class FileOptionsTest : public ObjectFileTest {
protected:
    void SetUp() override {
        ObjectFileTest::SetUp();
        form = std::make_unique<TForm9>(s);
        Put("in.net", "*Vertices 2\r\n1 \"Caf&#233;\" 0.1 0.2 0.5\r\n2 \"b\" 0.3 0.4 0.5\r\n"
                      "*Arcs\r\n1 2 1\r\n2 1 3\r\n");
    }
    // The settings are taken from the session at each call, so an option changed between two calls
    // affects the second. The result is the session's current network, or null when the read
    // fails.
    net1* ReadIn() {
        std::uint8_t kind = 0;
        vint n1 = 0;
        if (!ReadNetworkFile(s, Path("in.net"), kind, n1, NetworkFileSettingsOf(s)))
            return nullptr;
        return s.CurrentNetwork;
    }
    std::string Saved(const net1& net) {
        WriteNetworkFile(s, net, Path("out.net"), FormatArcsEdges, true, NetworkFileSettingsOf(s));
        return Bytes(Path("out.net"));
    }
    // The lines form a ring, so the walk ends on returning to the first one. The do loop counts
    // that first line before testing; a null start means no lines.
    static int LineCount(const net1& net) {
        int n = 0;
        if (net.l != nullptr) {
            const lines* l = net.l;
            do {
                ++n;
                l = l->nextl;
            } while (l != net.l);
        }
        return n;
    }

    std::unique_ptr<TForm9> form;
};

TEST_F(FileOptionsTest, TheWindowIsAViewOfTheOptionsBothWays) {
    // A click changes the option.
    form->CheckBox12.Checked = false;
    // Setting Checked stands for the tick and calling OnClick for the event that passes it on to
    // the option.
    form->CheckBox12.OnClick();
    EXPECT_FALSE(s.Options.SaveVertexCoordinates);
    form->MaskEdit2.Text = "junk"; // the text only shows the option
    EXPECT_EQ(NetworkFileSettingsOf(s).LineReadingThreshold, 0);
    // A change elsewhere is shown.
    s.Options.SaveUnicode = true;
    s.Options.LineReadingThreshold = 2.5;
    // One call after both assignments has to bring both new values to the window; 2.5 is shown ten
    // characters wide with four decimals.
    s.Options.Changed();
    EXPECT_TRUE(form->SaveUnicode.Checked && form->withBom.Visible);
    EXPECT_EQ(form->MaskEdit2.Text, "    2.5000");
    // Without the window the options stay, with the window's defaults.
    form.reset();
    // A session that never had a window must still start with these two options on.
    Session fresh;
    EXPECT_TRUE(fresh.Options.withBom && fresh.Options.SaveVertexCoordinates);
    s.Options.Changed(); // no view: nothing happens
}

TEST_F(FileOptionsTest, SaveOptionsTakeEffectOnTheNextSave) {
    net1* net = ReadIn();
    ASSERT_NE(net, nullptr);
    struct Case {
        const char* what;
        std::function<void(OptionsModel&)> change;
        std::string expected; // the start of the saved file
    };
    // The accented letter is code 233: it is written as "&#233;" by default and as the bytes C3 A9
    // in UTF-8. EF BB BF is the UTF-8 byte order mark.
    const Case cases[] = {
        {"defaults", [](OptionsModel&) {}, "*Vertices 2\r\n 1 \"Caf&#233;\"      "},
        {"UTF-8 with mark", [](OptionsModel& o) { o.SaveUnicode = true; },
         "\xEF\xBB\xBF*Vertices 2\r\n 1 \"Caf\xC3\xA9\"      "},
        {"UTF-8 without mark",
         [](OptionsModel& o) {
             o.SaveUnicode = true;
             o.withBom = false;
         },
         "*Vertices 2\r\n 1 \"Caf\xC3\xA9\"      "},
        {"no coordinates", [](OptionsModel& o) { o.SaveVertexCoordinates = false; },
         "*Vertices 2\r\n1 \"Caf&#233;\"\r\n2 \"b\"\r\n*Arcs\r\n"},
        {"no labels", [](OptionsModel& o) { o.ReadSaveVertexLabels = false; },
         "*Vertices 2\r\n*Arcs\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset the cases would add up: SaveUnicode from the UTF-8 cases would still
        // be on in "no coordinates", which expects "&#233;".
        s.Options.Reset();
        c.change(s.Options);
        const std::string bytes = Saved(*net);
        EXPECT_EQ(bytes.substr(0, c.expected.size()), c.expected) << bytes;
    }
}

TEST_F(FileOptionsTest, ObjectAndProjectFilesFollowTheEncodingBoxes) {
    // The accent is in the file's name alone, as its content is just the value 4, so the name is
    // what the project file has to encode.
    ASSERT_TRUE(ReadPartitionFile(s, s.PartitionList,
                                  Put("Caf\xC3\xA9.clu", "*Vertices 1\r\n4\r\n"),
                                  s.CurrentPartition, true));
    const clu1& p = *s.CurrentPartition;
    form->SaveUnicode.Checked = true; // a click in the window
    form->SaveUnicode.OnClick();
    ASSERT_TRUE(WritePartitionFile(s, p, Path("q.clu"), true));
    EXPECT_EQ(Bytes(Path("q.clu")), "\xEF\xBB\xBF*Vertices 1\r\n4\r\n");
    struct Case {
        bool utf8, bom;
        std::string start;
    };
    // The third case asks for the mark without UTF-8: no mark may be written, and the accent goes
    // back to "&#233;".
    for (const Case& c : {Case{true, true, "\xEF\xBB\xBF*Partition "},
                          Case{true, false, "*Partition "}, Case{false, true, "*Partition "}}) {
        s.Options.SaveUnicode = c.utf8;
        s.Options.withBom = c.bom;
        ASSERT_TRUE(WriteProjectFile(s, Path("r.vnz")));
        const std::string bytes = Bytes(Path("r.vnz"));
        EXPECT_EQ(bytes.substr(0, c.start.size()), c.start);
        EXPECT_NE(bytes.find(c.utf8 ? "Caf\xC3\xA9" : "Caf&#233;"), std::string::npos) << bytes;
    }
}

TEST_F(FileOptionsTest, ReadOptionsTakeEffectOnTheNextRead) {
    // The limit itself is excluded: the arc of value 1 is dropped and the arc of value 3 stays,
    // which leaves one line. With 0 both are read.
    s.Options.LineReadingThreshold = 1; // lines of value 1 or less are not read
    net1* net = ReadIn();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(LineCount(*net), 1);
    s.Options.LineReadingThreshold = 0;
    s.Options.ReadSaveVertexLabels = false; // vertex labels are not read
    net = ReadIn();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(LineCount(*net), 2);
    // With labels unread, the first vertex gets "v" and its number in place of the label in the
    // file. Vertices are numbered from 1.
    EXPECT_EQ(net->vd[1]->id, "v1");
}

} // namespace
} // namespace vanzo
