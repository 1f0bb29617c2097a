/*
 * Runs RunBlockModel1M and RunBlockModel2M on small networks and reads back all that a run leaves
 * in the session: partitions and their titles, report lines, the log and messages. A test builds a
 * network, adds a partition when the start is a given one, sets the state and settings, and then
 * runs. The parameters and the repetitions caption come from the state, the start mode and the
 * length of the report from the settings. Results join the session's partitions, so the numbers in
 * titles and log lines depend on what the test made before.
 */
#include "blockmodel/blockmodel_run.h"

#include "platform/message_pump.h"
#include "platform/random.h"
#include "platform/tempfile.h"

#include "support/session_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace vanzo {
namespace {

class BlockmodelRunTest : public SessionTest {
protected:
    // The base class sets up first, so the session is ready for what follows. Fixed seeds keep the
    // random starts repeatable. The factor -1 picks the standard search, which a test can override
    // before it runs.
    void SetUp() override {
        SessionTest::SetUp();
        random.FixClockSeeds(17);
        state.params = InitBlockTypes1M();
        state.params.SearchReductionFactor = -1;
    }
    // Some tests install a pump that refers to their own local variables. It must go before the
    // test object does, and this runs even when an assertion has ended the test early.
    void TearDown() override {
        SetMessagePump(nullptr);
        SessionTest::TearDown();
    }
    // Two clusters {1,2,3} and {4,5,6}: the first sends to the second.
    net1& PlantedNetwork() {
        net1& net = Network(6);
        for (vint i = 1; i <= 3; ++i)
            for (vint j = 4; j <= 6; ++j)
                AddLine(net, i, j, 1, 1, 1.0, false);
        return net;
    }
    // The lines of the Report from the line equal to `from` on, count of them.
    std::vector<std::string> Section(const std::string& from, std::size_t count) const {
        // Takes the first line that equals the text as a whole. A heading that is not there gives
        // an empty vector and so a readable mismatch. The remaining length is compared before
        // adding, because moving an iterator past the end is undefined; near the end of the report
        // fewer lines come back.
        const auto& all = ReportLines();
        const auto at = std::find(all.begin(), all.end(), from);
        if (at == all.end())
            return {};
        const auto end = all.end() - at < static_cast<std::ptrdiff_t>(count)
                             ? all.end()
                             : at + static_cast<std::ptrdiff_t>(count);
        return {at, end};
    }
    Random random{4};
    BlockmodelingState state;
    BlockRunSettings settings;
};

// "Optimize Partition": one repetition from the given partition, its
// image first, the full report, the partition titled with the given one.
TEST_F(BlockmodelRunTest, OptimizesTheGivenPartition) {
    PlantedNetwork();
    Partition({1, 1, 2, 2, 2, 2}); // vertex 3 misplaced
    settings.shortReport = false;
    settings.restrictedOptions = false;
    ASSERT_TRUE(RunBlockModel1M(s, random, state, settings));
    // The given partition is number 1, so the result is number 2. The log line then names network
    // 1 and its six vertices.
    EXPECT_EQ(LastLog(), "C 2 BLOCKMODEL1M 1 (6)");
    ASSERT_NE(s.CurrentPartition, nullptr);
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "2. Optimized BlockModel [Structural Equivalence] of N1 using C1 [1] (6)");
    // Vertex 3 has joined cluster 1. The leading 0 is the unused slot, so vertex 1 stands at index
    // 1.
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 1, 1, 1, 2, 2, 2}));
    EXPECT_TRUE(Reported("Blockmodeling - Standard Version"));
    EXPECT_TRUE(Reported("   Repetition:     1,        Error=     0.000"));
    const std::string rule(78, '-');
    EXPECT_EQ(Section("Blockmodeling using network: 1. Net (6)", 4),
              (std::vector<std::string>{"Blockmodeling using network: 1. Net (6)", rule,
                                        "Model2 description: Structural Equivalence", rule}));
    // By default the priority of a type is its number plus one, and the sequence lists the types
    // in order of priority. That is why the rows end in 1 0, 2 1, 3 2 and 4 3.
    EXPECT_EQ(Section("Error type: constant", 10),
              (std::vector<std::string>{
                  "Error type: constant", "Minimal dom/fun/par size: 1",
                  "Averaging rule: 0-No, 1-Ave: 0", "", "       Weights, Priorities, Sequence", "",
                  "    0 :     1.000    1    0", "    1 :     1.000    2    1",
                  "    2 :     1.000    3    2", "    3 :     1.000    4    3"}));
    // Section compares whole lines, so a size of 1 means that the report has exactly this line.
    EXPECT_EQ(Section("Density:  0.75000  0.50000", 1).size(), 1u);
    const std::string blocks = "        [ -  com]        [ -  com]";
    EXPECT_EQ(Section("Image matrix definition:", 12),
              (std::vector<std::string>{
                  "Image matrix definition:", "", "                   1                2",
                  "---" + std::string(34, '-'), " 1:" + blocks, " 2:" + blocks, "",
                  "Image matrix penalties:", "", "                   1                2",
                  "---" + std::string(34, '-'), " 1:                1                1"}));
    // These are the clusters as given, with sizes 2 and 4, so vertex 3 is still in the second one.
    EXPECT_EQ(
        Section("Initial Partition:", 6),
        (std::vector<std::string>{
            "Initial Partition:", "", "Cluster 1 / 2", "    1 v1            2 v2        ",
            "Cluster 2 / 4", "    3 v3            4 v4            5 v5            6 v6        "}));
    EXPECT_EQ(Section("Initial Image Matrix: ", 5),
              (std::vector<std::string>{"Initial Image Matrix: ", "", "         1   2",
                                        "     1   -  com", "     2   -   - "}));
    // Vertices 1 and 2 send to 4, 5 and 6 but not to 3, which leaves 2 gaps in a complete block.
    // Vertex 3 sends 3 lines inside cluster 2, where a null block is expected. Together this makes
    // 5.
    EXPECT_TRUE(Reported("Initial error = 5.000"));
    EXPECT_EQ(Section(" Equivalences", 3),
              (std::vector<std::string>{" Equivalences", "", "     1: { 1 2 3 } { 4 5 6 }  "}));
    EXPECT_EQ(Section(" Top Ten", 4),
              (std::vector<std::string>{" Top Ten", "",
                                        "     1: { 1 2 3 } { 4 5 6 }  Error =      0.000", ""}));
    // The headings of the initial partition carry a size, as in "Cluster 1 / 2". Only the headings
    // of the result equal this text, so the search for the line skips the initial listing.
    EXPECT_EQ(Section("Cluster 1", 4),
              (std::vector<std::string>{"Cluster 1", "   1   2   3", "Cluster 2", "   4   5   6"}));
    EXPECT_EQ(Section("Final Error Matrix: ", 5),
              (std::vector<std::string>{"Final Error Matrix: ", "", "           1    2",
                                        "     1     0    0", "     2     0    0"}));
    EXPECT_TRUE(Reported("Final error = 0.000"));
    // No scratch file is left, and none is made in the working folder.
    EXPECT_FALSE(std::filesystem::exists(Path("x.tmp")));
}

