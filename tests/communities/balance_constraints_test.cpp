/*
 * Checks the limits that balancing can put on a partition: fixed clusters, forbidden clusters and
 * least or greatest cluster sizes. The objects are first checked for fit, then a partition is
 * repaired to obey them, and after that single moves are allowed or refused from the constraints
 * and the cluster sizes. Partitions and sizes are numbered from 1, with slot 0 spare. The repair
 * writes the sizes that the later questions read, so the order matters.
 */
#include "communities/balance_constraints.h"

#include "platform/random.h"

#include "support/session_fixture.h"

namespace vanzo {
namespace {

class BalanceConstraintsTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // Fixes what seeding from the clock gives, so the random repairs repeat from run to run.
        random.FixClockSeeds(7);
    }
    Random random{9};
    std::vector<vint> sizes = std::vector<vint>(8, 0);
    // First vertex, last vertex, number of clusters before this mode's own, and how many it has:
    // vertices 1 to 5 in clusters 1 to 3.
    const ConstraintMode all{1, 5, 0, 3};
};

TEST_F(BalanceConstraintsTest, NoActiveConstraintChangesNothing) {
    Network(5);
    const BalanceConstraints none;
    EXPECT_TRUE(CheckBalanceConstraints(s, none, 5, 3, {all}));
    IntArray p = {0, 1, 2, 3, 1, 2};
    const IntArray before = p;
    // False means that nothing had to be moved.
    EXPECT_FALSE(RepairToConstraints(none, random, p, sizes, all, 1));
    EXPECT_EQ(p, before);
    for (vint v = 1; v <= 5; ++v)
        for (vint d = 1; d <= 3; ++d) {
            EXPECT_TRUE(MayLeaveCluster(none, sizes, v, p[v]));
            EXPECT_TRUE(MayJoinCluster(none, sizes, v, d));
        }
    ReportBalanceConstraints(s, none, 5, 3);
    EXPECT_FALSE(Reported(" Constraints:"));
}

TEST_F(BalanceConstraintsTest, FixedThenForbiddenEndsOutsideTheCluster) {
    Network(5);
    // Vertex 1 is both fixed to cluster 2 and forbidden there; a 0 leaves a vertex free.
    clu1& fixed = Partition({2, 0, 0, 0, 0});
    clu1& forbidden = Partition({2, 0, 0, 0, 0});
    BalanceConstraints c;
    c.useFixed = c.useForbidden = true;
    c.fixed = &fixed;
    c.forbidden = &forbidden;
    IntArray p = {0, 1, 1, 1, 1, 1};
    EXPECT_TRUE(RepairToConstraints(c, random, p, sizes, all, 0));
    EXPECT_NE(p[1], 2);
    // Being fixed still holds the vertex where the repair left it, although that is not the
    // cluster it was fixed to.
    EXPECT_FALSE(MayLeaveCluster(c, sizes, 1, p[1]));
    EXPECT_FALSE(MayJoinCluster(c, sizes, 1, 2));
}

TEST_F(BalanceConstraintsTest, SizeBoundsRoundHalvesToEven) {
    Network(8);
    vec& least = Vector({2.5, 3.5, 0});
    BalanceConstraints c;
    c.useMinimum = true;
    c.minimum = &least;
    // Rounding halves up would give 3 here. 3.5 becomes 4 under both rules, so only 2.5 tells them
    // apart.
    EXPECT_EQ(c.Minimum(1), 2);
    EXPECT_EQ(c.Minimum(2), 4);
    EXPECT_EQ(c.Minimum(3), 0);
    ReportBalanceConstraints(s, c, 8, 3);
    EXPECT_TRUE(Reported("  Cluster 2 contains at least 4 vertices."));
    // A minimum of 3 in a cluster of 5 lets two leave, not three.
    sizes[1] = 5;
    vec& three = Vector({3, 0, 0});
    c.minimum = &three;
    EXPECT_TRUE(MayLeaveCluster(c, sizes, 1, 1));
    sizes[1] = 3;
    // At exactly the minimum no vertex may leave, as that would bring the cluster down to 2.
    EXPECT_FALSE(MayLeaveCluster(c, sizes, 1, 1));
}

