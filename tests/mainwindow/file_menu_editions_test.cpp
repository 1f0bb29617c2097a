#include "core/base/edition.h"
#include "core/model/network.h"
#include "mainwindow/main_window.h"
#include "mainwindow/object_commands_wiring.h"
#include "objects/partition_object.h"
#include "partitionops/vertex_ids_net_file.h"
#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vanzo {
namespace {

namespace fs = std::filesystem;

class RecordingDialogs : public ScriptedDialogs {
public:
    std::vector<FileDialogRequest> Requests;

protected:
    std::optional<FileDialogResult> DoSaveFile(const FileDialogRequest& r) override {
        Requests.push_back(r);
        return ScriptedDialogs::DoSaveFile(r);
    }
};

class FileMenuEditions : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form_ = std::make_unique<TForm1>(s, d);
        form_->Created();
        ConnectObjectCommands(*form_);
        s.Hooks.AppendLogLine = [this](const std::string& l) { log.push_back(l); };
    }
    TForm1& F() { return *form_; }
    std::string Path(const std::string& name) { return Root() + "/" + name; }
    void AddVertexIds(std::initializer_list<vint> ids) {
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation,
                            static_cast<vint>(ids.size()), false);
        std::size_t i = 1;
        for (vint id : ids)
            s.CurrentPermutation->p[i++] = id;
    }

    Session s;
    RecordingDialogs d;
    std::vector<std::string> log;
    std::unique_ptr<TForm1> form_;
};

// The large editions refuse Ketra, Ball and Stick, GraphML (complete) and
// Ore to GEDCOM in the save dialog: a plain message, nothing written, the
// filter position and Net_Dir kept. GraphML (min) is saved and remembered.
TEST_F(FileMenuEditions, NetworkSaveDialogRefusals) {
    NewCurrentNetwork(s, 3, 0);
    struct Case {
        int position;
        const char* extension;
        bool refusedInLargeEditions;
    };
    const Case cases[] = {
        {3, ".ktr", true},  {7, ".bs", true},   {10, ".xml", true},
        {11, ".ged", true}, {9, ".xml", false}, {8, ".dat", false},
    };
    for (const Case& c : cases) {
        const std::string name = "n" + std::to_string(c.position);
        SCOPED_TRACE(name);
        s.NetWriteFilter = 1;
        s.Net_Dir = "/start";
        d.ClearRecords();
        d.AddAnswer(Path(name) + "\t" + std::to_string(c.position));
        F().Item("Save1").OnClick();
        const bool refused = LargeEdition && c.refusedInLargeEditions;
        const auto texts = d.MessageTexts();
        if (refused) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0], "Format not supported in Vanzo-Mox.");
            EXPECT_EQ(d.Records().back().icon, MessageKind::Plain);
            EXPECT_FALSE(fs::exists(Path(name + c.extension)));
            EXPECT_EQ(s.NetWriteFilter, 1);
            EXPECT_EQ(s.Net_Dir, "/start");
        } else {
            EXPECT_TRUE(std::find(texts.begin(), texts.end(),
                                  "Format not supported in Vanzo-Mox.") == texts.end());
            EXPECT_EQ(s.NetWriteFilter, c.position);
            EXPECT_EQ(s.Net_Dir, Root());
        }
    }
    // GraphML (min) is written in every edition.
    EXPECT_TRUE(fs::exists(Path("n9.xml")));
}

// Permutations are saved as VertexIDs in the large editions, from File >
// VertexID > Save there.
TEST_F(FileMenuEditions, PermutationSaveFilterAndItem) {
    AddVertexIds({3, 1, 2});
    MenuItem& item = LargeEdition ? F().Item("SaveVid1") : F().Item("Save4");
    EXPECT_TRUE(item.Enabled);
    EXPECT_TRUE(item.Parent()->Visible);
    d.AddAnswer(Path("ids"));
    item.OnClick();
    ASSERT_EQ(d.Requests.size(), 1u);
    EXPECT_EQ(d.Requests[0].filter,
              LargeEdition ? "Vanzo VertexID (*.vid)|*.vid" : "Vanzo permutation (*.per)|*.per");
    EXPECT_TRUE(fs::exists(Path(LargeEdition ? "ids.vid" : "ids.per")));
}

// File > VertexID > Save to NET File as Vertex Labels, shown only in the
// large editions, writes the VertexIDs as labels "v" + ID.
TEST_F(FileMenuEditions, VertexIdsSavedAsVertexLabels) {
    MenuItem& item = F().Item("WriteDefaultVertexLabelsfoFile1");
    EXPECT_EQ(item.Visible && item.Parent()->Visible, LargeEdition);
    EXPECT_EQ(item.Enabled, LargeEdition);
    if (!LargeEdition)
        return;
    item.OnClick(); // no VertexID object: nothing is asked
    EXPECT_TRUE(d.Requests.empty());
    AddVertexIds({10, 20});
    const std::string folder = Folder("labels");
    s.Net_Dir = "/start";
    d.AddAnswer(folder + "/ids");
    item.OnClick();
    ASSERT_EQ(d.Requests.size(), 1u);
    EXPECT_EQ(d.Requests[0].title, "Save VertexIDs to NET File as Vertex Labels");
    EXPECT_EQ(d.Requests[0].filter, "Vanzo - vertex labels only (*.net)|*.net");
    EXPECT_EQ(d.Requests[0].initialFolder, "/start");
    EXPECT_EQ(Read(folder + "/ids.net"), "*Vertices 2\r\n1 v10\r\n2 v20\r\n\r\n");
    EXPECT_EQ(log.back(), "P 1 WDEFLPMOX \"" + folder + "/ids.net\" (2)");
    EXPECT_EQ(s.Net_Dir, folder);
}

// A name with a short extension is kept; a file that cannot be written
// gives the message, no log line, and Net_Dir stays.
TEST_F(FileMenuEditions, VertexIdsNetFileNamesAndFailure) {
    AddVertexIds({7});
    ASSERT_TRUE(WriteVertexIdsAsNetFile(s, Path("ids.tx")));
    EXPECT_TRUE(fs::exists(Path("ids.tx")));
    log.clear();
    EXPECT_FALSE(WriteVertexIdsAsNetFile(s, Path("no/such/folder/ids")));
    EXPECT_EQ(d.MessageTexts().back(),
              "It is not possible to write to file " + Path("no/such/folder/ids.net"));
    EXPECT_TRUE(log.empty());

    if (!LargeEdition)
        return;
    s.Net_Dir = "/start";
    d.AddAnswer(Path("no/such/folder/x"));
    F().Item("WriteDefaultVertexLabelsfoFile1").OnClick();
    EXPECT_EQ(s.Net_Dir, "/start");
}

} // namespace
} // namespace vanzo