// The short report keeps the model, the final matrices and the error.
TEST_F(BlockmodelRunTest, ShortReport) {
    PlantedNetwork();
    Partition({1, 1, 2, 2, 2, 2});
    ASSERT_TRUE(RunBlockModel1M(s, random, state, settings));
    EXPECT_FALSE(Reported("Initial Partition:"));
    EXPECT_FALSE(Reported(" Top Ten"));
    EXPECT_FALSE(Reported("Error type: constant"));
    EXPECT_TRUE(Reported("Image matrix definition:"));
    EXPECT_TRUE(Reported(" Equivalences"));
    EXPECT_TRUE(Reported("Final Image Matrix: "));
    EXPECT_TRUE(Reported("Final error = 0.000"));
}

// The start mode alone decides a random start: a window that last
// optimised (StartClusters 0) still starts at random with 2 clusters, and a
// window set for random starts optimises the given partition in "Optimize
// Partition" mode.
TEST_F(BlockmodelRunTest, OneCriterionDecidesARandomStart) {
    PlantedNetwork();
    Partition({1, 1, 1, 2, 2, 2});
    // With 0 start clusters the random run still goes ahead, and its title has no "using" part
    // because the given partition plays no role.
    state.params.StartClusters = 0;
    state.repetitionsCaption = "5 repetitions";
    settings.randomStart = true;
    ASSERT_TRUE(RunBlockModel1M(s, random, state, settings));
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. BlockModel [Structural Equivalence] of N1 [1] (6)");
    EXPECT_TRUE(Reported("   Repetition:     1,        Error=     0.000"));
    // The second run optimises the current partition, which is the result of the first. So the
    // title names C2 as its source and the new partition is number 3, whatever StartClusters says.
    state.params.StartClusters = 3;
    settings.randomStart = false;
    ASSERT_TRUE(RunBlockModel1M(s, random, state, settings));
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "3. Optimized BlockModel [Structural Equivalence] of N1 using C2 [1] (6)");
    EXPECT_EQ(LastLog(), "C 3 BLOCKMODEL1M 1 (6)");
}

// Only the number at the front of the caption counts, so the wording after it is free. Text that
// does not start with a number gives 0, the same as a written 0.
TEST_F(BlockmodelRunTest, RepetitionsFromTheButtonCaption) {
    EXPECT_EQ(RepetitionsFromCaption("100 repetitions"), 100);
    EXPECT_EQ(RepetitionsFromCaption("7 rep."), 7);
    EXPECT_EQ(RepetitionsFromCaption("0 repetitions"), 0);
    EXPECT_EQ(RepetitionsFromCaption("x repetitions"), 0);
}

