// k-neighbours from a vertex and from the members of a cluster, and the
// diameter: distances, result objects, titles, Report lines and log lines.
#include "analysis/diameter.h"
#include "analysis/neighbourhoods.h"

#include "platform/message_pump.h"
#include "support/session_fixture.h"

#include <algorithm>
#include <tuple>

namespace vanzo {
namespace {

using Line = std::tuple<vint, vint, bool>; // (tail, head, edge)

// Builds networks whose lines all have value 1 and shares a short name for the mark of a vertex
// that was not reached.
class NeighbourhoodsTest : public SessionTest {
protected:
    // The order of the lines matters to the tests of ties, because it sets the order in which a
    // search meets the neighbours of a vertex.
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, edge] : lines)
            AddLine(s, net, from, to, 1, 1, 1.0, edge);
        return net;
    }
    static inline const vint M = MissingValue;
};

// One search and its distances. A maxDistance of 0 means no limit, and expected leaves out the
// unused entry 0, so its first number belongs to vertex 1.
struct KCase {
    const char* name;
    DirectionModes direction;
    vint start;
    vint maxDistance;
    IntArray expected; // entries 1..n
};

TEST_F(NeighbourhoodsTest, DistancesByDirectionAndLimit) {
    // Arcs 1->2->3, 4->3 and an edge 3-5.
    const std::vector<Line> lines{{1, 2, false}, {2, 3, false}, {4, 3, false}, {3, 5, true}};
    // From 1 along the arcs, 2 is at 1, 3 at 2 and 5 at 3 over the edge, while 4 has only an
    // outgoing arc and is missing. Against the arcs from 3, the tails 2 and 4 are at 1 and 1 is at
    // 2. With limit 1 from 3, vertex 1 would be at 2 and so stays missing.
    const KCase cases[] = {
        {"output", OutputMode, 1, 0, {0, 1, 2, M, 3}},
        {"input reaches the tails", InputMode, 3, 0, {2, 1, 0, 1, 1}},
        {"input of a tail", InputMode, 1, 0, {0, M, M, M, M}},
        {"all", AllMode, 4, 0, {3, 2, 1, 0, 2}},
        {"limit 1", AllMode, 3, 1, {M, 1, 0, 1, 1}},
        {"edge in every direction", InputMode, 5, 1, {M, M, 1, M, 0}},
    };
    for (const KCase& c : cases) {
        SCOPED_TRACE(c.name);
        net1& net = Make(5, lines);
        // The direction is settled here, when the neighbours are gathered; the search that follows
        // takes no direction of its own.
        const Adjacency adj = RingOrderAdjacency(net, c.direction);
        IntArray dist;
        KNeighbourDistances(adj, 5, c.start, c.maxDistance, dist);
        // Entry 0 is dropped so that the comparison covers vertices 1 to 5 only.
        EXPECT_EQ(IntArray(dist.begin() + 1, dist.end()), c.expected);
    }
}

TEST_F(NeighbourhoodsTest, OneVertexMakesATitledPartitionAndLogLine) {
    Make(4, {{1, 2, false}, {2, 3, false}});
    s.DirectionMode = 1;
    // The arguments are the start vertex, the distance limit and whether to make a vector in place
    // of a partition.
    ASSERT_TRUE(KNeighbours(s, 1, 0, false));
    const clu1& p = *s.CurrentPartition;
    // After the unused entry 0 come the distances 0, 1 and 2 along the arcs; vertex 4 has no line
    // and gets the missing value.
    EXPECT_EQ(p.p, (IntArray{0, 0, 1, 2, MissingValue}));
    EXPECT_EQ(p.vsebina, "1. Complete-Output neighbours of vertex 1 in N1 (4)");
    EXPECT_EQ(LastLog(), "C 1 NEIG 1 [1,0,1] (4)");
    s.DirectionMode = 0;
    ASSERT_TRUE(KNeighbours(s, 3, 1, false));
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. 1-Input neighbours of vertex 3 in N1 (4)");
    // The bracket holds vertex, limit and direction: vertex 3, limit 1, direction 0. The limit
    // also replaces the word Complete in the title.
    EXPECT_EQ(LastLog(), "C 2 NEIG 1 [3,1,0] (4)");
}

