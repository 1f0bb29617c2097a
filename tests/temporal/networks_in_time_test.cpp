// Networks in time: Generate in Time, the temporal Info and Add Time
// Intervals determined by Partitions.
#include "core/model/network_walks.h"
#include "support/session_fixture.h"
#include "temporal/networks_in_time.h"

#include "core/frame/command_frame.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "support/child_process.h"

#include <chrono>
#include <fstream>
#include <sys/resource.h>

namespace vanzo {
namespace {

// The address space this process takes now (Linux).
std::int64_t VirtualBytes() {
    // The first number in statm is the whole size of the program in pages, so one read is enough
    // and the page size turns it into bytes. If the file cannot be opened, the count stays 0 and
    // so does the result.
    std::ifstream status("/proc/self/statm");
    std::int64_t pages = 0;
    status >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

// Temporal builds the source network and the command under test appends its results behind it.
// Made then reads those results back from the list, Table reads the rows of a report and Row
// formats the row to expect. The time records sit in the description of a vertex and in the label
// of a line.
class NetworksInTimeTest : public SessionTest {
protected:
    // A network whose vertices carry the records given; lines are added by
    // the tests with their labels.
    net1& Temporal(std::initializer_list<const char*> records, vint firstMode = 0) {
        // The size of the network follows from the number of records, so each vertex gets exactly
        // one.
        net1& net = Network(static_cast<vint>(records.size()), firstMode);
        // Vertices count from 1. The increment before use puts the first record at vd[1] and
        // leaves index 0 alone.
        vint v = 0;
        for (const char* r : records)
            net.vd[static_cast<std::size_t>(++v)]->opis = std::make_shared<std::string>(r);
        return net;
    }
    // The networks after the source: "title: lines" with lines as "a-b" / "a>b".
    std::vector<std::string> Made(const net1& source) const {
        // The walk starts behind the source, so the source itself is not listed. Networks of
        // earlier runs in the same test stay in the list, which is why later checks skip the first
        // entries or compare a growing size.
        std::vector<std::string> out;
        for (const net1* n = source.nasl; n != nullptr; n = n->nasl) {
            std::string text = n->vsebina + ":";
            // A network without lines gives its title and the colon alone, as in "3. Network N1 in
            // time 3 (2):".
            ForEachLine(*n, [&](const lines& l) {
                vint a = l.i, b = l.j;
                // For an edge the stored ends are used as they are. For an arc the direction
                // matters, so LineEnds supplies tail and head.
                if (!l.edge)
                    LineEnds(*n, &l, a, b);
                text += " " + IntToString(a) + (l.edge ? "-" : ">") + IntToString(b);
            });
            out.push_back(text);
        }
        return out;
    }
    std::vector<std::string> Table() const {
        std::vector<std::string> rows;
        // The rows wanted stand between the first two rules of 64 dashes. Only the first table of
        // the report is found, so a test that writes a second one must clear the report before it.
        bool in = false;
        for (const std::string& l : ReportLines()) {
            if (l == std::string(64, '-')) {
                if (in)
                    break;
                in = true;
            } else if (in) {
                rows.push_back(l);
            }
        }
        return rows;
    }
    static std::string Row(std::int64_t t, std::int64_t v, std::int64_t a, std::int64_t e) {
        // The widths 10, 13, 13, 13 and 15 are those of the heading checked in InfoTable. The
        // total is computed from arcs and edges, so a test gives only four numbers.
        return IntToStringWidth(t, 10) + IntToStringWidth(v, 13) + IntToStringWidth(a, 13) +
               IntToStringWidth(e, 13) + IntToStringWidth(a + e, 15);
    }
};

TEST_F(NetworksInTimeTest, TimePointsInBothDirections) {
    // Steps of 2 sample the times 1, 3 and 5. At 1 vertex 2 is absent, so the edge 1-2 is left out
    // although its own record covers that time. Vertex 3 moves up to number 2, and its arc 3>1
    // appears as 2>1. At 5 vertex 3 is gone and takes its arc along, though the arc's record still
    // includes 5.
    net1& net = Temporal({" [1-*]", " [2-*]", " [1-3]"});
    AddLine(s, net, 1, 2, 1, 1, 1, true, " [1-*]");
    AddLine(s, net, 3, 1, 1, 1, 1, false, " [1-5]");
    // The four flags ask, in order, for the partition, the vector, only different networks and one
    // network for the whole interval. The three numbers after them are first time, last time and
    // step.
    ASSERT_TRUE(GenerateNetworksInTime(s, false, false, false, false, 1, 5, 2));
    EXPECT_EQ(Made(net), (std::vector<std::string>{"2. Network N1 in time 1 (2): 2>1",
                                                   "3. Network N1 in time 3 (3): 1-2 3>1",
                                                   "4. Network N1 in time 5 (2): 1-2"}));
    EXPECT_EQ(LastLog(), "N 4 TIMEALLXXXXXX 1 [1,5,2] (2)");
    // A run leaves a network it made as the current one. Without this reset the next run would
    // start from that result and not from the source.
    s.CurrentNetwork = &net;
    ASSERT_TRUE(GenerateNetworksInTime(s, false, false, false, false, 5, 1, 2));
    const std::vector<std::string> down = Made(net);
    // The first three entries belong to the upward run above, so only what follows them is
    // compared.
    EXPECT_EQ(std::vector<std::string>(down.begin() + 3, down.end()),
              (std::vector<std::string>{"5. Network N1 in time 5 (2): 1-2",
                                        "6. Network N1 in time 3 (3): 1-2 3>1",
                                        "7. Network N1 in time 1 (2): 2>1"}));
    s.CurrentNetwork = &net;
    // Equal first and last time is a valid range of one point: six networks exist already and one
    // more is made.
    ASSERT_TRUE(GenerateNetworksInTime(s, false, false, false, false, 4, 4, 1));
    EXPECT_EQ(Made(net).size(), 7u);
}

TEST_F(NetworksInTimeTest, OnlyDifferentMakesANetworkWhereSomethingChanges) {
    // The edge is there at 1-2 and from 8 on, vertex 3 at 4-6. So something changes at 3, 4, 7 and
    // 8, and together with the starting point 1 this gives five networks. The times 2, 5, 6, 9 and
    // 10 equal their predecessors and make none.
    net1& net = Temporal({" [1-*]", " [1-*]", " [4-6]"});
    AddLine(s, net, 1, 2, 1, 1, 1, true, " [1-2,8-*]");
    ASSERT_TRUE(GenerateNetworksInTime(s, false, false, true, false, 1, 10, 1));
    EXPECT_EQ(Made(net), (std::vector<std::string>{
                             "2. Network N1 in time 1 (2): 1-2",
                             "3. Network N1 in time 3 (2):", "4. Network N1 in time 4 (3):",
                             "5. Network N1 in time 7 (2):", "6. Network N1 in time 8 (2): 1-2"}));
    EXPECT_EQ(LastLog(), "N 6 TIMEDIFXXXXXX 1 [1,10,1] (2)");
    // Nothing changes: only the first time point.
    s.CurrentNetwork = &net;
    // From 9 on the edge and both its vertices stay and vertex 3 is gone, so the samples after 9
    // add nothing to the five networks made before.
    ASSERT_TRUE(GenerateNetworksInTime(s, false, false, true, false, 9, 20, 3));
    EXPECT_EQ(Made(net).size(), 6u);
    // Downwards with a step the sampled points are compared.
    s.CurrentNetwork = &net;
    // The samples are 9, 6 and 3. The edge is present only at 9 and vertex 3 only at 6, so each
    // sample differs from the one before it and makes a network.
    ASSERT_TRUE(GenerateNetworksInTime(s, false, false, true, false, 9, 1, 3));
    const std::vector<std::string> made = Made(net);
    EXPECT_EQ(std::vector<std::string>(made.begin() + 6, made.end()),
              (std::vector<std::string>{
                  "8. Network N1 in time 9 (2): 1-2",
                  "9. Network N1 in time 6 (3):", "10. Network N1 in time 3 (2):"}));
}

TEST_F(NetworksInTimeTest, IntervalWithPartitionAndVector) {
    net1& net = Temporal({" [1-2,4-6]", " [3]", " [5-*]", " [1]"}, 2);
    AddLine(s, net, 1, 2, 1, 1, 1, true, " [3]");
    AddLine(s, net, 1, 4, 1, 1, 1, true, " [3]");
    Partition({7, 8, 9, 10});
    Vector({0.5, 1.5, 2.5, 3.5});
    ASSERT_TRUE(GenerateNetworksInTime(s, true, true, false, true, 3, 4, 1));
    EXPECT_EQ(Made(net),
              (std::vector<std::string>{"2. Network N1 in time interval [3-4] (2): 1-2"}));
    EXPECT_EQ(s.CurrentNetwork->dimen2, 2);
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Partition C1 in time 3 (2)");
    // The values follow the vertices kept: 7 and 8 belong to vertices 1 and 2. Index 0 is unused
    // and stays 0.
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 7, 8}));
    EXPECT_EQ(s.CurrentVector->vsebina, "2. Vector V1 in time 3 (2)");
    EXPECT_DOUBLE_EQ(s.CurrentVector->p[2], 1.5);
    EXPECT_EQ(LastLog(), "N 2 TIMEINTPARVEC 1 1 1 [3,4,1] (2)");
    // Only second-mode vertices: first-mode count 0.
    s.CurrentNetwork = &net;
    // At 5 vertices 1 and 3 are present. Only vertex 1 lies in the first mode, which held vertices
    // 1 and 2 in the source, so the first-mode count shrinks from 2 to 1.
    ASSERT_TRUE(GenerateNetworksInTime(s, false, false, false, false, 5, 5, 1));
    EXPECT_EQ(s.CurrentNetwork->dimen, 2);
    EXPECT_EQ(s.CurrentNetwork->dimen2, 1);
    s.CurrentNetwork = &net;
    // At 7 only vertex 3 is left, and it belongs to the second mode.
    ASSERT_TRUE(GenerateNetworksInTime(s, false, false, false, false, 7, 7, 1));
    EXPECT_EQ(s.CurrentNetwork->dimen2, 0);
    // A replayed partition of another size is refused.
    s.CurrentNetwork = &net;
    // The new partition becomes the current one. It has two values for a network of four vertices,
    // so it cannot be carried over.
    Partition({1, 2});
    EXPECT_FALSE(GenerateNetworksInTime(s, true, false, false, false, 1, 2, 1));
    EXPECT_EQ(Messages().back(), "Dimensions of partition and network do not match!");
}

