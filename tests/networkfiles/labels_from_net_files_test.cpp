/*
 * Checks the commands that give the current network's vertices labels, and optionally coordinates
 * and descriptions, from the vertex lines of network files. A vertex's present label picks its
 * source: "v5" asks for the line numbered 5. Each label test writes its files with Put, builds the
 * network with Make, runs a command and then checks the labels, log and warnings held by the
 * fixture. The last test covers the dialog that chooses the file.
 */
#include "networkfiles/labels_from_net_files.h"
#include "networkfiles/read_network_command.h"
#include "platform/scripted_dialogs.h"
#include "support/net_file_fixture.h"

namespace vanzo {

namespace {

class LabelsTest : public NetFileTest {
protected:
    // The current network: n vertices labelled "v" and the given ids.
    net1& Make(const std::vector<int>& ids, vint n1 = 0) {
        NewCurrentNetwork(s, static_cast<vint>(ids.size()), n1);
        // ids counts from 0 and vd from 1, so Make({2, 5}) labels vertex 1 "v2" and vertex 2 "v5".
        for (std::size_t k = 0; k < ids.size(); ++k)
            s.CurrentNetwork->vd[k + 1]->id = "v" + std::to_string(ids[k]);
        return *s.CurrentNetwork;
    }
    std::string Label(vint v) const { return s.CurrentNetwork->vd[v]->id; }
    NetworkFileSettings settings;
};

} // namespace

TEST_F(LabelsTest, IdsInOrderNeedOnePass) {
    Put("big.net", "*Vertices 5\n1 \"a\"\n2 \"b\"\n5 \"e\"\n");
    Make({2, 5});
    ASSERT_TRUE(AddLabelsFromNetFiles(s, Path("big"), "", false, settings));
    EXPECT_EQ(Label(1), "b");
    EXPECT_EQ(Label(2), "e");
    // The header and three vertex lines make 4: with ids increasing, the file is read through just
    // once.
    EXPECT_EQ(ReportLines().back(), "         4 lines read.");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "1. Labels of N1 read from " + Path("big") + "  (2)");
    EXPECT_EQ(log.back(), "N 1 ADDLABNET 1 \"" + Path("big") + "\" 0 (2)");
    EXPECT_EQ(begun.back(), "Adding Labels from File(s): " + Path("big") + " ");
    // Decreasing ids read the file again from its start.
    Make({5, 2});
    ASSERT_TRUE(AddLabelsFromNetFiles(s, Path("big.net"), "", true, settings));
    EXPECT_EQ(Label(1), "e");
    EXPECT_EQ(Label(2), "b");
    EXPECT_EQ(s.CurrentNetwork->oznaka_tabele, 3); // the copy
    // Network 3 is the result and 2 its source; the 1 after the file name goes with the true
    // argument that asks for a copy.
    EXPECT_EQ(log.back(), "N 3 ADDLABNET 2 \"" + Path("big.net") + "\" 1 (2)");
}

TEST_F(LabelsTest, MissingIdStopsMatching) {
    Put("big.net", "*Vertices 5\n1 \"a\"\n3 \"c\"\n");
    Make({1, 2, 3});
    ASSERT_TRUE(AddLabelsFromNetFiles(s, Path("big.net"), "", false, settings));
    EXPECT_EQ(Label(1), "a");
    // The search for 2 passes the line of 3 and finds nothing, so vertex 3 keeps "v3" although the
    // file has a line for it.
    EXPECT_EQ(Label(2), "v2");
    EXPECT_EQ(Label(3), "v3");
}

