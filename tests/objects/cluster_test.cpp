/*
 * Builds clusters by hand, from files, from project sections and by commands, then compares ring
 * members, titles, log lines and written bytes with fixed expectations. The session s carries the
 * state: a command links a new cluster into its list, makes it current and takes the next number,
 * so the numbers in titles and logs depend on the order of the calls before them. Answers for
 * dialogs have to be queued before the command that asks. Ring order and duplicates matter, since
 * members are compared as plain sequences.
 */
#include "core/files/object_file_input.h"
#include "core/files/object_file_output.h"
#include "core/model/hierarchy_nodes.h"
#include "objects/cluster_commands.h"
#include "objects/cluster_file.h"
#include "objects/cluster_object.h"
#include "objects/cluster_view.h"
#include "objects/hierarchy_object.h"
#include "objects/hierarchy_walk.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/random.h"

#include "object_test_support.h"

namespace vanzo {
namespace {

using ClusterTest = ObjectFileTest;

// Copies the ring in walking order without sorting or removing duplicates, so a comparison also
// checks the order of insertion.
std::vector<vint> Members(const skupina& c) {
    std::vector<vint> out;
    ForEachRingMember(c.k, [&](vint v) { out.push_back(v); });
    return out;
}

// Makes the new cluster current and returns that same pointer. A later read or command moves
// CurrentCluster on, so tests that still need this cluster keep the result.
skupina* ClusterOf(Session& s, std::vector<vint> members, const std::string& title) {
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    for (vint v : members)
        AppendToRing(s.CurrentCluster->k, v);
    // AppendToRing is given just the ring, so the member count has to be set here to agree with
    // it.
    s.CurrentCluster->dimen = static_cast<vint>(members.size());
    s.CurrentCluster->vsebina = title;
    return s.CurrentCluster;
}

TEST_F(ClusterTest, FilesRoundTripWithDuplicatesAndComments) {
    skupina* source = ClusterOf(s, {3, 0, 3, 12}, "1. some (4)");
    // Pass 0 writes without Unicode, pass 1 with Unicode and no byte order mark, pass 2 with both.
    // The numbers are plain ASCII, so the three files differ in the leading mark alone.
    for (int encoding = 0; encoding < 3; ++encoding) {
        s.Options.SaveUnicode = encoding > 0;
        s.Options.withBom = encoding == 2;
        ASSERT_TRUE(WriteClusterFile(s, *source, Path("c")));
        EXPECT_EQ(Bytes(Path("c.cls")), std::string(encoding == 2 ? "\xEF\xBB\xBF" : "") +
                                            "         3\r\n         0\r\n         3\r\n"
                                            "        12\r\n");
        // The writer adds .cls to the name and logs the full path. The reader finds the same file
        // from the bare name but logs and titles it as given.
        EXPECT_EQ(log.back(), "S 1 WS \"" + Path("c.cls") + "\" (4)");
        ASSERT_TRUE(ReadClusterFile(s, s.ClusterList, Path("c"), s.CurrentCluster));
        EXPECT_EQ(Members(*s.CurrentCluster), (std::vector<vint>{3, 0, 3, 12}));
        EXPECT_EQ(s.CurrentCluster->dimen, 4);
    }
    // The source is cluster 1 and the three passes read clusters 2, 3 and 4.
    EXPECT_EQ(log.back(), "S 4 RDS \"" + Path("c") + "\" (4)");

    // Comment lines may stand before, between and after members, and one line may hold several
    // numbers: "1 2" gives two members.
    ASSERT_TRUE(ReadClusterFile(s, s.ClusterList,
                                Put("m.cls", "% first\r\n1 2\r\n% between\r\n5\r\n% after\r\n"),
                                s.CurrentCluster));
    EXPECT_EQ(Members(*s.CurrentCluster), (std::vector<vint>{1, 2, 5}));
    EXPECT_EQ(s.CurrentCluster->vsebina, "5. " + Path("m.cls") + " (3)");
    // A line starting with an asterisk ends the cluster. Here it comes first, so the read succeeds
    // with no members and the 1 below it is not taken.
    ASSERT_TRUE(
        ReadClusterFile(s, s.ClusterList, Put("v.cls", "*Vertices 3\r\n1\r\n"), s.CurrentCluster));
    EXPECT_EQ(s.CurrentCluster->vsebina, "6. " + Path("v.cls") + " (0)");
}

TEST_F(ClusterTest, AFailedReadLeavesNoCluster) {
    skupina* kept = ClusterOf(s, {1}, "1. kept (1)");
    // The first line is valid and the second is not, so vertex 1 must not survive in a half-read
    // cluster.
    EXPECT_FALSE(ReadClusterFile(s, s.ClusterList, Put("b.cls", "1\r\n2 x\r\n"), s.CurrentCluster));
    EXPECT_EQ(warnings, std::vector<std::string>{"Error reading file!"});
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error in line containig text:\n2 x"});
    EXPECT_EQ(s.ClusterList, kept);
    EXPECT_EQ(kept->nasl, nullptr);
    EXPECT_EQ(s.CurrentCluster, kept);
    // Number 1 went to the kept cluster and the failed read uses up none, so the next is still 2.
    EXPECT_EQ(s.ClusterCounter, 2);
}

TEST_F(ClusterTest, ProjectSectionLeavesTheEndingLineCurrent) {
    // The literal is split after \x9F because a hex escape would otherwise take the following e as
    // another digit.
    skupina* source = ClusterOf(s, {4, 2},
                                "1. Stra\xC3\x9F"
                                "e (2)");
    {
        ObjectFileOutput out;
        ASSERT_TRUE(out.Open(Path("p.vnz"), false, false));
        s.OutputFile = &out;
        WriteClusterSection(s, *source, Path("p.vnz"));
        // The session holds a bare pointer to a local object, so it is cleared before out goes out
        // of scope. The next header is then written through out directly.
        s.OutputFile = nullptr;
        out.WriteOutputLine("*Hierarchy h");
        ASSERT_TRUE(out.Close());
    }
    // The header carries the title without its "1. " and " (2)", and ß appears as the character
    // reference 223.
    EXPECT_EQ(Bytes(Path("p.vnz")),
              "*Cluster Stra&#223;e\r\n         4\r\n         2\r\n*Hierarchy h\r\n");
    ObjectFileInput in;
    ASSERT_TRUE(in.Open(Path("p.vnz")));
    // Loads the header line, as the section reader is called with it already current and gets the
    // name as an argument.
    in.ReadLine();
    ASSERT_TRUE(ReadClusterSection(s, s.ClusterList,
                                   "Stra\xC3\x9F"
                                   "e",
                                   s.CurrentCluster, in));
    EXPECT_EQ(in.LineBuffer, "*Hierarchy h");
    EXPECT_EQ(Members(*s.CurrentCluster), (std::vector<vint>{4, 2}));
}

// S holds 1 and has the children C1, C2 and E. Passing over C1 drops its vertex 2 together with 3
// from X below it, while 9 belongs to T, a sibling of S, and is never reached.
TEST_F(ClusterTest, NodeVerticesPassOverOneCloseOrCutNodeAtATime) {
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier& h = *s.CurrentHierarchy;
    vozel* start = AddChildNode(h.k, "S", "", 2, 1, NodePlain, 0);
    AppendToRing(start->cluster, 1);
    vozel* close1 = AddChildNode(start, "C1", "", 3, 1, NodeClose, 0);
    AppendToRing(close1->cluster, 2);
    vozel* below1 = AddChildNode(close1, "X", "", 4, 1, NodePlain, 0);
    AppendToRing(below1->cluster, 3);
    vozel* close2 = AddChildNode(start, "C2", "", 5, 1, NodeCut, 0);
    AppendToRing(close2->cluster, 6);
    vozel* below2 = AddChildNode(close2, "Y", "", 6, 1, NodePlain, 0);
    AppendToRing(below2->cluster, 7);
    vozel* plain = AddChildNode(start, "E", "", 7, 1, NodeBorder, 0);
    AppendToRing(plain->cluster, 8);
    vozel* after = AddChildNode(h.k, "T", "", 8, 1, NodePlain, 0);
    AppendToRing(after->cluster, 9);
    h.dimen = 9;

    ASSERT_TRUE(ClusterFromHierarchyNode(s, "S"));
    // C1 is passed over; C2 is entered (not its own vertex 6), then E.
    EXPECT_EQ(Members(*s.CurrentCluster), (std::vector<vint>{1, 7, 8}));
    EXPECT_EQ(s.CurrentCluster->vsebina, "1. From Hierarchy 1 [S] (3)");
    EXPECT_EQ(log.back(), "S 1 HIECLS 1 [S] (3)");

    EXPECT_FALSE(ClusterFromHierarchyNode(s, "nobody"));
    EXPECT_EQ(warnings.back(), "Cluster nobody not found!");
}

TEST_F(ClusterTest, ClustersMadeByCommands) {
    CreateEmptyCluster(s);
    EXPECT_EQ(s.CurrentCluster->vsebina, "1. Empty Cluster (0)");
    EXPECT_EQ(log.back(), "S 1 EMPTYCLS (0)");
    CreateCompleteCluster(s, 3);
    EXPECT_EQ(Members(*s.CurrentCluster), (std::vector<vint>{1, 2, 3}));
    EXPECT_EQ(log.back(), "S 2 COMCLS (3)");
    Random random;
    // Choosing 6 out of 6 leaves one possible result, so the members can be compared exactly
    // despite the random source.
    CreateRandomCluster(s, random, 6, 6);
    EXPECT_EQ(Members(*s.CurrentCluster), (std::vector<vint>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s.CurrentCluster->vsebina, "3. Random Cluster [6] (6)");
    EXPECT_EQ(log.back(), "S 3 RANDOMCLS 6 (6)");
    CreateRandomCluster(s, random, 50, 5);
    const std::vector<vint> chosen = Members(*s.CurrentCluster);
    ASSERT_EQ(chosen.size(), 5u);
    // The members come out ascending, so equal ones would be neighbours and adjacent_find is
    // enough to prove them distinct.
    EXPECT_TRUE(std::is_sorted(chosen.begin(), chosen.end()));
    EXPECT_EQ(std::adjacent_find(chosen.begin(), chosen.end()), chosen.end());

    NewVector(s, s.VectorList, s.CurrentVector, 3);
    // Slot 0 is a filler and vertex v has its value in p[v]. The lower limit 0.5 is strict: vertex
    // 1 at exactly 0.5 stays out and vertex 2 at 0.4 remains.
    s.CurrentVector->p = {0, 0.5, 0.4, 0.6};
    ClusterFromVector(s, 0.5, true);
    EXPECT_EQ(Members(*s.CurrentCluster), std::vector<vint>{2});
    EXPECT_EQ(s.CurrentCluster->vsebina, "5. From Vector V1 [<0.5000] (1)");
    EXPECT_EQ(log.back(), "S 5 VECCLSLOWER 1 0.5000 (1)");
    ClusterFromVector(s, 0.45, false);
    EXPECT_EQ(Members(*s.CurrentCluster), (std::vector<vint>{1, 3}));
    EXPECT_EQ(log.back(), "S 6 VECCLSHIGHER 1 0.4500 (2)");

    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 5, true);
    // Vertices 1 to 5 lie in classes 1, 3, 2, 1 and 7. The selection takes classes 1, 2 and 7,
    // which leaves out vertex 2 alone.
    s.CurrentPartition->p = {0, 1, 3, 2, 1, 7};
    std::string selection = "1-2 7";
    dialogs.AddAnswer("<ok>");
    ASSERT_TRUE(AskClusterFromPartition(s, selection));
    EXPECT_EQ(Members(*s.CurrentCluster), (std::vector<vint>{1, 3, 4, 5}));
    EXPECT_EQ(s.CurrentCluster->vsebina, "7. From Partition C1 [1-2,7] (4)");
    EXPECT_EQ(log.back(), "S 7 MCLS 1 [1-2,7] (4)");

    // No answer is queued, so the question counts as declined and the cluster stays for the second
    // call.
    EXPECT_FALSE(DisposeClusterAsk(s, s.ClusterList, s.CurrentCluster));
    dialogs.AddAnswer("yes");
    ASSERT_TRUE(DisposeClusterAsk(s, s.ClusterList, s.CurrentCluster));
    EXPECT_EQ(log.back(), "S 7 DS (4)");
    // Disposing of cluster 7 does not give its number back.
    EXPECT_EQ(s.ClusterCounter, 8);
}

TEST_F(ClusterTest, ListingAsksBeforeLines1001And10001) {
    // 10001 is the smallest size that reaches both questions.
    std::vector<vint> many(10001);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<vint>(i + 1);
    skupina* big = ClusterOf(s, many, "1. big (10001)");
    dialogs.AddAnswers({"yes", "yes"});
    ObjectListing all = ViewClusterObject(s, *big);
    EXPECT_EQ(all.Lines().size(), 10001u);
    EXPECT_EQ(all.Lines()[9], "        10.         10");
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"Still want to continue?", "Still want to continue?"}));
    EXPECT_EQ(all.Caption(), "Viewing Cluster   ---    1. big (10001)");
    // The listing belongs to the cluster window, not the Report.
    EXPECT_TRUE(ReportLines().empty());

    // Refusing the first question keeps the 1000 lines already listed.
    dialogs.AddAnswer("no");
    EXPECT_EQ(ViewClusterObject(s, *big).Lines().size(), 1000u);
    EXPECT_TRUE(ViewCluster(s, nullptr, "empty").Lines().empty());
}

} // namespace
} // namespace vanzo