TEST_F(NeighbourhoodsTest, ClusterMembersOutsideTheNetworkAreSkipped) {
    Make(3, {{1, 2, true}});
    // 7 is beyond the 3 vertices. It is passed over and the other two members still get their
    // results, numbered 1 and 2 without a gap.
    Cluster({2, 7, 3});
    s.DirectionMode = 2;
    // Vertex 0 stands for the members of the current cluster, and the last argument asks for
    // vectors.
    ASSERT_TRUE(KNeighbours(s, 0, 0, true));
    // Two vectors, for 2 and 3; the log names the last one.
    ASSERT_NE(s.VectorList, nullptr);
    EXPECT_EQ(s.VectorList->vsebina, "1. Complete-All neighbours of vertex 2 in N1 (3)");
    const vec& last = *s.CurrentVector;
    EXPECT_EQ(last.vsebina, "2. Complete-All neighbours of vertex 3 in N1 (3)");
    // Vertex 3 has no line, so only its own entry is 0. The missing value is stored in the vector
    // as an ordinary number.
    EXPECT_EQ(last.p, (std::vector<double>{0, static_cast<double>(MissingValue),
                                           static_cast<double>(MissingValue), 0}));
    EXPECT_EQ(LastLog(), "V 2 NEIS 1 1 [0,2] (3)");
    // The same cluster as partitions, which are numbered apart from the vectors: two are made and
    // the log names the second. The bracket [2,2] is limit 2 and direction 2.
    EXPECT_TRUE(KNeighbours(s, 0, 2, false));
    EXPECT_EQ(LastLog(), "C 2 NEIS 1 1 [2,2] (3)");
}

TEST_F(NeighbourhoodsTest, RefusalsMakeNothing) {
    Make(3, {});
    EXPECT_FALSE(KNeighbours(s, 4, 0, false)); // a vertex outside the network
    EXPECT_FALSE(KNeighbours(s, 0, 0, false)); // no cluster
    Cluster({5, 9});
    EXPECT_FALSE(KNeighbours(s, 0, 0, false)); // no member inside
    Cluster({1, 2, 3});
    s.MemoryBudget = 20; // three objects of four entries do not fit
    EXPECT_FALSE(KNeighbours(s, 0, 0, true));
    EXPECT_EQ(Messages().back(), "Not enough memory for the k-neighbours of the cluster!");
    // Checked after all four refusals, so it also shows that the last one made no vector for the
    // first members before the memory ran out.
    EXPECT_EQ(s.VectorList, nullptr);
    EXPECT_EQ(s.PartitionList, nullptr);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(NeighbourhoodsTest, VertexDialogAsksAgainUntilValid) {
    Make(4, {{1, 2, false}});
    s.DirectionMode = 1;
    vint proposed = 9; // above n: 1 is proposed
    vint distance = 0;
    // Each answer is the vertex and the distance, parted by a tab. 7 is above the 4 vertices and x
    // is no number, so both are asked again; the third answer is taken.
    dialogs.AddAnswers({"7\t0", "2\tx", "2\t1"});
    ASSERT_TRUE(AskKNeighboursVertex(s, proposed, distance));
    // Both variables are in and out: they bring the proposal and return the accepted answer, which
    // the command below uses as it is.
    EXPECT_EQ(proposed, 2);
    EXPECT_EQ(distance, 1);
    ASSERT_TRUE(KNeighbours(s, proposed, distance, false));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Input Vertex Number or (part of) Vertex Label.",
                                        "Input Maximum Distance (0: No limit)."}));
    // The caption names the direction set in the session, here 1 for Output.
    EXPECT_EQ(dialogs.Records().front().caption, "Output k-Neighbours");
    EXPECT_EQ(LastLog(), "C 1 NEIG 1 [2,1,1] (4)");
    // The three answers are used up, so this dialog ends without one and the call reports false.
    EXPECT_FALSE(AskKNeighboursVertex(s, proposed, distance)); // Cancel
}

