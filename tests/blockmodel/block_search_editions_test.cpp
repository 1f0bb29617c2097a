// The search in every edition (vertex numbers and cluster arrays are 64-bit
// in VanzoTox): a planted structural blockmodel of a network is recovered.
#include "blockmodel/block_search.h"

#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "platform/random.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(BlockSearchEditions, RecoversAPlantedBlockmodelFromANetwork) {
    Session s;
    Random random(5);
    const vint n = 18;
    net1* net = nullptr;
    NewNetwork(s, net, n, 0);
    IntArray planted = MakeIntArray(n);
    for (vint v = 1; v <= n; ++v)
        planted[static_cast<std::size_t>(v)] = (v * 5) % 3 + 1;
    // Cluster 1 sends to 2, 2 to 3, 3 to 1 and itself.
    for (vint i = 1; i <= n; ++i)
        for (vint j = 1; j <= n; ++j) {
            const vint a = planted[static_cast<std::size_t>(i)];
            const vint b = planted[static_cast<std::size_t>(j)];
            if (i != j && (b == a % 3 + 1 || (a == 3 && b == 3)))
                AddLine(*net, i, j, 1, 1, 1.0, false);
        }
    const BlockMatrix m = BuildBlockMatrix1M(*net);
    BlockModel model;
    const BlockParameters p = InitBlockTypes1M();
    BlockSearchOptions o;
    o.startClusters = 3;
    o.repetitions = 10;
    o.searchReductionFactor = -1;
    BlockSearch search(m, model, p, random, o, false);
    const BlockSearchResult r = search.Run();
    ASSERT_EQ(r.topTen[1].error, 0.0);
    IntArray found = MakeIntArray(n), expected = MakeIntArray(n);
    RenumberClustersPlain(r.topTen[1].partition, found, n);
    RenumberClustersPlain(planted, expected, n);
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace vanzo
