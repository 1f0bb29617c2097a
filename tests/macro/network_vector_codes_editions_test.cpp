// What differs by edition in the network-with-vector and partition codes:
// the large editions read a regular-expression line and make nothing, and
// minima start at the edition's infinity.
#include "macro/macro_runner.h"

#include "macro_fixture.h"

namespace vanzo {
namespace {

using NetworkVectorCodesEditions = MacroTest;

TEST_F(NetworkVectorCodesEditions, RegularExpressionsAndInfinity) {
    AddNetwork(3);
    AddVector(3);
    ASSERT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "C 1 REGEXPC 1 ^v (3)"));
    EXPECT_EQ(s.PartitionList != nullptr, !LargeEdition);
    ASSERT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "V 2 VECMIN 1 1 [2] FALSE (3)"));
    EXPECT_EQ(s.CurrentVector->p[1], static_cast<double>(Infinity));
    EXPECT_EQ(LogBody().back(), "V 2 VECMIN 1 1 [2] FALSE (3)");
}

} // namespace
} // namespace vanzo
