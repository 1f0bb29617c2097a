// Reverse Cuthill-McKee from its menu item and from its macro line on the
// same states: the same messages and the same permutations.
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::World;

std::string CurrentPermutation(const World& w) {
    const clu1* p = w.s.CurrentPermutation;
    if (p == nullptr)
        return "";
    std::string text = p->vsebina + ":";
    for (vint v = 1; v <= p->dimen; ++v)
        text += " " + std::to_string(p->p[static_cast<std::size_t>(v)]);
    return text;
}

TEST(CuthillMcKeeDrift, MenuAndMacroAgree) {
    struct Case {
        const char* what;
        vint n; // 0: no network
        const char* answers;
        const char* line;
        const char* lineMessage; // the menu's dialog asks again without a word
        bool made;
        bool random = false;
    };
    const char* const start = "Starting vertex: 0 - Random vertex, or a vertex of the network.";
    const Case Cases[] = {
        {"from a vertex", 6, "3", "P 1 RCM 1 3 (6)", "", true},
        {"from a random vertex", 6, "0", "P 1 RCM 1 0 (6)", "", true, true},
        {"without lines", 6, "2", "P 1 RCM 1 2 (6)", "", true, true},
        {"vertex beyond the network", 6, "7|<cancel>", "P 1 RCM 1 7 (6)", start, false},
        {"vertex below 0", 6, "-1|<cancel>", "", "", false},
        {"cancelled", 6, "<cancel>", "", "", false},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        World menuWorld(c.n), macroWorld(c.n);
        if (std::string(c.what) != "without lines")
            for (World* w : {&menuWorld, &macroWorld})
                if (c.n > 0)
                    for (const auto& [u, v] : {std::pair{1, 4}, {4, 6}, {6, 2}, {2, 5}, {3, 5}})
                        w->Edge(u, v);
        drift::Outcome menu = menuWorld.Menu("ReverseCuthillMcKee1", c.answers);
        drift::Outcome macro = *c.line ? macroWorld.Macro(c.line) : macroWorld.Result();
        EXPECT_TRUE(menu.messages.empty());
        EXPECT_EQ(macro.messages, *c.lineMessage ? std::vector<std::string>{c.lineMessage}
                                                 : std::vector<std::string>{});
        // A random start (and a random vertex of each next component) is
        // drawn from each window's own generator: the titles agree.
        if (c.random) {
            EXPECT_EQ(menu.messages.size(), 0u);
            ASSERT_EQ(menuWorld.s.CurrentPermutation != nullptr,
                      macroWorld.s.CurrentPermutation != nullptr);
            if (c.made) {
                EXPECT_EQ(menuWorld.s.CurrentPermutation->vsebina,
                          macroWorld.s.CurrentPermutation->vsebina);
            }
        } else {
            EXPECT_EQ(CurrentPermutation(menuWorld), CurrentPermutation(macroWorld));
        }
        EXPECT_EQ(menuWorld.s.CurrentPermutation != nullptr, c.made);
        if (c.made) {
            EXPECT_EQ(menuWorld.f.Permutation.Text, menuWorld.s.CurrentPermutation->vsebina);
        }
    }
}

// Without a network the item ends without a word.
TEST(CuthillMcKeeDrift, MenuEndsWithoutAWord) {
    World w(0);
    EXPECT_TRUE(w.Menu("ReverseCuthillMcKee1").messages.empty());
    EXPECT_TRUE(w.d.Records().empty());
}

} // namespace
} // namespace vanzo
