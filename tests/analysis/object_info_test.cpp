// The cluster and permutation Info reports.
#include "analysis/cluster_info.h"
#include "analysis/permutation_info.h"

#include "core/model/vertex_lists.h"
#include "support/session_fixture.h"

namespace vanzo {
namespace {

using InfoTest = SessionTest;

using Lines = std::vector<std::string>;

TEST_F(InfoTest, ClusterRangeOfMembers) {
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    skupina& c = *s.CurrentCluster;
    c.vsebina = "1. Cls (3)";
    // The members go in out of order, so the extremes cannot be read off the order of insertion.
    // The dimension grows only when the ring takes a new vertex, which keeps it equal to the
    // ring's length.
    for (vint v : {7, 120, 3})
        if (RingAddUnique(c.k, v))
            ++c.dimen;
    ClusterInfoCommand(s, c);
    EXPECT_EQ(Body(), (Lines{"Dimension: 3", "The lowest value:    3", "The highest value: 120"}));
    EXPECT_EQ(LogLines(), Lines{"S 1 INFOCLS 1 (3)"});
}

TEST_F(InfoTest, PermutationOrbitsOrRefusal) {
    // The orbits are (1 2), (3) and (4 5); a fixed point counts as one.
    clu1& p = Permutation({2, 1, 3, 5, 4});
    PermutationInfoCommand(s, p);
    EXPECT_EQ(Body(), Lines{" Number of Orbits: 3"});
    EXPECT_EQ(Constant(1), 3);
    EXPECT_EQ(LogLines(), Lines{"P 1 INFOPERM 1 (5)"});

    // 1 appears twice and 2 is missing; the refusal adds no log line.
    clu1& q = Permutation({1, 1, 3});
    PermutationInfoCommand(s, q);
    EXPECT_EQ(Body(), Lines{" This is not a valid permutation."});
    EXPECT_EQ(LogLines().size(), 1u);
}

} // namespace
} // namespace vanzo