TEST_F(LabelsTest, RefusedLabelsAndFiles) {
    Put("big.net", "*Vertices 3\n");
    net1& net = Make({1, 2, 3});
    net.vd[3]->id = "city";
    EXPECT_FALSE(AddLabelsFromNetFiles(s, Path("big.net"), "", false, settings));
    EXPECT_EQ(warnings.back(), "Label of vertex 3 is not of form v?");
    // The number must be above 0, so "v0" is refused like "city", here by the command that also
    // reads descriptions.
    net.vd[3]->id = "v0";
    EXPECT_FALSE(AddLabelsAndDescriptionsFromNetFiles(s, Path("big.net"), "", false, settings));
    EXPECT_EQ(warnings.back(), "Label of vertex 3 is not of form v?");
    net.vd[3]->id = "v3";
    EXPECT_FALSE(AddLabelsFromNetFiles(s, Path("none"), "", false, settings));
    EXPECT_EQ(warnings.back(), "Cannot open file " + Path("none.net"));
    // The refusals come before the progress frame is opened.
    EXPECT_TRUE(begun.empty());
}

TEST_F(LabelsTest, SecondModeFromAnotherFile) {
    Put("one.net", "*Vertices 4\n1 \"a1\"\n2 \"a2\"\n3 \"a3\"\n4 \"a4\"\n");
    Put("two.net", "*Vertices 6\n1 \"b1\"\n2 \"b2\"\n3 \"b3\"\n4 \"b4\"\n5 \"b5\"\n6 \"b6\"\n");
    // With a first mode of 4, ids start again at 1 in vertex 5, which therefore takes "b1" from
    // the second file and not "a1".
    Make({1, 2, 3, 4, 1, 2, 3, 4, 5, 6}, 4);
    ASSERT_TRUE(AddLabelsFromNetFiles(s, Path("one.net"), Path("two.net"), false, settings));
    EXPECT_EQ(Label(4), "a4");
    EXPECT_EQ(Label(5), "b1");
    EXPECT_EQ(Label(10), "b6");
    EXPECT_EQ(log.back(),
              "N 1 ADDLABNET2 1 \"" + Path("one.net") + "\" \"" + Path("two.net") + "\" 0 (10)");
}

TEST_F(LabelsTest, LabelsAndDescriptions) {
    Put("big.net", "*Vertices 6\n% comment\n1 \"a\" 0.1 0.2 box\n2 \"b\" 0.3 0.4\n"
                   "3 \"c\" 0.5 0.6 0.7 ellipse\n*Arcs\n% x\n5 \"\" 0.1 0.1\n6\n");
    // Id 6 is found beyond the *Arcs and comment lines, which do not end the search; 5 after 6
    // decreases, so it needs a new pass.
    Make({2, 6, 5});
    ASSERT_TRUE(AddLabelsAndDescriptionsFromNetFiles(s, Path("big.net"), "", false, settings));
    const datav& two = *s.CurrentNetwork->vd[1];
    EXPECT_EQ(two.id, "b");
    EXPECT_DOUBLE_EQ(two.x, 0.3);
    // Vertex 2's line has no description: it takes vertex 1's.
    EXPECT_EQ(*two.opis, " box");
    // Vertex 6: no label item gives "v" and its number; the description of
    // the passed-over vertex 3 line is remembered.
    EXPECT_EQ(s.CurrentNetwork->vd[2]->id, "v6");
    EXPECT_EQ(*s.CurrentNetwork->vd[2]->opis, " ellipse");
    // An empty quoted label is taken as it is; the "v" and number form is just for a line with no
    // label item.
    EXPECT_EQ(s.CurrentNetwork->vd[3]->id, "");
    EXPECT_EQ(log.back(), "N 1 ADDLABDESCNET 1 \"" + Path("big.net") + "\" 0 (3)");
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "1. Labels and Descriptions of N1 read from " + Path("big.net") + "  (3)");
}

TEST_F(LabelsTest, OpenNetFileDialog) {
    ScriptedDialogs dialogs({Path("x.net")});
    s.Net_Dir = folder;
    const auto chosen = OpenNetFileDialog(dialogs, "Select File with Labels", s);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, Path("x.net"));
    EXPECT_EQ(dialogs.Records()[0].caption, "Select File with Labels");
}

} // namespace vanzo
