// Arrays indexed by vertex numbers: the objects' layout (entry 0 unused).
#include "core/base/vertex_array.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(VertexArray, IndexesByVertexNumberWithTheObjectsLayout) {
    VertexArray<double> a(3, 0.5);
    EXPECT_EQ(a.Count(), 3);
    EXPECT_EQ(a.Values().size(), 4u);
    a[1] = 1;
    a[3] = 3;
    EXPECT_EQ(a.Values(), (std::vector<double>{0.5, 1, 0.5, 3}));
    const std::vector<double> payload = std::move(a).Release();
    EXPECT_EQ(payload[3], 3);

    VertexArray<bool> seen;
    EXPECT_EQ(seen.Count(), 0);
    seen.Assign(2);
    seen[2] = true;
    EXPECT_FALSE(seen[1]);
    EXPECT_TRUE(seen[2]);
}

} // namespace
} // namespace vanzo