// Different clusterings of equal best error make one partition each.
TEST_F(BlockmodelRunTest, SeveralBestSolutions) {
    // A network without lines has only null blocks under every clustering, so each error is 0 and
    // the repetitions can end in different, equally good partitions.
    Network(4); // no lines: every clustering fits exactly
    state.repetitionsCaption = "12 repetitions";
    settings.randomStart = true;
    ASSERT_TRUE(RunBlockModel1M(s, random, state, settings));
    std::vector<std::string> titles;
    // The partitions hang in a linked list. Walking it gives the titles in order, and the number
    // in square brackets counts the solutions of this run.
    for (clu1* c = s.PartitionList; c != nullptr; c = c->nasl)
        titles.push_back(c->vsebina);
    // How many different clusterings come up depends on the random starts, so only a minimum is
    // required. It must hold before the first two titles are read.
    ASSERT_GE(titles.size(), 2u);
    EXPECT_EQ(titles[0], "1. BlockModel [Structural Equivalence] of N1 [1] (4)");
    EXPECT_EQ(titles[1], "2. BlockModel [Structural Equivalence] of N1 [2] (4)");
    // Of the several new partitions the first one becomes current, and the log names that one.
    EXPECT_EQ(s.CurrentPartition, s.PartitionList);
    EXPECT_EQ(LastLog(), "C 1 BLOCKMODEL1M 1 (4)");
    EXPECT_TRUE(Reported("Final error = 0.000 (" + std::to_string(titles.size()) + " solutions)"));
    EXPECT_TRUE(Reported("Final Image Matrix (for the first obtained solution): "));
}

// Progress lines at most every 10 seconds of a random start, and "#" typed
// in the Report ends the run after the running repetition.
TEST_F(BlockmodelRunTest, ProgressAndInterruption) {
    net1& net = Network(30);
    // The network has a generator of its own, so its lines stay the same however many draws the
    // run takes from the fixture's generator.
    Random lines(8);
    for (vint i = 1; i <= 30; ++i)
        for (vint j = 1; j <= 30; ++j)
            if (i != j && lines.Below(100) < 30)
                AddLine(net, i, j, 1, 1, 1.0, false);
    state.params.SearchReductionFactor = 0;
    state.repetitionsCaption = "1000 repetitions";
    settings.randomStart = true;
    int pumps = 0;
    // Each pump moves the test clock on by 200 ms, so 50 pumps make the 10 seconds between
    // progress lines. The stop comes at pump 3000, after 600 simulated seconds, and no real
    // waiting is needed.
    SetMessagePump([&] {
        clock.Advance(std::chrono::milliseconds(200));
        if (++pumps == 3000)
            s.StopRequested = true;
    });
    ASSERT_TRUE(RunBlockModel1M(s, random, state, settings));
    const auto& all = ReportLines();
    const auto progress = std::count_if(all.begin(), all.end(), [](const std::string& l) {
        return l.find("% finished. Time spent: ") != std::string::npos;
    });
    EXPECT_GE(progress, 2);
    EXPECT_TRUE(Reported(" Interrupted."));
    EXPECT_TRUE(s.StopRequested); // left for the macro runner
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the end of the log line open.
    EXPECT_EQ(LastLog().rfind("C 1 BLOCKMODEL1M 1 (30)", 0), 0u);
    // Fewer than the 1000 repetitions ran.
    const std::string last = *std::find_if(all.rbegin(), all.rend(), [](const std::string& l) {
        return l.find("% finished.") != std::string::npos;
    });
    EXPECT_LT(std::stoi(last.substr(1)), 100);
}

