// What differs in the editions for the neighbourhood indices and the
// triadic census: the missing value of the clustering vectors and the
// minus-infinity of an unset reported constant follow the edition's
// infinity constant; counts and vertex numbers are the edition's integers.
#include "analysis/clustering_coefficients.h"
#include "analysis/hubs_authorities.h"
#include "analysis/triadic_census.h"

#include "support/session_fixture.h"

namespace vanzo {
namespace {

using VertexIndicesEditionsTest = SessionTest;

TEST_F(VertexIndicesEditionsTest, MissingValueAndConstantsFollowTheEdition) {
    net1& net = Network(4);
    for (vint v = 2; v <= 4; ++v)
        AddLine(s, net, 1, v, 1, 1, 1, true);
    ASSERT_TRUE(ClusteringCoefficientsCommand(s, false));
    EXPECT_EQ(s.CurrentVector->p[2], static_cast<double>(Infinity - 1));
    // Arcs: no eigenvector centralization, the constant stays -Infinity.
    net1& arcs = Network(3);
    AddLine(s, arcs, 1, 2, 1, 1, 1, false);
    ASSERT_TRUE(HubsAndAuthoritiesCommand(s, 1, 1, 6, 0));
    EXPECT_EQ(Constant(1), -static_cast<double>(Infinity));
    // The census in the edition's integers: 2 arcs among 1000 vertices.
    net1& big = Network(1000);
    AddLine(s, big, 1, 2, 1, 1, 1, false);
    AddLine(s, big, 2, 3, 1, 1, 1, false);
    const TriadCensus c = CountTriads(big);
    EXPECT_EQ(c[5], 1);              // 021C
    EXPECT_EQ(c[1], 2 * (1000 - 3)); // 012
    EXPECT_EQ(c[0], 166167000 - 1 - 2 * 997);
}

} // namespace
} // namespace vanzo
