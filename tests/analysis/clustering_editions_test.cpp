// Hierarchical clustering and the symmetric-acyclic decomposition in every
// edition: the large editions keep no vertex records, so the decomposition
// makes nothing there, while the clustering itself draws vertex numbers.
#include "analysis/hierarchical_clustering.h"
#include "analysis/symmetric_acyclic.h"

#include "support/session_fixture.h"

namespace vanzo {
namespace {

class ClusteringEditions : public SessionTest {};

TEST_F(ClusteringEditions, DecompositionNeedsVertexRecords) {
    net1& net = Network(3);
    AddLine(s, net, 1, 2, 1, 1, 1, true);
    EXPECT_EQ(SymmetricAcyclicDecomposition(s), FullVertexData);
    EXPECT_EQ(s.HierarchyList != nullptr, FullVertexData);
}

TEST_F(ClusteringEditions, ClusteringWritesNumbersWithoutRecords) {
    net1& net = Network(3);
    AddLine(s, net, 1, 2, 1, 1, 1, true);
    AddLine(s, net, 2, 3, 1, 1, 3, true);
    ASSERT_TRUE(HierarchicalClustering(s, MethodMinimum, Path("t.eps"), 1, {}));
    EXPECT_EQ(s.CurrentHierarchy->k->ime, "Root [1.00]");
    const std::string eps = ReadBytes(Path("t.eps"));
    // 1 and 3 have no line: 0, merged first. Without records the
    // vertex number stands for the label.
    const char* first =
        FullVertexData ? "381 moveto  ( v1        ) show" : "381 moveto  ( 1         ) show";
    EXPECT_NE(eps.find(first), std::string::npos) << eps;
}

} // namespace
} // namespace vanzo
