// Default Labels Partition from its menu item and from its macro line on the
// same states: the same messages and the same partitions.
#include "core/base/edition.h"
#include "core/text/number_text.h"
#include "mainwindow/command_drift_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

// Network 1 of 4 vertices labelled v2, v5, v1 and `last`.
struct LabelledWorld : World {
    explicit LabelledWorld(const char* last) : World(4) {
        const char* labels[] = {"v2", "v5", "v1", last};
        for (vint v = 1; v <= 4; ++v)
            s.CurrentNetwork->vd[static_cast<std::size_t>(v)]->id = labels[v - 1];
    }
};

std::vector<std::string> LabelsPartitionMessages(const std::string& m) {
    return m.empty() ? std::vector<std::string>{} : std::vector<std::string>{m};
}

TEST(DefaultLabelsPartitionDrift, MenuAndMacroAgree) {
    struct Case {
        const char* last;    // the label of vertex 4
        std::string answers; // the menu's
        std::string line;
        std::string message; // both paths'
    };
    const Case Cases[] = {
        // The menu proposes the network's size, beyond a label's number.
        {"v3", "<ok>", "C 1 DEFAULTVERTPART 1 4",
         "Label of vertex 2 (v5) contains vertex number larger than 4."},
        {"v3", "6", "C 1 DEFAULTVERTPART 1 6", ""},
        // A label not of the form.
        {"x3", "5", "C 1 DEFAULTVERTPART 1 5", "Label of vertex 4 (x3) is not of the form v?"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line + " / " + c.last);
        LabelledWorld menuWorld(c.last), macroWorld(c.last);
        const Outcome menu = menuWorld.Menu("Defaultlabelspartition1", c.answers);
        EXPECT_EQ(menu.messages, LabelsPartitionMessages(c.message));
        EXPECT_EQ(menu, macroWorld.Macro(c.line));
        EXPECT_EQ(menuWorld.s.PartitionList != nullptr, c.message.empty());
    }
}

// The box asks again without a word until the dimension is in range; the
// line refuses it. A cancelled box and a line's "?" cancelled make nothing;
// a line's "N" names no size here.
TEST(DefaultLabelsPartitionDrift, DimensionOutOfRangeOrCancelled) {
    const std::string refusal =
        "Input Dimension of Partition [1.." + IntToString(Infinity - 2) + "].";
    LabelledWorld menuWorld("v3");
    EXPECT_TRUE(menuWorld.Menu("Defaultlabelspartition1", "0|5").messages.empty());
    EXPECT_EQ(menuWorld.s.CurrentPartition->dimen, 5);
    for (const char* line : {"C 1 DEFAULTVERTPART 1 0", "C 1 DEFAULTVERTPART 1 N"}) {
        LabelledWorld macroWorld("v3");
        EXPECT_EQ(macroWorld.Macro(line).messages, LabelsPartitionMessages(refusal)) << line;
        EXPECT_EQ(macroWorld.s.PartitionList, nullptr) << line;
    }
    LabelledWorld cancelled("v3"), asked("v3");
    cancelled.Menu("Defaultlabelspartition1", "<cancel>");
    asked.d.AddAnswer("<cancel>");
    EXPECT_EQ(cancelled.Result(), asked.Macro("C 1 DEFAULTVERTPART 1 ?"));
    EXPECT_EQ(asked.s.PartitionList, nullptr);
    // "?" asks in every mode, proposing nothing of the line's.
    LabelledWorld chosen("v3");
    chosen.d.AddAnswer("7");
    EXPECT_TRUE(chosen.Macro("C 1 DEFAULTVERTPART 1 ?").messages.empty());
    EXPECT_EQ(chosen.s.CurrentPartition->dimen, 7);
}

// Without vertex records the item ends without a word; a line labels from
// what the network has.
TEST(DefaultLabelsPartitionDrift, WithoutANetworkTheItemSaysNothing) {
    World none(0);
    EXPECT_TRUE(none.Menu("Defaultlabelspartition1").messages.empty());
    EXPECT_TRUE(none.d.Records().empty());
}

} // namespace
} // namespace vanzo