TEST_F(NetworksInTimeTest, AsksBeforeManyNetworksAndFollowsChangePointsOnly) {
    net1& net = Temporal({" [1000000000]", " [1-*]"});
    // The range 1 to 2000 means 2000 networks, above the limit of 1000, so the command asks. An
    // answer of "no" makes it fail before the first network exists.
    dialogs.AddAnswers({"no"});
    EXPECT_FALSE(GenerateNetworksInTime(s, false, false, false, false, 1, 2000, 1));
    EXPECT_EQ(Messages().back(), "More than 1000 networks will be generated. Continue?");
    EXPECT_EQ(net.nasl, nullptr);
    // Two billion time points, a few changes: quick. The open end of vertex
    // 2 is 999999999.
    const auto start = std::chrono::steady_clock::now();
    // At 0 no vertex is present, at 1 vertex 2 begins. At 1000000000 vertex 2 has ended and vertex
    // 1 has its only time point: the count stays 1, but the vertex is another one, so it is a
    // change. One point later the network is empty again. The time limit below can be met only if
    // the points between are not visited one by one.
    ASSERT_TRUE(GenerateNetworksInTime(s, false, false, true, false, 0, 2000000000, 1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(Made(net), (std::vector<std::string>{
                             "2. Network N1 in time 0 (0):", "3. Network N1 in time 1 (1):",
                             "4. Network N1 in time 1000000000 (1):",
                             "5. Network N1 in time 1000000001 (0):"}));
    // Only different asks before its 1001st network.
    net1& many = Temporal({" [1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35,37,39,41]"});
    const std::int32_t before = s.NetworkCounter;
    dialogs.AddAnswers({"no"});
    std::string record = " [";
    // The odd times 1 to 2099 are 1050 separate points, so vertex 1 comes or goes at each of the
    // 2100 time points and each would make a network.
    for (int t = 1; t <= 2100; t += 2)
        record += IntToString(t) + ",";
    // The last comma becomes the closing bracket.
    record.back() = ']';
    many.vd[1]->opis = std::make_shared<std::string>(record);
    // Here the number of networks is not known in advance, so the question comes in the middle of
    // the run. After "no" the command still succeeds and keeps the 1000 networks already made.
    ASSERT_TRUE(GenerateNetworksInTime(s, false, false, true, false, 1, 2100, 1));
    EXPECT_EQ(s.NetworkCounter - before, 1000);
}

// More time points than memory can hold networks for are refused before
// anything is made or asked.
TEST_F(NetworksInTimeTest, RefusesWhatCannotFitBeforeStarting) {
    net1& net = Temporal({" [1-*]", " [1-*]"});
    // The budget is 2^30 and the range has 2^32 + 1 time points, so even one unit for each network
    // would be too much.
    s.MemoryBudget = std::int64_t{1} << 30;
    EXPECT_FALSE(GenerateNetworksInTime(s, false, false, false, false, 0, 4294967296, 1));
    // A single message shows that the question about more than 1000 networks was not put first.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().back(),
              "Not enough memory for the networks in time points 0 to 4294967296!");
    EXPECT_EQ(net.nasl, nullptr);
    // Only different counts the points where something changes: at 0, 1 and
    // after the open end.
    EXPECT_TRUE(GenerateNetworksInTime(s, false, false, true, false, 0, 4294967296, 1));
    EXPECT_EQ(Made(net).size(), 3u);
}

// A command that runs out of memory is undone: the objects it appended are
// freed, the current objects and the numbers are those it began with.
TEST_F(NetworksInTimeTest, ACommandOutOfMemoryIsUndone) {
    net1& net = Temporal({" [1-*]"});
    clu1& part = Partition({1});
    // The numbers are taken after the source objects were made, so they are the values the undo
    // has to restore.
    const std::int32_t networks = s.NetworkCounter, partitions = s.PartitionCounter;
    const bool ran = RunCatchingOutOfMemory(s, [&] {
        // The command begins before anything is made: what is appended after this point is what
        // the undo has to free.
        BeginCommand(s, "Making");
        for (int k = 0; k < 3; ++k) {
            // Each round appends to the three lists and moves the current objects on, so the undo
            // has to remove chains of several nodes and not just one.
            net1* made = nullptr;
            NewNetwork(s, made, 10, 0);
            s.CurrentNetwork = made;
            AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 10, true);
            NewVector(s, s.VectorList, s.CurrentVector, 10);
        }
        // Thrown by hand at a fixed place, so that the outcome does not depend on the memory of
        // the machine.
        throw std::bad_alloc();
    });
    EXPECT_FALSE(ran);
    // The network and partition lists held one object before the command and must end after it
    // again. The vector list was empty, so its head must return to null and not point to a freed
    // vector.
    EXPECT_EQ(s.NetworkList, &net);
    EXPECT_EQ(net.nasl, nullptr);
    EXPECT_EQ(s.CurrentNetwork, &net);
    EXPECT_EQ(s.PartitionList, &part);
    EXPECT_EQ(part.nasl, nullptr);
    EXPECT_EQ(s.CurrentPartition, &part);
    EXPECT_EQ(s.VectorList, nullptr);
    EXPECT_EQ(s.CurrentVector, nullptr);
    EXPECT_EQ(s.NetworkCounter, networks);
    EXPECT_EQ(s.PartitionCounter, partitions);
    EXPECT_FALSE(s.FrameOpen);
    EXPECT_EQ(Messages().back(),
              "Not enough memory!\nThe command was undone: the objects it made are freed.");
}

