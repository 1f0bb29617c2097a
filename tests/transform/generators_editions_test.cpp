// The generators and transformations of this family in every edition: the
// large ones make the same networks without vertex records, and the
// preprint transformation gives them a VertexID object.
#include "core/frame/session.h"
#include "objects/partition_object.h"
#include "platform/random.h"
#include "transform/bernoulli_poisson.h"
#include "transform/networks_from_partitions.h"
#include "transform/preprint.h"
#include "transform/scale_free.h"
#include "transform/simple_random_networks.h"
#include "transform/small_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

// Counts lines by walking the ring from net.l until it comes round again; a null entry means no
// lines and must be caught before the loop. The tests use this count, sizes and log lines to
// compare results, because vertex records exist only where FullVertexData holds. They work on a
// bare Session with a log hook, and each transformation leaves its result in s.CurrentNetwork for
// the checks that follow.
std::int64_t CountLines(const net1& net) {
    std::int64_t count = 0;
    if (net.l != nullptr) {
        const lines* l = net.l;
        do {
            ++count;
            l = l->nextl;
        } while (l != net.l);
    }
    return count;
}

TEST(GeneratorsEditions, SameNetworksWithoutRecordsInTheLargeEditions) {
    Session s;
    std::vector<std::string> log;
    s.Hooks.AppendLogLine = [&](const std::string& line) { log.push_back(line); };
    Random random;
    random.FixClockSeeds(1);
    ASSERT_TRUE(GenerateCompleteNetwork(s, 5, true));
    // Each of the 5 vertices has an arc to the 4 others: 5 x 4 = 20.
    EXPECT_EQ(CountLines(*s.CurrentNetwork), 20);
    EXPECT_EQ(s.CurrentNetwork->vd.empty(), !FullVertexData);
    ASSERT_TRUE(GenerateBernoulliPoisson(s, random, 500, 3, BernoulliPoissonKind::TwoMode, 200));
    EXPECT_EQ(s.CurrentNetwork->dimen2, 200);
    ASSERT_TRUE(GenerateSmallWorld(s, random, 500, 3, 0.2));
    // 500 x 3 lines: the probability 0.2 does not change their number.
    EXPECT_EQ(CountLines(*s.CurrentNetwork), 1500);
    ScaleFreeParameters p;
    p.kind = ScaleFreeKind::Undirected;
    p.nMax = 400;
    p.mMax = Infinity;
    p.nInit = 5;
    p.d = 4;
    // Two shares of 0.4 leave 0.2 up to 1, the value logged just ahead of them.
    p.alpha = p.beta = 0.4;
    ASSERT_TRUE(GenerateScaleFreeRetrying(s, random, p));
    EXPECT_EQ(s.CurrentNetwork->dimen, 400);
    EXPECT_EQ(log.back(), "N 4 SCALEF  [2 1 400 " + std::to_string(Infinity) +
                              " 5 4.00000 0.20000 0.40000 0.40000] (400)");
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 3, true);
    // Slot 0 is unused, so vertex 1 is in class 0 and vertices 2 and 3 in class 2. The result has
    // 3 vertices plus one for each of the classes 0, 1 and 2, the empty class 1 included, hence 6.
    s.CurrentPartition->p = {0, 0, 2, 2};
    ASSERT_TRUE(TwoModeNetworkFromPartition(s, false));
    EXPECT_EQ(s.CurrentNetwork->dimen, 6);
}

TEST(GeneratorsEditions, PreprintVertexIds) {
    Session s;
    std::vector<std::string> log;
    s.Hooks.AppendLogLine = [&](const std::string& line) { log.push_back(line); };
    NewCurrentNetwork(s, 3, 0);
    // These two arcs form a cycle, so vertices 1 and 2 each get a duplicate while vertex 3 stays
    // single: 3 + 2 = 5.
    AddLine(*s.CurrentNetwork, 1, 2, 1, 1, 1.0, false);
    AddLine(*s.CurrentNetwork, 2, 1, 1, 1, 1.0, false);
    // A VertexID of the source's size: the source's vertices keep its values.
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 3, false);
    s.CurrentPermutation->p = {0, 30, 20, 10};
    ASSERT_EQ(PreprintTransformation(s), 1);
    EXPECT_EQ(s.CurrentNetwork->dimen, 5);
    if (LargeEdition) {
        const clu1& ids = *s.CurrentPermutation;
        // The duplicates 4 and 5 have no value in the source's VertexID and take their own
        // numbers.
        EXPECT_EQ(std::vector<vint>(ids.p.begin() + 1, ids.p.end()),
                  (std::vector<vint>{30, 20, 10, 4, 5}));
        EXPECT_EQ(ids.vsebina, "2. VertexID of N2 (5)");
        ASSERT_EQ(log.size(), 2u);
        // The use of the source's VertexID is logged as a selection before the transformation
        // itself.
        EXPECT_EQ(log[0], "P 1 SELECT");
    } else {
        EXPECT_EQ(s.CurrentNetwork->vd[4]->id, "=v1");
    }
    EXPECT_EQ(log.back(), "N 2 PREPRINT 1 (5)");
}

} // namespace
} // namespace vanzo
