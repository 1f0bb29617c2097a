// The file readers and writers follow the Options window's read and save
// controls as they stand when a read or save begins.
#include "../objects/object_test_support.h"
#include "core/network_file_reader.h"
#include "core/network_file_settings.h"
#include "core/network_file_writer.h"
#include "mainwindow/project_file.h"
#include "mainwindow/tform9.h"
#include "objects/partition_file.h"

#include <gtest/gtest.h>

#include <memory>

namespace vanzo {
namespace {

class FileOptionsTest : public ObjectFileTest {
protected:
    void SetUp() override {
        ObjectFileTest::SetUp();
        form = std::make_unique<TForm9>(s);
        Put("in.net", "*Vertices 2\r\n1 \"Caf&#233;\" 0.1 0.2 0.5\r\n2 \"b\" 0.3 0.4 0.5\r\n"
                      "*Arcs\r\n1 2 1\r\n2 1 3\r\n");
    }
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

TEST_F(FileOptionsTest, TheWindowIsBoundWhileItExists) {
    EXPECT_EQ(s.FileOptions, &form->FileControls);
    form.reset();
    EXPECT_EQ(s.FileOptions, nullptr);
}

TEST_F(FileOptionsTest, SaveOptionsTakeEffectOnTheNextSave) {
    net1* net = ReadIn();
    ASSERT_NE(net, nullptr);
    struct Case {
        const char* what;
        std::function<void(TForm9&)> change;
        std::string expected; // the start of the saved file
    };
    const Case cases[] = {
        {"defaults", [](TForm9&) {}, "*Vertices 2\r\n 1 \"Caf&#233;\"      "},
        {"UTF-8 with mark", [](TForm9& f) { f.SaveUnicode.Checked = true; },
         "\xEF\xBB\xBF*Vertices 2\r\n 1 \"Caf\xC3\xA9\"      "},
        {"UTF-8 without mark",
         [](TForm9& f) {
             f.SaveUnicode.Checked = true;
             f.withBom.Checked = false;
         },
         "*Vertices 2\r\n 1 \"Caf\xC3\xA9\"      "},
        {"no coordinates", [](TForm9& f) { f.CheckBox12.Checked = false; },
         "*Vertices 2\r\n1 \"Caf&#233;\"\r\n2 \"b\"\r\n*Arcs\r\n"},
        {"no labels", [](TForm9& f) { f.CheckBox1.Checked = false; }, "*Vertices 2\r\n*Arcs\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TForm9 fresh(s); // the defaults again, bound in place of the last
        c.change(fresh);
        const std::string bytes = Saved(*net);
        EXPECT_EQ(bytes.substr(0, c.expected.size()), c.expected) << bytes;
    }
}

TEST_F(FileOptionsTest, ObjectAndProjectFilesFollowTheEncodingBoxes) {
    ASSERT_TRUE(ReadPartitionFile(s, s.PartitionList,
                                  Put("Caf\xC3\xA9.clu", "*Vertices 1\r\n4\r\n"),
                                  s.CurrentPartition, true));
    const clu1& p = *s.CurrentPartition;
    s.SaveUnicode = false; // the window, not this value, decides
    form->SaveUnicode.Checked = true;
    ASSERT_TRUE(WritePartitionFile(s, p, Path("q.clu"), true));
    EXPECT_EQ(Bytes(Path("q.clu")), "\xEF\xBB\xBF*Vertices 1\r\n4\r\n");
    struct Case {
        bool utf8, bom;
        std::string start;
    };
    for (const Case& c : {Case{true, true, "\xEF\xBB\xBF*Partition "},
                          Case{true, false, "*Partition "}, Case{false, true, "*Partition "}}) {
        form->SaveUnicode.Checked = c.utf8;
        form->withBom.Checked = c.bom;
        ASSERT_TRUE(WriteProjectFile(s, Path("r.vnz")));
        const std::string bytes = Bytes(Path("r.vnz"));
        EXPECT_EQ(bytes.substr(0, c.start.size()), c.start);
        EXPECT_NE(bytes.find(c.utf8 ? "Caf\xC3\xA9" : "Caf&#233;"), std::string::npos) << bytes;
    }
}

TEST_F(FileOptionsTest, ReadOptionsTakeEffectOnTheNextRead) {
    form->MaskEdit2.Text = "    1.0000"; // lines of value 1 or less are not read
    net1* net = ReadIn();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(LineCount(*net), 1);
    form->MaskEdit2.Text = "    0.0000";
    form->CheckBox1.Checked = false; // vertex labels are not read
    net = ReadIn();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(LineCount(*net), 2);
    EXPECT_EQ(net->vd[1]->id, "v1");
}

} // namespace
} // namespace vanzo
