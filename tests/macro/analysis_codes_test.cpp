// Replayed lines of components, cores, extraction and reordering are
// checked as strictly as the menu checks them: refused lines make nothing
// and stop the run.
#include "macro/macro_runner.h"

#include "macro_fixture.h"

#include <algorithm>

namespace vanzo {
namespace {

// Replays single macro lines against small networks, partitions, vectors and clusters held in the
// shared session state, and checks the result, the messages and the log. Run plays a line with no
// file name and no role offsets, so its numbers name the objects in the order the test added them.
// Refusals are proved by what stays the same, such as the length Count finds by following nasl
// from the head of the network list.
class AnalysisCodesTest : public MacroTest {
protected:
    bool Run(const std::string& line) { return RunMacro(ctx, "", RoleOffsets{}, line); }
    int Count(const net1* n) const {
        int k = 0;
        for (; n != nullptr; n = n->nasl)
            ++k;
        return k;
    }
};

TEST_F(AnalysisCodesTest, PartitionOfAnotherDimensionIsRefused) {
    long refusals = 0;
    for (const char* line :
         {"N 2 EXT 1 1 [1] 1 (3)", "N 2 EXTNETALL 1 1 [1] (3)", "N 2 EXT2M 1 1 [1] [1] (3)"}) {
        AddNetwork(3);
        AddPartition(4);
        const int before = Count(s.NetworkList);
        EXPECT_FALSE(Run(line)) << line;
        EXPECT_EQ(Count(s.NetworkList), before) << line;
        const std::vector<std::string> shown = Messages();
        // Messages pile up over the loop, so the expected count grows with each refused line: 1,
        // 2, then 3.
        EXPECT_EQ(
            std::count(shown.begin(), shown.end(), "Network and Partition of equal size needed."),
            ++refusals)
            << line;
    }
}

TEST_F(AnalysisCodesTest, ReorderNeedsAPermutationOfTheNetworksSize) {
    AddNetwork(3);
    clu1* p = AddPermutation(3);
    EXPECT_FALSE(Run("N 2 REOR 1 1 (3)"));
    EXPECT_EQ(Messages()[0], "This is not a valid Permutation.");
    // Element 0 is unused, so this is a true permutation of 1 to 3. The next refusal therefore
    // comes from its size against network 2, which has four vertices.
    p->p = {0, 3, 1, 2};
    AddNetwork(4);
    EXPECT_FALSE(Run("N 3 REOR 2 1 (4)"));
    EXPECT_EQ(Count(s.NetworkList), 2);
    // The same permutation on the network of its size.
    EXPECT_TRUE(Run("N 3 REOR 1 1 (3)"));
    EXPECT_EQ(LogBody().back(), "N 3 REOR 1 1 (3)");
}

TEST_F(AnalysisCodesTest, ValuedCoresRefuseStepsAndThresholdsTheMenuRefuses) {
    AddNetwork(3);
    vec* v = AddVector(3);
    // The values for vertices 1 to 3 are 1, 1, 2. The repeated 1 gets the VALCORET line refused,
    // while 1, 2, 3 below is accepted.
    v->p = {0, 1, 1, 2};
    EXPECT_FALSE(Run("C 2 VALCORES 1 0.0000 0.0000 sum [2] (3)"));
    EXPECT_EQ(Messages()[0], "Input Step (>0).");
    EXPECT_FALSE(Run("C 2 VALCORET 1 1 sum [2] (3)"));
    EXPECT_EQ(s.PartitionList, nullptr);
    v->p = {0, 1, 2, 3};
    EXPECT_TRUE(Run("C 2 VALCORET 1 1 MaX [1] (3)"));
    // The log gives the number the partition really got, 1 rather than the line's 2, and the word
    // in lower case.
    EXPECT_EQ(LogBody().back(), "C 1 VALCORET 1 1 max [1] (3)");
    EXPECT_EQ(s.DirectionMode, 1);
}

TEST_F(AnalysisCodesTest, DepthPartitionOfACycleStopsTheRun) {
    net1* n = AddNetwork(2);
    // The last argument makes this an edge, and a single edge already counts as a cycle.
    AddLine(s, *n, 1, 2, 1, 1, 1.0, true);
    EXPECT_FALSE(Run("C 2 DEP 1 (2)"));
    EXPECT_EQ(Messages()[0], "Depth partition not possible!");
    EXPECT_EQ(s.PartitionList, nullptr);
}

TEST_F(AnalysisCodesTest, ComponentKindOneIsStrongAnythingElseWeak) {
    net1* n = AddNetwork(2);
    AddLine(s, *n, 1, 2, 1, 1, 1.0, false);
    EXPECT_TRUE(Run("C 2 COMP 1 [7] [1] (2)"));
    // Kind 7 is logged as 2. Weakly, the arc joins both vertices in component 1; strongly, there
    // is no way back from 2, so they fall into components 1 and 2.
    EXPECT_EQ(LogBody().back(), "C 1 COMP 1 [2] [1] (2)");
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 1, 1}));
    EXPECT_TRUE(Run("C 2 COMP 1 [1] [1] (2)"));
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 1, 2}));
}

// The vertex is asked again only while a macro is played; a replayed log
// takes the line's.
TEST_F(AnalysisCodesTest, ArcsWithAClusterAskTheVertexWhenPlayed) {
    AddNetwork(3);
    skupina* c = AddCluster();
    AppendToRing(c->k, 1);
    EXPECT_TRUE(Run("N 2 VERTCLUST 1 1 [2] (3)"));
    EXPECT_EQ(LogBody().back(), "N 2 VERTCLUST 1 1 [2] (3)");
    s.MacroMode = true;
    // The first answer replaces the line's vertex 2, and the second cancels the CLUSTVERT line.
    dialogs.AddAnswers({"3", "<cancel>"});
    EXPECT_TRUE(Run("N 3 VERTCLUST 1 1 [2] (3)"));
    EXPECT_EQ(LogBody().back(), "N 3 VERTCLUST 1 1 [3] (3)");
    EXPECT_FALSE(Run("N 4 CLUSTVERT 1 1 [2] (3)"));
    EXPECT_EQ(Count(s.NetworkList), 3);
}

} // namespace
} // namespace vanzo
