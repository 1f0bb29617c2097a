// What the path networks of the main-path searches and the critical path
// bring in each edition: in the large editions a VertexID object of the
// path's vertices, logged after "P k SELECT" when one was current.
#include "analysis/critical_path.h"
#include "analysis/main_paths.h"

#include "support/session_fixture.h"

namespace vanzo {
namespace {

class MainPathsEditionsTest : public SessionTest {
protected:
    void Chain() {
        net1& net = Network(4);
        AddLine(s, net, 2, 3, 1, 1, 2, false);
        AddLine(s, net, 3, 4, 1, 1, 1, false);
    }
};

TEST_F(MainPathsEditionsTest, PathNetworksBringTheirVertexIds) {
    Chain();
    Permutation({11, 12, 13, 14}, "VertexID");
    ASSERT_TRUE(FindLocalMainPath(s, true, 0, true));
    if (LargeEdition) {
        const std::vector<std::string> log = LogLines();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2], "P 1 SELECT");
        EXPECT_EQ(s.CurrentPermutation->p, (std::vector<vint>{0, 12, 13, 14}));
        EXPECT_EQ(s.CurrentPermutation->vsebina, "2. VertexID of N2 (3)");
    } else {
        EXPECT_EQ(LogLines().size(), 1u);
        EXPECT_EQ(s.CurrentPermutation->oznaka_tabele, 1);
    }
    EXPECT_EQ(LastLog(), "N 2 LOCALMAINPATHF 1 0.00000 1 (3)");
    s.CurrentNetwork = s.NetworkList;
    s.CurrentPermutation = s.PermutationList;
    ASSERT_TRUE(RunStandardGlobalMainPath(s, false));
    EXPECT_EQ(LastLog(), "N 3 GLOBALMAINPATH 1 0 (3)");
    if (LargeEdition) {
        EXPECT_EQ(s.CurrentPermutation->p, (std::vector<vint>{0, 12, 13, 14}));
    }
}

} // namespace
} // namespace vanzo