// Two-mode from the given partition: rows 1..kr, columns after them.
TEST_F(BlockmodelRunTest, TwoModeGivenStart) {
    // Vertices 1 to 3 are rows and 4 to 7 columns. Rows 1 and 2 go with columns 4 and 5, and row 3
    // with columns 6 and 7, so two clusters in each mode fit exactly.
    net1& net = Network(7, 3);
    for (vint c : {4, 5})
        for (vint r : {1, 2})
            AddLine(net, r, c, 1, 1, 1.0, true);
    for (vint c : {6, 7})
        AddLine(net, 3, c, 1, 1, 1.0, true);
    Partition({1, 2, 2, 3, 3, 4, 4}); // row 2 misplaced
    state.params = InitBlockTypes2M();
    state.params.SearchReductionFactor = -1;
    state.params.IgnoreDiagonal = true;
    settings.shortReport = false;
    ASSERT_TRUE(RunBlockModel2M(s, random, state, settings));
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "2. Optimized 2-Mode BlockModel [Structural Equivalence] of N1 using C1 [1] (7)");
    // Row 2 has moved to cluster 1. The column clusters keep the numbers 3 and 4, which follow the
    // two row clusters.
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 1, 1, 2, 3, 3, 4, 4}));
    EXPECT_EQ(LastLog(), "C 2 BLOCKMODEL2M 1 (7)");
    EXPECT_TRUE(Reported("Matrix reordered according to initial partition:"));
    EXPECT_EQ(Section("Initial partition: 1", 5),
              (std::vector<std::string>{"Initial partition: 1", "ROW-Cluster 1 / 1", "   1",
                                        "ROW-Cluster 2 / 2", "   2   3"}));
    EXPECT_TRUE(Reported("Initial Image Matrix: "));
    // The report counts the columns from 1 within their own mode, so columns 1 and 2 are vertices
    // 4 and 5, and columns 3 and 4 are vertices 6 and 7.
    EXPECT_EQ(Section("ROW-Cluster 1", 8),
              (std::vector<std::string>{"ROW-Cluster 1", "   1   2", "ROW-Cluster 2", "   3",
                                        "COL-Cluster 1", "   1   2", "COL-Cluster 2", "   3   4"}));
    // The ignored diagonal is reported directly after the final error, so both lines are fetched
    // together.
    EXPECT_EQ(Section("Final error = 0.000", 2),
              (std::vector<std::string>{"Final error = 0.000", "Diagonal ignored."}));
}

// Each call is refused for a reason of its own, and the messages gather in the order of the calls.
// A refused run writes nothing to the log.
TEST_F(BlockmodelRunTest, Refusals) {
    PlantedNetwork();
    EXPECT_FALSE(RunBlockModel1M(s, random, state, settings)); // no partition
    Partition({1, 1, 0, 2, 2, 2});
    EXPECT_FALSE(RunBlockModel1M(s, random, state, settings));
    Partition({1, 2});
    EXPECT_FALSE(RunBlockModel1M(s, random, state, settings));
    // The current partition still has two entries for six vertices, yet the message is about the
    // network. So the two-mode test comes before the comparison of sizes.
    EXPECT_FALSE(RunBlockModel2M(s, random, state, settings)); // one-mode network
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Network and Partition of equal size needed.",
                                        "Cluster numbers of the partition must be in 1..100.",
                                        "Network and Partition of equal size needed.",
                                        "2-Mode network needed."}));
    EXPECT_TRUE(LogLines().empty());
}

// Two-mode: rows 1..2 in row clusters, columns after them; the partition
// holds the row clusters 1..kr and the column clusters kr + 1 on.
TEST_F(BlockmodelRunTest, TwoModeRun) {
    net1& net = Network(7, 3); // rows 1..3, columns 4..7
    for (vint c : {4, 5})
        for (vint r : {1, 2})
            AddLine(net, r, c, 1, 1, 1.0, true);
    for (vint c : {6, 7})
        AddLine(net, 3, c, 1, 1, 1.0, true);
    state.params = InitBlockTypes2M();
    state.params.SearchReductionFactor = -1;
    // StartClusters gives the number of row clusters here and ColClusters that of the columns. The
    // caption "10 rep." is read as ten repetitions.
    state.params.StartClusters = 2;
    state.params.ColClusters = 2;
    state.repetitionsCaption = "10 rep.";
    settings.randomStart = true;
    settings.shortReport = false;
    ASSERT_TRUE(RunBlockModel2M(s, random, state, settings));
    EXPECT_TRUE(Reported("2-Mode Blockmodeling - Standard Version"));
    EXPECT_EQ(LastLog(), "C 1 BLOCKMODEL2M 1 (7)");
    // A random start can number the clusters either way, so vertices are compared in pairs and not
    // with fixed numbers. Only the ranges are certain: rows at most 2 and columns at least 3.
    const std::vector<vint>& p = s.CurrentPartition->p;
    EXPECT_EQ(p[1], p[2]);
    EXPECT_NE(p[1], p[3]);
    EXPECT_EQ(p[4], p[5]);
    EXPECT_EQ(p[6], p[7]);
    EXPECT_NE(p[4], p[6]);
    for (vint v = 1; v <= 3; ++v)
        EXPECT_LE(p[static_cast<std::size_t>(v)], 2);
    for (vint v = 4; v <= 7; ++v)
        EXPECT_GE(p[static_cast<std::size_t>(v)], 3);
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "1. 2-Mode BlockModel [Structural Equivalence] of N1 [1] (7)");
    EXPECT_TRUE(Reported("Initial partition: 1"));
    EXPECT_TRUE(Reported("2-mode Blockmodeling using network: 1. Net (7)"));
    EXPECT_TRUE(Reported("Final error = 0.000"));
}

} // namespace
} // namespace vanzo
