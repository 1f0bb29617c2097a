#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/network.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

// A network without vertex records, and a VertexID object of its dimension.
TEST(FindVertexByLabel, VertexIdsInTheLargeEditions) {
    Session s;
    NewCurrentNetwork(s, 3, 0);
    s.CurrentNetwork->vd.clear();
    auto* ids = new clu1;
    ids->dimen = 3;
    ids->p = {0, 1003, 1005, 1007};
    s.PermutationList = s.CurrentPermutation = ids;
    std::string label;
    vint v = 0;
    int code = 0;
    EXPECT_TRUE(FindVertexByLabel(s, "2", label, v, code));
    EXPECT_EQ(v, 2);
    EXPECT_EQ(code, 0);
    v = 0;
    FindVertexByLabel(s, "v1005", label, v, code);
    if (LargeEdition) {
        EXPECT_EQ(code, 0);
        EXPECT_EQ(v, 2);
        EXPECT_EQ(label, "v1005");
    } else {
        EXPECT_NE(code, 0);
    }
    FindVertexByLabel(s, "V1005", label, v, code);
    EXPECT_NE(code, 0);
    FindVertexByLabel(s, "v999", label, v, code);
    EXPECT_NE(code, 0);
    // A VertexID object of another dimension is not used.
    ids->dimen = 2;
    FindVertexByLabel(s, "v1003", label, v, code);
    EXPECT_NE(code, 0);
}

} // namespace
} // namespace vanzo