// One network and the answer expected for it: the largest distance and the pair of vertices at
// which it must be found, ties included.
struct DiameterCase {
    const char* name;
    vint n;
    std::vector<Line> lines;
    std::int64_t best;
    vint from;
    vint to;
};

TEST_F(NeighbourhoodsTest, DiameterTiesAndDirections) {
    // Among equal distances the smallest start vertex wins: the path 1-2-3 has length 2 both ways,
    // and 1 to 3 is expected. In the disconnected network start 1 reaches distance 1 only, so the
    // first start with 2 is vertex 3, and pairs that cannot reach each other do not count.
    const DiameterCase cases[] = {
        {"no lines: vertex 1 to itself", 3, {}, 0, 1, 1},
        {"path of edges", 3, {{1, 2, true}, {2, 3, true}}, 2, 1, 3},
        {"arcs are followed forward only", 3, {{3, 2, false}, {2, 1, false}}, 2, 3, 1},
        // Two farthest vertices of 1 (3 and 4): the last to leave the queue.
        {"farthest that left the queue last",
         4,
         {{1, 2, true}, {2, 3, true}, {2, 4, true}},
         2,
         1,
         3},
        {"disconnected: largest finite eccentricity",
         5,
         {{1, 2, true}, {3, 4, true}, {4, 5, true}},
         2,
         3,
         5},
    };
    for (const DiameterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const net1& net = Make(c.n, c.lines);
        // The pair reported, and not just the distance, must be the same however the start
        // vertices are shared among threads.
        for (unsigned threads : {1u, 3u}) {
            DiameterOptions options;
            options.threads = threads;
            const Diameter d = ComputeDiameter(net, options);
            EXPECT_EQ(d.best, c.best);
            EXPECT_EQ(d.from, c.from);
            EXPECT_EQ(d.to, c.to);
        }
    }
}

TEST_F(NeighbourhoodsTest, DiameterAgreesWithOneSearchAtATime) {
    // A sparse random network with long paths, over several batches of
    // start vertices and groups of 64: the plain rule, one search per start.
    const vint n = 2300;
    net1& net = Network(n);
    std::uint64_t x = 12345;
    // A small generator whose products wrap at 64 bits, as unsigned arithmetic allows. It uses the
    // upper bits and returns a vertex from 1 to below.
    auto next = [&x](vint below) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<vint>((x >> 33) % static_cast<std::uint64_t>(below)) + 1;
    };
    for (vint k = 0; k < 2600; ++k)
        AddLine(s, net, next(n), next(n), 1, 1, 1.0, k % 5 == 0);
    // The neighbours are taken in ring order, since the last vertex of a search, and so the
    // expected end of the path, depends on it.
    const Adjacency adj = RingOrderAdjacency(net, OutputMode);
    Diameter want;
    for (vint i = 1; i <= n; ++i) {
        // The queue is never shortened, so it keeps the vertices in the order they were reached.
        // Distances along it do not fall, which makes its last vertex a farthest one.
        std::vector<vint> queue{i};
        // -1 marks a vertex not yet reached, so each vertex enters the queue once.
        std::vector<vint> dist(static_cast<std::size_t>(n) + 1, -1);
        dist[static_cast<std::size_t>(i)] = 0;
        for (std::size_t h = 0; h < queue.size(); ++h)
            for (const vint* w = adj.begin(queue[h]); w != adj.end(queue[h]); ++w)
                if (dist[static_cast<std::size_t>(*w)] < 0) {
                    dist[static_cast<std::size_t>(*w)] =
                        dist[static_cast<std::size_t>(queue[h])] + 1;
                    queue.push_back(*w);
                }
        // The strict comparison keeps the earliest start among equals, the same rule as in the
        // cases above.
        if (want.best < dist[static_cast<std::size_t>(queue.back())])
            want = {dist[static_cast<std::size_t>(queue.back())], i, queue.back(), true};
    }
    // Makes sure that the network has long paths; with short ones the comparison below would prove
    // little.
    ASSERT_GT(want.best, 10);
    for (unsigned threads : {1u, 4u}) {
        DiameterOptions options;
        options.threads = threads;
        const Diameter d = ComputeDiameter(net, options);
        EXPECT_EQ(d.best, want.best);
        EXPECT_EQ(d.from, want.from);
        EXPECT_EQ(d.to, want.to);
    }
}