// Generate in Time over far more networks than memory holds (each of them
// is much larger than the least the check before starting counts): the
// run ends out of memory, everything it made is freed and the program goes
// on. In a child under an address-space limit.
TEST_F(NetworksInTimeTest, RunningOutOfMemoryFreesTheNetworksMade) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more than the limit";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    // The inner condition stands on its own line because a compiler without __has_feature could
    // not parse the call, even behind a check in the same condition.
    GTEST_SKIP() << "the address sanitizer reserves more than the limit";
#endif
#endif
    // The record covers the whole range, so each network generated holds all 2000 vertices and
    // memory fills quickly.
    std::vector<const char*> records(2000, " [1-*]");
    net1& net = Network(static_cast<vint>(records.size()));
    for (std::size_t v = 1; v <= records.size(); ++v)
        net.vd[v]->opis = std::make_shared<std::string>(records[v - 1]);
    // An address-space limit holds for the whole process. Set in a child it cannot disturb the
    // tests that follow, and the results come back as one text.
    const ChildEnd end = InChild([&] {
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        // The limit is relative to what the process takes already, which leaves 256 MiB to grow.
        // Only the soft limit is changed; the hard one stays as getrlimit returned it.
        limit.rlim_cur = static_cast<rlim_t>(VirtualBytes() + (std::int64_t{256} << 20));
        setrlimit(RLIMIT_AS, &limit);
        // 200000 networks are more than 1000, so the question has to be answered for the run to
        // start at all.
        dialogs.AddAnswers({"yes"});
        const bool ran = RunCatchingOutOfMemory(
            s, [&] { GenerateNetworksInTime(s, false, false, false, false, 1, 200000, 1); });
        // The memory is back: a large allocation succeeds.
        std::vector<char> large(std::size_t{100} << 20, 'x');
        // The counter holds the next number to give. Only the source was numbered, so 2 is
        // expected, as if the command had never run.
        return std::string(ran ? "ran" : "undone") + "|" + IntToString(s.NetworkCounter) + "|" +
               (net.nasl == nullptr && s.CurrentNetwork == &net ? "freed" : "kept") + "|" +
               Messages().back() + "|" + std::string(1, large.back());
    });
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.text, "undone|2|freed|Not enough memory!\nThe command was undone: the objects "
                        "it made are freed.|x");
}

