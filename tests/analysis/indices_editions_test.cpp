// What differs in the large editions for the indices, dissimilarities and
// layers: no vertex records to move or label, and the edition's infinity
// constant in refusals and starting values.
#include "analysis/dissimilarities.h"
#include "analysis/genealogies.h"
#include "analysis/partition_indices.h"
#include "analysis/zeleny.h"
#include "platform/random.h"
#include "support/session_fixture.h"

namespace vanzo {
namespace {

class IndicesEditionsTest : public SessionTest {
protected:
    net1& Star() {
        net1& net = Network(3);
        AddLine(s, net, 1, 2, 1, 1, 2, true);
        AddLine(s, net, 1, 3, 1, 1, 4, false);
        return net;
    }
};

TEST_F(IndicesEditionsTest, LeaderPartitionWithOrWithoutRecords) {
    net1& net = Star();
    EXPECT_EQ(net.vd.empty(), LargeEdition);
    Partition({3, 1, 1});
    Random random;
    LeaderPartition(s, random);
    EXPECT_EQ(LastLog(), "C 2 LEADERC 1 1 (3)");
    for (vint v = 1; v <= 3; ++v)
        EXPECT_GE(s.CurrentPartition->p[static_cast<std::size_t>(v)], 1);
}

TEST_F(IndicesEditionsTest, RefusalNamesTheEditionsLimit) {
    Star();
    Partition({1, Infinity - 1, 1});
    EXPECT_FALSE(InternalExternalMinMax(s, true));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"In this operation: Value larger than " +
                                        IntToString(Infinity - 2) + " in Partition not allowed."}));
}

TEST_F(IndicesEditionsTest, DissimilaritiesWithoutRecords) {
    Star();
    Cluster({3, 1});
    DissimilarityParameters par;
    par.measure = 2;
    ASSERT_TRUE(NetworkDissimilaritiesCommand(s, par, false, true));
    EXPECT_EQ(s.CurrentNetwork->dimen, 2);
    EXPECT_EQ(s.CurrentNetwork->vd.empty(), LargeEdition);
    EXPECT_EQ(LastLog(), "N 2 DISS 1 1 [2 2 FALSE FALSE TRUE FALSE 1] (3)");
}

TEST_F(IndicesEditionsTest, LayersStartFromHalfInfinity) {
    // A long path keeps its layers whatever the edition's constant.
    net1& net = Network(40);
    for (vint v = 1; v < 40; ++v)
        AddLine(s, net, v, v + 1, 1, 1, 1, false);
    ASSERT_TRUE(GenealogyLayers(s));
    for (vint v = 1; v <= 40; ++v)
        EXPECT_EQ(s.CurrentPartition->p[static_cast<std::size_t>(v)], v);
    ASSERT_TRUE(ZelenyIndicesCommand(s));
    EXPECT_EQ(LastLog(), "V 2 INFOMORALE 1 1 (40)");
}

} // namespace
} // namespace vanzo