TEST_F(NeighbourhoodsTest, DiameterReportConstantAndLogLine) {
    Make(3, {{1, 2, true}, {2, 3, true}});
    ASSERT_TRUE(DiameterInfo(s));
    // Labels are present only when FullVertexData is set. Without them the label is empty and two
    // blanks remain before the bracket.
    const std::string ends = FullVertexData ? " The longest shortest path from v1 (1) to v3 (3)."
                                            : " The longest shortest path from  (1) to  (3).";
    EXPECT_TRUE(Reported(ends + " Diameter is 2."));
    EXPECT_EQ(Constant(1), 2);
    EXPECT_EQ(LastLog(), "N 1 DIAMETER 1 (3)");
}

TEST_F(NeighbourhoodsTest, DiameterAsksAboveTheLimitAndCanBeStopped) {
    Make(2500, {{1, 2, true}});
    s.Options.LargeNetworkLimit = 10;
    // The question is whether to cancel, so yes stops the command before any search and nothing is
    // logged.
    dialogs.AddAnswer("yes"); // cancel
    EXPECT_FALSE(DiameterInfo(s));
    EXPECT_EQ(
        Messages().back(),
        "Network has more than 10 vertices - Operation may take some time. Cancel operation?");
    EXPECT_TRUE(LogLines().empty());
    // Going on, and "#" typed in the Report at the first progress line (not
    // before: on a slow machine messages pass before the first line).
    dialogs.AddAnswer("no");
    // Runs whenever the command lets messages through. It does nothing until a progress line is in
    // the Report, so the stop always comes after at least one line.
    SetMessagePump([this] {
        const std::vector<std::string>& lines = ReportLines();
        if (std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
                return line.find("% finished.") != std::string::npos;
            }))
            return;
        char key = '#';
        report.Memo1KeyPress(key);
    });
    EXPECT_FALSE(DiameterInfo(s));
    // The pump would type the key again during the next command, and it holds this fixture, so it
    // has to go before the test continues.
    SetMessagePump(nullptr);
    const std::string ends = FullVertexData ? "From v1(1) to v2(2)" : "From (1) to (2)";
    // 40% is 1000 of the 2500 start vertices and 80% is 2000. The stop falls between the two, so
    // the second line must be absent; this is checked before the later run writes it.
    EXPECT_TRUE(Reported("40% finished. " + ends + " is distance 1."));
    EXPECT_FALSE(Reported("80% finished. " + ends + " is distance 1."));
    EXPECT_TRUE(Reported(" Interrupted."));
    // A stopped command has to close its frame as a finished one does.
    EXPECT_FALSE(s.FrameOpen);
    EXPECT_TRUE(LogLines().empty());
    // The stop is forgotten when the next command begins.
    s.Options.LargeNetworkLimit = 100000;
    EXPECT_TRUE(DiameterInfo(s));
    EXPECT_TRUE(Reported("80% finished. " + ends + " is distance 1."));
    EXPECT_EQ(LastLog(), "N 1 DIAMETER 1 (2500)");
}

} // namespace
} // namespace vanzo
