/*
 * Checks the text form of partitions and permutations against exact bytes, log lines, Report notes
 * and message boxes. Objects come from MakePartition or from a read, the writer turns them into
 * text, and Values gives back what a read stored. Separate files go through ReadPartitionFile and
 * WritePartitionFile, while project sections use an input or output that the caller has opened. A
 * faulty file must leave list, current object and counter untouched, whereas a short one is read
 * with a note.
 */
#include "core/files/object_file_input.h"
#include "core/files/object_file_output.h"
#include "objects/object_file_common.h"
#include "objects/partition_file.h"

#include "object_test_support.h"

namespace vanzo {
namespace {

using PartitionFileTest = ObjectFileTest;

// Builds the node by hand, without the command frame and without touching CurrentPartition. A
// filler goes into slot 0 before the values, so {3, 4} becomes p = {0, 3, 4} with dimen 2. The
// node goes to the head of the list, which holds it from then on, and takes the next number.
clu1* MakePartition(Session& s, std::vector<vint> values, const std::string& title) {
    clu1* made = new clu1;
    made->dimen = static_cast<vint>(values.size());
    made->p.assign(1, 0);
    made->p.insert(made->p.end(), values.begin(), values.end());
    made->vsebina = title;
    made->oznaka_tabele = s.PartitionCounter++;
    made->nasl = s.PartitionList;
    s.PartitionList = made;
    return made;
}

// Skips the filler in slot 0; p must hold at least that slot.
std::vector<vint> Values(const clu1& c) {
    return {c.p.begin() + 1, c.p.end()};
}

TEST_F(PartitionFileTest, RoundTripsInEveryEncodingWithSignsAndMissing) {
    const std::vector<vint> values{1, -2, 0, MissingValue, 7};
    struct Case {
        bool utf8, bom;
        std::string prefix;
    };
    for (const Case& c :
         {Case{false, false, ""}, Case{true, false, ""}, Case{true, true, "\xEF\xBB\xBF"}}) {
        SCOPED_TRACE(c.prefix.size() + (c.utf8 ? 1 : 0));
        s.Options.SaveUnicode = c.utf8;
        s.Options.withBom = c.bom;
        clu1* source = MakePartition(s, values, "1. x (5)");
        log.clear();
        // The path has no extension: both calls add .clu to find the file, but the writer logs the
        // full name and the reader keeps the path as given in title, log and recent files.
        const std::string path = Path("part");
        ASSERT_TRUE(WritePartitionFile(s, *source, path, true));
        EXPECT_EQ(Bytes(path + ".clu"),
                  c.prefix + "*Vertices 5\r\n1\r\n-2\r\n0\r\n999999998\r\n7\r\n");
        EXPECT_EQ(log.back(),
                  "C " + std::to_string(source->oznaka_tabele) + " WC \"" + path + ".clu\" (5)");
        ASSERT_TRUE(ReadPartitionFile(s, s.PartitionList, path, s.CurrentPartition, true));
        const clu1& read = *s.CurrentPartition;
        EXPECT_EQ(Values(read), values);
        EXPECT_EQ(read.vsebina, std::to_string(read.oznaka_tabele) + ". " + path + " (5)");
        EXPECT_EQ(log.back(),
                  "C " + std::to_string(read.oznaka_tabele) + " RDC \"" + path + "\" (5)");
        EXPECT_EQ(recent.back(), path);
        EXPECT_EQ(begun.back(), "Reading Partition   ---    " + path);
    }
}

TEST_F(PartitionFileTest, ValuesAreReadAcrossLinesAndShortFilesAreNoted) {
    struct Case {
        std::string text;
        std::vector<vint> values;
        std::vector<std::string> notes;
    };
    // Spaces, commas and parentheses separate values, and text after the count is skipped. The
    // oversized 5000000000 becomes Infinity. A line starting with a star ends the values, so the 9
    // under *properties is not read. A surplus value on the line that completes the count is
    // noted, but the 9 after a blank line is not.
    const std::vector<Case> cases{
        {"% made by hand\r\n*Vertices 5 extra\r\n1 2,3\r\n(4)\r\n5\r\n",
         {1, 2, 3, 4, 5},
         {"   made by hand"}},
        {"*Vertices 4\r\n1\r\n2\r\n",
         {1, 2, 0, 0},
         {" Note: Only 2 of 4 values read, the others are 0."}},
        {"*Vertices 3\r\n", {0, 0, 0}, {" Note: Only 0 of 3 values read, the others are 0."}},
        {"*Vertices 2\r\n5000000000\r\n3\r\n\r\n9\r\n", {Infinity, 3}, {}},
        {"*Vertices 2\r\n1\r\n*properties\r\n9\r\n",
         {1, 0},
         {" Note: Only 1 of 2 values read, the others are 0."}},
        {"*Vertices 2\r\n1 2 3\r\n", {1, 2}, {" Note: 1 values after the first 2 were not read."}},
        // No header: the comment is shown, not taken for a value.
        {"% no header\r\n4\r\n5\r\n6\r\n", {4, 5, 6}, {"   no header"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        report.Memo1.Lines.clear();
        ASSERT_TRUE(
            ReadPartitionFile(s, s.PartitionList, Put("a.clu", c.text), s.CurrentPartition, true));
        EXPECT_EQ(Values(*s.CurrentPartition), c.values);
        EXPECT_EQ(ReportLines(), c.notes);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PartitionFileTest, AFailedReadLeavesTheListAndCurrentObjectAsTheyWere) {
    clu1* kept = MakePartition(s, {1}, "1. kept (1)");
    s.CurrentPartition = kept;
    const std::int32_t counter = s.PartitionCounter;
    // The first value is good and the second is no whole number, so the read fails midway; nothing
    // of it may reach the list.
    EXPECT_FALSE(ReadPartitionFile(s, s.PartitionList, Put("b.clu", "*Vertices 3\r\n1\r\n1.5\r\n"),
                                   s.CurrentPartition, true));
    EXPECT_EQ(warnings, std::vector<std::string>{"Error reading file!"});
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error in line containig text:\n1.5"});
    EXPECT_EQ(s.PartitionList, kept);
    EXPECT_EQ(kept->nasl, nullptr);
    EXPECT_EQ(s.CurrentPartition, kept);
    EXPECT_EQ(s.PartitionCounter, counter);
    EXPECT_TRUE(log.empty());
    // The command is closed once on the failing path too.
    EXPECT_EQ(ended, 1);

    // A missing file, and a file without values, make nothing either.
    warnings.clear();
    EXPECT_FALSE(ReadPartitionFile(s, s.PartitionList, Path("none"), s.CurrentPartition, true));
    EXPECT_EQ(warnings, std::vector<std::string>{"Cannot open file " + Path("none") + ".clu"});
    warnings.clear();
    EXPECT_FALSE(ReadPartitionFile(s, s.PartitionList, Put("e.clu", "% only a comment\r\n"),
                                   s.CurrentPartition, true));
    EXPECT_EQ(warnings, std::vector<std::string>{"Error reading file!\nThe file holds no values."});
    // A count below 1 says why.
    for (const char* text : {"*Vertices -3\r\n1\r\n", "*Vertices 0\r\n"}) {
        warnings.clear();
        EXPECT_FALSE(
            ReadPartitionFile(s, s.PartitionList, Put("m.clu", text), s.CurrentPartition, true));
        EXPECT_EQ(warnings,
                  std::vector<std::string>{
                      "Error reading file!\nThe number after *Vertices must be above 0."})
            << text;
    }
    EXPECT_EQ(s.PartitionList->nasl, nullptr);
    EXPECT_EQ(s.CurrentPartition, kept);
}

TEST_F(PartitionFileTest, ExtensionRuleAndPermutationCheck) {
    // 1, 1, 2 repeats 1 and lacks 3, so it is no permutation; it is still read, with a note.
    Put("p.per", "*Vertices 3\r\n1\r\n1\r\n2\r\n");
    Put("q.txt", "*Vertices 2\r\n2\r\n1\r\n");
    ASSERT_TRUE(ReadPartitionFile(s, s.PermutationList, Path("p"), s.CurrentPermutation, false));
    EXPECT_EQ(ReportLines(), std::vector<std::string>{" Note: This is not a valid permutation."});
    EXPECT_EQ(log.back(), "P 1 RDP \"" + Path("p") + "\" (3)");
    report.Memo1.Lines.clear();
    ASSERT_TRUE(
        ReadPartitionFile(s, s.PermutationList, Path("q.txt"), s.CurrentPermutation, false));
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(Values(*s.CurrentPermutation), (std::vector<vint>{2, 1}));

    // While a macro is recorded the log shows ? in place of the path. The number is 3, as two
    // permutations were read before.
    s.RecordingMacro = true;
    ASSERT_TRUE(ReadPartitionFile(s, s.PermutationList, Path("p"), s.CurrentPermutation, false));
    EXPECT_EQ(log.back(), "P 3 RDP \"?\" (3)");
}

TEST_F(PartitionFileTest, ProjectSectionsAreWrittenAndReadInPlace) {
    clu1* source = MakePartition(s, {3, 4}, "1. Caf\xC3\xA9 'x' (2)");
    {
        ObjectFileOutput out;
        ASSERT_TRUE(out.Open(Path("p.vnz"), false, false));
        // The section writer finds its output through the session, not a parameter. The pointer is
        // reset before out goes out of scope, or it would dangle.
        s.OutputFile = &out;
        WritePartitionSection(s, *source, Path("p.vnz"), true);
        s.OutputFile = nullptr;
        out.WriteOutputLine("*Vector next");
        ASSERT_TRUE(out.Close());
    }
    // The number and the size are cut from the title, and the accented e and the apostrophes
    // become character references: the bytes C3 A9 are code point 233.
    EXPECT_EQ(Bytes(Path("p.vnz")),
              "*Partition Caf&#233; &#39;x&#39;\r\n*Vertices 2\r\n3\r\n4\r\n*Vector next\r\n");
    log.clear();
    ObjectFileInput in;
    ASSERT_TRUE(in.Open(Path("p.vnz")));
    // Moves past the *Partition line; the section reader is given the name, already decoded, as an
    // argument.
    in.ReadLine();
    ASSERT_TRUE(
        ReadPartitionSection(s, s.PartitionList, "Caf\xC3\xA9 'x'", s.CurrentPartition, true, in));
    // The reader stops at the next star line and leaves it in the buffer for whoever reads on.
    EXPECT_EQ(in.LineBuffer, "*Vector next");
    EXPECT_EQ(Values(*s.CurrentPartition), (std::vector<vint>{3, 4}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Caf\xC3\xA9 'x' (2)");
    EXPECT_TRUE(log.empty());
}

TEST(ObjectFileNamesTest, ExtensionIsAddedUnlessTheFourthLastCharacterIsAPoint) {
    EXPECT_EQ(WithObjectExtension("data", ".vec"), "data.vec");
    EXPECT_EQ(WithObjectExtension("data.txt", ".vec"), "data.txt");
    // Fourth from the end is l, so the extension is added; a.b below has just three characters and
    // gets one too.
    EXPECT_EQ(WithObjectExtension("name.long", ".vec"), "name.long.vec");
    EXPECT_EQ(WithObjectExtension("a.b", ".clu"), "a.b.clu");
    // Characters are counted, not bytes: the last three take 4 bytes, so a byte count would meet
    // half of the accented e instead of the point.
    EXPECT_EQ(WithObjectExtension("caf\xC3\xA9.\xC3\xA9xy", ".clu"), "caf\xC3\xA9.\xC3\xA9xy");
}

TEST_F(PartitionFileTest, APlayedMacroReportsTheReadInsteadOfOpeningACommand) {
    s.MacroMode = true;
    ASSERT_TRUE(ReadPartitionFile(s, s.PartitionList, Put("m.clu", "*Vertices 1\r\n4\r\n"),
                                  s.CurrentPartition, true));
    // In a played macro the title goes to the Report window and no command begins, yet the end
    // hook still runs once.
    EXPECT_TRUE(begun.empty());
    EXPECT_EQ(ReportLines().front(), "Reading Partition   ---    " + Path("m.clu"));
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace vanzo
