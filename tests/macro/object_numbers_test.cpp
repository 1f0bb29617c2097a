#include "macro/object_numbers.h"

#include "macro/object_selectors.h"
#include "macro_fixture.h"

namespace vanzo {
namespace {

class ObjectNumbersTest : public MacroTest {
protected:
    std::int64_t Resolve(std::int64_t h, std::int64_t offset) {
        return ResolveMacroObject(s, ctx.numbering, &window.Relations, MacroKind::Network, h,
                                  offset);
    }
    void Networks(int n) {
        for (int i = 0; i < n; ++i)
            AddNetwork();
        RefreshObjectLists(s, ctx.selectors);
    }
};

TEST_F(ObjectNumbersTest, NumbersAboveTheBaseMoveByTheOffset) {
    Networks(12); // the counter is 13
    struct Case {
        std::int64_t base, h, offset, expected;
    } cases[] = {
        {3, 5, 7, 9},          // NETBEGIN 4, offset 7
        {0, 4, 0, 4},          // no header: every number maps to itself
        {0, 3, 5, 8},          // offset 5, base 0
        {0, 10000000, 0, 12},  // the last network
        {0, 10000002, 99, 10}, // counting back ignores the offset
        {0, 12, 5, 0},         // moved past the last network
    };
    for (const Case& c : cases) {
        ctx.numbering.Reset();
        ctx.numbering.BaseOf(MacroKind::Network) = c.base;
        EXPECT_EQ(Resolve(c.h, c.offset), c.expected) << c.h << " base " << c.base;
        if (c.expected != 0) {
            EXPECT_EQ(s.CurrentNetwork->oznaka_tabele, c.expected);
        }
    }
}

TEST_F(ObjectNumbersTest, ParameterBoundToTheCurrentObject) {
    Networks(6);
    BindMacroParameter(s, ctx.numbering, MacroKind::Network, 2);
    MakeObjectCurrent(s, MacroKind::Network, 1);
    ctx.numbering.BaseOf(MacroKind::Network) = 3;
    EXPECT_EQ(Resolve(2, 7), 6);
    EXPECT_EQ(Resolve(2, 7), 6);
    EXPECT_EQ(s.CurrentNetwork->oznaka_tabele, 6);
    EXPECT_TRUE(dialogs.Records().empty());
}

TEST_F(ObjectNumbersTest, UnboundParameterIsAskedOnceAndRemembered) {
    Networks(3);
    s.CurrentNetwork = nullptr;
    BindMacroParameter(s, ctx.numbering, MacroKind::Network, 2); // bound to 0: asks
    ctx.numbering.BaseOf(MacroKind::Network) = 3;
    dialogs.AddAnswers({"9", "2"}); // 9 is not listed, so it is asked again
    EXPECT_EQ(Resolve(2, 3), 2);
    EXPECT_EQ(Resolve(2, 3), 2); // no question the second time
    EXPECT_EQ(dialogs.Records().size(), 2u);
    const auto& lines = report.Lines();
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], std::string(21, '-'));
    EXPECT_EQ(lines[1], "Possible parameters:");
    EXPECT_EQ(lines[3], " 1. Net (5)");
    EXPECT_EQ(lines[5], " 3. Net (5)");
    EXPECT_EQ(dialogs.Records()[0].caption, " Additional Parameter in Macro file found ");
}

TEST_F(ObjectNumbersTest, AnswerMatchingAListedTextButNoObjectGivesZero) {
    // Only network 12 exists; "1" begins its title, so it is accepted.
    for (int i = 0; i < 12; ++i)
        AddNetwork();
    for (int i = 1; i < 12; ++i) {
        net1* n = s.NetworkList;
        DisposeNetwork(s, n, false, false);
    }
    RefreshObjectLists(s, ctx.selectors);
    ASSERT_EQ(window.Relations.Items.size(), 1u);
    ctx.numbering.BaseOf(MacroKind::Network) = 5;
    dialogs.AddAnswer("1");
    EXPECT_EQ(Resolve(4, 12), 0);
    EXPECT_EQ(s.CurrentNetwork, nullptr);
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

TEST_F(ObjectNumbersTest, NothingToListOrCancelFails) {
    ctx.numbering.BaseOf(MacroKind::Network) = 2;
    EXPECT_EQ(Resolve(1, 0), 0);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Error Executing Macro File!"});
    EXPECT_EQ(report.Lines().back(),
              "Parameters must be loaded to memory before starting macro file.");
    Networks(2);
    dialogs.ClearRecords();
    EXPECT_EQ(Resolve(2, 2), 0); // the empty queue cancels
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Error Executing Macro File!"});
}

TEST_F(ObjectNumbersTest, DisposedObjectLeavesItsKindWithoutCurrent) {
    Networks(3);
    net1* second = s.NetworkList->nasl;
    DisposeNetwork(s, second, false, false);
    EXPECT_EQ(Resolve(2, 0), 0);
    EXPECT_EQ(s.CurrentNetwork, nullptr);
    RefreshObjectLists(s, ctx.selectors);
    EXPECT_EQ(s.CurrentNetwork->oznaka_tabele, 3);
    EXPECT_EQ(window.Relations.Text, "3. Net (5)");
}

} // namespace
} // namespace vanzo