TEST_F(NetworksInTimeTest, InfoTable) {
    // At 0 only vertex 1 is present, at 1 vertex 2 and the edge join it, and at 2 vertex 3 brings
    // its arc. The arc's record starts at 1, but it is not counted before its tail exists. The
    // rows end at 3, the last time named in the records, although several of them are open.
    net1& net = Temporal({" [0-*]", " [1-*]", " [2-3]"});
    AddLine(s, net, 1, 2, 1, 1, 1, true, " [0-*]"); // at 0 vertex 2 is absent
    AddLine(s, net, 3, 1, 1, 1, 1, false, " [1-*]");
    ASSERT_TRUE(InfoTemporalNetwork(s, 0));
    EXPECT_EQ(Table(), (std::vector<std::string>{Row(0, 1, 0, 0), Row(1, 2, 0, 1), Row(2, 3, 1, 1),
                                                 Row(3, 3, 1, 1)}));
    EXPECT_EQ(LastLog(), "N 1 INFOTEMPNET 1 0 (3)");
    EXPECT_TRUE(Reported("      Time     Vertices         Arcs        Edges          Total"));
    // Minimum 0 writes rows without vertices too; minimum 3 leaves 0 and 1 out.
    report.Memo1.Lines.clear();
    // The minimum is compared with the number of vertices: times 0 and 1 have one and two of them
    // and drop out.
    ASSERT_TRUE(InfoTemporalNetwork(s, 3));
    EXPECT_EQ(Table(), (std::vector<std::string>{Row(2, 3, 1, 1), Row(3, 3, 1, 1)}));
}

