// Maximum Flow between Pairs in Cluster* and its macro line (MAFL...) on the
// same network and cluster: the same new network, the same refusals, and the
// menu shows what was made.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

// Network 1 of 4 vertices with arcs 1->2 (2), 2->3 (3), 1->3 (1) and 3->4
// (5), and a current cluster of these members.
struct Flows : drift::World {
    explicit Flows(std::vector<vint> members) : drift::World(4) {
        answered.push_back("Forget values on lines?");
        Arc(1, 2, 2);
        Arc(2, 3, 3);
        Arc(1, 3, 1);
        Arc(3, 4, 5);
        Cluster(std::move(members));
    }
};

TEST(ClusterFlowsDrift, MenuAndMacroAgree) {
    struct Case {
        std::vector<vint> members;
        const char* answer; // to "Forget values on lines?"
        const char* line;
        const char* message; // both paths'; "" when it runs
    };
    const Case Cases[] = {
        {{1, 3, 4}, "no", "N 2 MAFL1N 1 1  (3)", ""},
        {{1, 3, 4}, "yes", "N 2 MAFLLN 1 1  (3)", ""},
        {{4, 2}, "yes", "N 2 MAFLLN 1 1  (2)", ""},
        {{1, 9, 3},
         "",
         "N 2 MAFL1N 1 1  (3)",
         "Value in Cluster: 9 larger than dimension of Network."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line);
        Flows menuWorld(c.members), macroWorld(c.members);
        const Outcome menu = menuWorld.Menu("PairsinCluster1", c.answer);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages,
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(menu, macro);
        // The question, or the member beyond the network named in its place.
        EXPECT_EQ(menuWorld.d.Records().size(), 1u);
        const bool made = !*c.message;
        EXPECT_EQ(menuWorld.s.NetworkList->nasl != nullptr, made);
        EXPECT_EQ(menuWorld.f.Relations.Text, made ? menu.network : "");
    }
}

// The menu item ends without a word on a cluster of fewer than two members
// or without a cluster.
TEST(ClusterFlowsDrift, MenuNeedsTwoMembers) {
    Flows one({2});
    one.Menu("PairsinCluster1");
    EXPECT_TRUE(one.d.Records().empty());
    drift::World none(4);
    none.Menu("PairsinCluster1");
    EXPECT_TRUE(none.d.Records().empty());
    EXPECT_EQ(none.s.NetworkList->nasl, nullptr);
}

} // namespace
} // namespace vanzo