TEST_F(BalanceConstraintsTest, RepairFillsMinimaAndEmptiesMaxima) {
    Network(5);
    vec& least = Vector({0, 2, 0});
    // A 0 sets no upper limit. Otherwise cluster 2 could not hold the two vertices it needs.
    vec& most = Vector({2, 0, 0});
    BalanceConstraints c;
    c.useMinimum = c.useMaximum = true;
    c.minimum = &least;
    c.maximum = &most;
    IntArray p = {0, 1, 1, 1, 1, 1};
    // Cluster 1 starts with five vertices and may keep two, so at least three must move, two or
    // more of them to cluster 2.
    EXPECT_TRUE(RepairToConstraints(c, random, p, sizes, all, 0));
    EXPECT_GE(sizes[2], 2);
    EXPECT_LE(sizes[1], 2);
    // The sizes were zero before the call, so a sum of 5 shows that the repair counted them and
    // lost no vertex.
    EXPECT_EQ(sizes[1] + sizes[2] + sizes[3], 5);
}

TEST_F(BalanceConstraintsTest, ObjectsThatDoNotFitAreRefused) {
    Network(4);
    // One entry too few for the four vertices.
    clu1& short3 = Partition({1, 1, 1});
    clu1& onlyCluster = Partition({0, 1, 0, 0});
    // Cluster 3 does not exist in a mode of two clusters.
    clu1& outside = Partition({0, 3, 0, 0});
    struct Case {
        bool forbidden;
        clu1* object;
        std::vector<ConstraintMode> modes;
        const char* first;
    } cases[] = {
        {false, &short3, {{1, 4, 0, 2}}, "Second Partition cannot be used as a constraint."},
        {false, &outside, {{1, 4, 0, 2}}, "Second Partition cannot be used as a constraint."},
        {true, &short3, {{1, 4, 0, 2}}, "Third Partition cannot be used as a constraint."},
        // One cluster in the vertices' mode and it is forbidden: refused
        // before any repair could loop.
        {true, &onlyCluster, {{1, 4, 0, 1}}, "Third Partition cannot be used as a constraint."},
        {true, &onlyCluster, {{1, 1, 0, 2}, {2, 4, 2, 1}}, nullptr},
    };
    for (const Case& k : cases) {
        BalanceConstraints c;
        (k.forbidden ? c.useForbidden : c.useFixed) = true;
        (k.forbidden ? c.forbidden : c.fixed) = k.object;
        const bool ok = CheckBalanceConstraints(s, c, 4, 3, k.modes);
        EXPECT_EQ(ok, k.first == nullptr);
        if (k.first != nullptr) {
            // Only the start of the newest message is compared, so more text may follow.
            EXPECT_EQ(Messages().back().substr(0, std::string(k.first).size()), k.first);
        }
    }
    // In the two-mode case above cluster 3 is the only column cluster, but
    // vertex 2 is forbidden cluster 1, a row cluster: it may stay.
}

TEST_F(BalanceConstraintsTest, ForbiddenRedrawInAModeOfOneClusterEnds) {
    Network(3);
    clu1& forbidden = Partition({0, 3, 0});
    BalanceConstraints c;
    c.useForbidden = true;
    c.forbidden = &forbidden;
    IntArray p = {0, 1, 3, 3};
    // Vertices 2 and 3 have one cluster to choose from, number 2 + 1 = 3, and vertex 2 is
    // forbidden it. Drawing until another cluster came up would never end, so the repair must
    // leave the vertex alone and report no change.
    const ConstraintMode columns{2, 3, 2, 1};
    EXPECT_FALSE(RepairToConstraints(c, random, p, sizes, columns, 0));
    EXPECT_EQ(p[2], 3);
}

} // namespace
} // namespace vanzo
