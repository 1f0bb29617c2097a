// The C, P, S and V lines of the partition operations: replayed lines are
// checked as strictly as the menu's dialogs, and a played macro asks again
// what the rows say.
#include "macro/macro_runner.h"

#include "macro_fixture.h"

namespace vanzo {
namespace {

using PartitionOpsCodes = MacroTest;

TEST_F(PartitionOpsCodes, LinesWithBadValuesAreRefusedWithTheirMessage) {
    AddPartition(4);
    AddPartition(5);
    AddPermutation(3); // all 0: not a permutation
    AddVector(6);
    const struct {
        const char* line;
        const char* message;
    } rows[] = {
        {"C 3 ADDP 1 2 (4)", "Partitions must be of same dimensions!"},
        {"C 3 INTERSECTP 1 2 (4)", "Partitions must be of same dimensions!"},
        {"C 3 MERGEP 1 1 2 (4)", "All three partitions must be of same dimensions!"},
        {"C 3 EXPP 2 1 0 (5)", "First partition must be of lower (or equal) dimension!"},
        {"C 3 EXPPEXT 1 2 1 [1] (4)", "Select two partitions of equal dimension first!"},
        {"C 1 INFO2CLU1 1 1 (4)", "Partitions must be of same dimensions!"},
        {"C 3 REORPART 1 1 (4)", "Cannot reorder partition!"},
        {"P 2 INVPERM 1 (3)", "This is not a valid Permutation."},
        {"C 3 ORBITS 1 (3)", "This is not a valid Permutation."},
        {"V 2 EXTV 1 1 [1] (4)", "Partition and Vector must be of same dimensions!"},
        {"C 3 IDPART (0)", "Input Dimension of Partition [1.."
                           ""},
        {"C 3 RANDOMC 6 (5)", "Input Number of clusters [1..5]."},
        {"P 2 RNDP2M [5] (5)", "Input Number of Vertices in the First Mode [1..4]."},
        {"C 3 CONSTANTC 5 (0)", nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        const std::size_t before = dialogs.MessageTexts().size();
        EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, r.line));
        const std::vector<std::string> texts = dialogs.MessageTexts();
        ASSERT_GT(texts.size(), before);
        if (r.message != nullptr) {
            EXPECT_EQ(texts[before].rfind(r.message, 0), 0u) << texts[before];
        }
    }
    EXPECT_EQ(s.PartitionList->nasl->nasl, nullptr);
    EXPECT_TRUE(LogBody().empty());
}

TEST_F(PartitionOpsCodes, PlayedMacrosAskAgain) {
    AddPartition(4);
    s.MacroMode = true;
    // IDPART with a number asks the dimension, with a letter it does not.
    dialogs.AddAnswer("3");
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "C 2 IDPART (120)"));
    EXPECT_EQ(LogBody().back(), "C 2 IDPART (3)");
    const std::size_t asked = dialogs.Records().size();
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "C 2 IDPART C"));
    EXPECT_EQ(dialogs.Records().size(), asked);
    EXPECT_EQ(LogBody().back(), "C 3 IDPART (3)");
    // RANDOMC: Cancel in the first of its two dialogs still makes it.
    dialogs.AddAnswers({"<cancel>", "2"});
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "C 4 RANDOMC 3 (6)"));
    EXPECT_EQ(LogBody().back(), "C 4 RANDOMC 2 (6)");
    // A selection with "?" is asked; the new number of FUSECL after it.
    dialogs.AddAnswers({"1", "7"});
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "C 5 FUSECL 1 0 [?] (4)"));
    EXPECT_EQ(LogBody().back(), "C 5 FUSECL 1 7 [1] (4)");
    // COVERWITHP asks its cluster number; Cancel ends the line.
    dialogs.AddAnswer("<cancel>");
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "C 6 COVERWITHP 1 1 2 (4)"));
}

TEST_F(PartitionOpsCodes, KeptPartitionsAreTheLinesFirstAndSecond) {
    clu1* a = AddPartition(3);
    clu1* b = AddPartition(3);
    a->p = {0, 1, 2, 3};
    b->p = {0, 10, 20, 30};
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "C 3 ADDP 2 1 (3)"));
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 11, 22, 33}));
    EXPECT_EQ(LogBody().back(), "C 3 ADDP 2 1 (3)");
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "C 4 COVERWITHP 1 2 9 (3)"));
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 9, 9, 9}));
    EXPECT_EQ(LogBody().back(), "C 4 COVERWITHP 1 2 9 (3)");
}

} // namespace
} // namespace vanzo
