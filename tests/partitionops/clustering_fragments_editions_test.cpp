// Clustering with relational constraint and the fragment search in every
// edition: the same tree everywhere; the large editions give the extracted
// copies a VertexID object.
#include "partitionops/fragment_search.h"
#include "partitionops/relational_constraint.h"

#include "support/session_fixture.h"

namespace vanzo {
namespace {

using ClusteringFragmentsEditions = SessionTest;

TEST_F(ClusteringFragmentsEditions, RelationalConstraintTree) {
    // A path 1 - 2 - 3 whose lines have the values 1 and 2, so the order of joining is clear.
    net1& net = Network(3);
    AddLine(s, net, 1, 2, 1, 1, 1, true);
    AddLine(s, net, 2, 3, 1, 1, 2, true);
    ASSERT_TRUE(RelationalConstraintClustering(s, true, LinkMaximum, StrategyTolerant));
    const clu1& tree = *s.CurrentPartition;
    // Each cell holds the number of its parent, and joins are numbered after the three vertices.
    // Vertices 1 and 2 join first as 4, then 3 and 4 join as 5, whose parent 0 marks the root.
    // Three vertices need 3 + 2 = 5 cells.
    EXPECT_EQ(std::vector<vint>(tree.p.begin() + 1, tree.p.end()),
              (std::vector<vint>{4, 4, 5, 5, 0}));
    EXPECT_EQ(LastLog(), "C 1 RELCONSTRAINT 1 [2 3] (3)");
}

TEST_F(ClusteringFragmentsEditions, ExtractedCopiesAndVertexIds) {
    net1& edge = Network(2);
    AddLine(s, edge, 1, 2, 1, 1, 1, true);
    // The one line joins vertices 2 and 3, so the numbers in the extracted copy, 1 and 2, differ
    // from the original ones.
    net1& network = Network(4);
    AddLine(s, network, 2, 3, 1, 1, 1, true);
    FragmentOptions o;
    o.extract = true;
    s.CurrentNetwork = &edge;
    ASSERT_TRUE(FindFragmentCopies(s, edge, network, nullptr, nullptr, o));
    EXPECT_EQ(s.CurrentNetwork->dimen, 2);
    // The permutation maps the copy back to its source: new vertices 1 and 2 were 2 and 3 in N2.
    // Other editions must leave the list empty.
    if (LargeEdition) {
        ASSERT_NE(s.CurrentPermutation, nullptr);
        EXPECT_EQ(s.CurrentPermutation->vsebina, "1. VertexID of N2 (2)");
        EXPECT_EQ(
            std::vector<vint>(s.CurrentPermutation->p.begin() + 1, s.CurrentPermutation->p.end()),
            (std::vector<vint>{2, 3}));
    } else {
        EXPECT_EQ(s.PermutationList, nullptr);
    }
}

} // namespace
} // namespace vanzo