TEST_F(NetworksInTimeTest, InfoOffersTheNamedRangeAndSkipsEmptyStretches) {
    net1& net = Temporal({" [2-*]", " [2-*]"});
    AddLine(s, net, 1, 2, 1, 1, 1, true, " [2-*]");
    // A minimum of -1 makes the command ask for it. Accepting the dialog as offered gives 1, which
    // the log line below shows after the network number.
    dialogs.AddAnswers({"<ok>"});
    ASSERT_TRUE(InfoTemporalNetwork(s, -1));
    EXPECT_EQ(Table(), (std::vector<std::string>{Row(2, 2, 0, 1)}));
    EXPECT_EQ(LastLog(), "N 1 INFOTEMPNET 1 1 (2)");
    dialogs.AddAnswers({"<cancel>"});
    EXPECT_FALSE(InfoTemporalNetwork(s, -1));
    // Records at 10^9: the empty stretch between costs nothing.
    net1& wide = Temporal({" [5,1000000000]"});
    AddLine(s, wide, 1, 1, 1, 1, 1, true, " [5]");
    report.Memo1.Lines.clear();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(InfoTemporalNetwork(s, 1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(Table(), (std::vector<std::string>{Row(5, 1, 0, 1), Row(1000000000, 1, 0, 0)}));
    // Rows stop at the question when the answer is not Yes.
    net1& full = Temporal({" [1-500]"});
    AddLine(s, full, 1, 1, 1, 1, 1, false, " [1-500]");
    report.Memo1.Lines.clear();
    ASSERT_TRUE(InfoTemporalNetwork(s, 1));
    EXPECT_EQ(Table().size(), 100u);
    EXPECT_EQ(Messages().back(), "Still want to continue?");
}

TEST_F(NetworksInTimeTest, AddTimeIntervals) {
    net1& net = Network(5);
    SetDefaultVertexData(net, "");
    AddLine(s, net, 1, 2, 1, 1, 1, true, " lab");
    // This line is added without a label. The command has to create one, while the line above
    // keeps its text "lab" in front of the new record.
    AddLine(net, 2, 3, 1, 1, 1, false);
    Partition({1, 1, 2, 2, 3});
    clu1& second = Partition({4, 4, 2, 1, 7}, "Second");
    // The list begins with the partition made first. The second has become current by now, so the
    // first is put back: the current partition gives the start of each interval and the argument
    // its end.
    clu1& first = *s.PartitionList;
    s.CurrentPartition = &first;
    // Another network shares the vertex records: it keeps its texts.
    net1* copy = nullptr;
    NewNetwork(s, copy, 5, 0);
    // Copying vd copies the pointers, so both networks refer to the same vertex records until the
    // command runs.
    copy->vd = net.vd;
    s.CurrentNetwork = &net;
    ASSERT_TRUE(AddTimeIntervalsFromPartitions(s, &second));
    EXPECT_EQ(*net.vd[1]->opis, " [1-4]");
    EXPECT_EQ(net.vd[1]->opis, net.vd[2]->opis); // equal texts are shared
    // Vertex 4 has start 2 and end 1. The values are written as given, neither swapped nor left
    // out.
    EXPECT_EQ(*net.vd[4]->opis, " [2-1]");
    // The text is still empty here, so the command gave net records of its own and did not write
    // into the shared ones.
    EXPECT_EQ(*copy->vd[1]->opis, "");
    std::vector<std::string> labels;
    ForEachLine(net, [&](const lines& l) { labels.push_back(LineLabel(&l)->op); });
    // Lines do not take their times from the partitions: both get the open record from 1 on.
    EXPECT_EQ(labels, (std::vector<std::string>{" lab [1-*]", " [1-*]"}));
    // The network is changed in place: it keeps its number 1 and only its title is new.
    EXPECT_EQ(net.vsebina, "1. Time intervals determined by C1 and C2 added to N1 (5)");
    EXPECT_EQ(LastLog(), "N 1 ADDTIMEINT 1 1 2 (5)");
}

TEST_F(NetworksInTimeTest, AddTimeIntervalsRefusals) {
    const std::string already = "There are already time records in the network.";
    const std::string select = "Select Network and two Partitions of same dimensions first.";
    net1& net = Network(3);
    SetDefaultVertexData(net, "");
    Partition({1, 2, 3});
    clu1& first = *s.CurrentPartition;
    clu1& other = Partition({1, 2});
    s.CurrentPartition = &first;
    EXPECT_EQ(AddTimeIntervalsRefusal(s, nullptr), select);
    EXPECT_EQ(AddTimeIntervalsRefusal(s, &other), select);
    // An empty text means no refusal. One partition may serve as both start and end.
    EXPECT_EQ(AddTimeIntervalsRefusal(s, &first), "");
    // A record anywhere, not only at vertex 1.
    net.vd[3]->opis = std::make_shared<std::string>("x [1]");
    EXPECT_EQ(AddTimeIntervalsRefusal(s, &first), already);
    // The vertex is cleared again, so the refusal that follows can come only from the label of the
    // line.
    net.vd[3]->opis = std::make_shared<std::string>("");
    AddLine(s, net, 1, 2, 1, 1, 1, true, " [2]");
    // Now the command itself is called, to show that it makes the same check and reports the
    // reason as a message.
    EXPECT_FALSE(AddTimeIntervalsFromPartitions(s, &first));
    EXPECT_EQ(Messages().back(), already);
}

} // namespace
} // namespace vanzo
