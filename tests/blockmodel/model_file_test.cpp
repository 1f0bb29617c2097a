/*
 * Checks the text form of block models: what the writers put out, what the readers accept or
 * refuse, and how the files are named and saved. The round trips build a model, write it, read the
 * text into another model and compare both the models and the bytes. A read fills a model and a
 * ModelFileRead with the cluster numbers and flags, and gives a message when it fails. The writers
 * end lines with CR LF while the readers also take a bare LF, so inputs come in both forms. The
 * last tests cover the predefined models and the wording of constraints.
 */
#include "blockmodel/model_file.h"

#include "platform/random.h"

#include "support/session_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vanzo {
namespace {

// Lets expected texts be typed with plain \n and still be compared byte for byte with the writers'
// CR LF output. A text that already has CR LF would get a second CR, so pass only LF texts.
std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// The model comes in by value, so a caller can hand over a prefilled one and keep its own copy
// unchanged. A failed read is recorded with its message but does not stop the test; the model is
// returned either way.
BlockModel Read1M(const std::string& text, ModelFileRead& read, BlockModel model = {}) {
    std::string message;
    EXPECT_TRUE(ReadModelFile1M(text, model, read, message)) << message;
    return model;
}

// A 100 x 100 model with random types and penalties and constraints of
// every kind: written, read back and written again, byte for byte; row 100
// (written with an extra leading blank) and the constraints after it read.
TEST(ModelFiles, HundredByHundredModelRoundTripsByteForByte) {
    // The fixed seed keeps the model, and so any failure, the same from run to run.
    Random random(3);
    BlockModel model;
    for (int r = 1; r <= 100; ++r)
        for (int s = 1; s <= 100; ++s) {
            // 1 << 13 spans bits 0 to 12, one bit for each block type. Type 12 is BlockSym, which
            // one-mode files keep and two-mode files drop.
            model.Types(r, s) = static_cast<BlockTypeSet>(random.Below(1 << 13));
            // The offset lets some penalties come out negative, so the sign goes through the round
            // trip too.
            model.Penalty(r, s) = static_cast<std::int32_t>(random.Below(2000000)) - 1000;
        }
    // Kind 3, for example, gives {3, 30, 252, 3}: kind, penalty and two numbers. Counting down
    // from 255 keeps the third field near the top of its 0..255 range, where a signed byte would
    // go wrong.
    for (int kind = 1; kind <= 6; ++kind)
        model.constraints.push_back({static_cast<std::uint8_t>(kind), kind * 10,
                                     static_cast<std::uint8_t>(255 - kind),
                                     static_cast<std::uint8_t>(kind)});
    const std::string text = ModelFileText1M(model, 100, LastBlockType1M);
    // Numbers that fill their field get a blank before them.
    EXPECT_NE(text.find("\r\n 100 100"), std::string::npos);
    // Row 99 still fits its three places with a blank to spare, so here only column 100 is
    // widened.
    EXPECT_NE(text.find("\r\n 99 100"), std::string::npos);
    EXPECT_NE(text.find("\r\n 100  1"), std::string::npos);
    ModelFileRead read;
    const BlockModel back = Read1M(text, read);
    EXPECT_EQ(read.clusters, 100);
    EXPECT_TRUE(read.constraintsFound);
    EXPECT_EQ(back.ModelSize, 100);
    EXPECT_EQ(back.types, model.types);
    EXPECT_EQ(back.penalty, model.penalty);
    EXPECT_EQ(back.constraints, model.constraints);
    // The second writing must match the first, which shows that the reader lost nothing the file
    // carries.
    EXPECT_EQ(ModelFileText1M(back, 100, LastBlockType1M), text);
}

TEST(ModelFiles, WrittenLinesAsTheFormatHasThem) {
    BlockModel model;
    model.Fill(BlockTypeBit(BlockNull), 1);
    // The set is written as type numbers in rising order after the penalty: 1 4 12.
    model.Types(1, 2) = BlockTypeBit(BlockCom) | BlockTypeBit(BlockReg) | BlockTypeBit(BlockSym);
    model.Penalty(2, 1) = 12345;
    // With its sign this takes 11 characters, one more than the penalty's ten places, so the line
    // grows and a blank still parts it from the column number.
    model.Penalty(2, 2) = -1234567890;
    // An empty set leaves nothing after the penalty, not even a blank.
    model.Types(2, 2) = 0;
    model.constraints = {{3, 5, 1, 7}};
    EXPECT_EQ(ModelFileText1M(model, 2, LastBlockType1M), Crlf("*MODEL UserDefined\n"
                                                               " 2\n"
                                                               "  1  1         1 0\n"
                                                               "  1  2         1 1 4 12\n"
                                                               "  2  1     12345 0\n"
                                                               "  2  2 -1234567890\n"
                                                               "*CONSTRAINTS\n"
                                                               " 3 5 1 7 \n"
                                                               "*EOM\n"));
    // Two-mode: the types up to 11 only.
    EXPECT_EQ(ModelFileText2M(model, 1, 2, LastBlockType2M),
              Crlf("*MODEL UserDefined\n 1 2\n  1  1         1 0\n  1  2         1 1 4\n"
                   "*CONSTRAINTS\n 3 5 1 7 \n*EOM\n"));
}

TEST(ModelFiles, TwoModeModelRoundTrips) {
    BlockModel model;
    // Blocks outside 3 by 4 are not in the file, yet they take part in the comparison of types
    // below. They hold the null type here because that is what the model being read into has
    // there.
    model.Fill(BlockTypeBit(BlockNull), 1);
    for (int r = 1; r <= 3; ++r)
        for (int s = 1; s <= 4; ++s) {
            // The largest value is 3 * 37 + 4 * 101 = 515, within the twelve bits for types 0 to
            // 11 that two-mode files keep. Row 1, column 1 gives 138 = 128 + 8 + 2, so types 7, 3
            // and 1.
            model.Types(r, s) = static_cast<BlockTypeSet>(r * 37 + s * 101) & 0x0FFF;
            model.Penalty(r, s) = r * 10 + s;
        }
    model.constraints = {{5, 2, 3, 4}, {1, 0, 200, 2}};
    const std::string text = ModelFileText2M(model, 3, 4, LastBlockType2M);
    BlockModel back;
    ModelFileRead read;
    std::string message;
    ASSERT_TRUE(ReadModelFile2M(text, back, read, message)) << message;
    EXPECT_EQ(read.clusters, 3);
    EXPECT_EQ(read.colClusters, 4);
    EXPECT_EQ(back.types, model.types);
    EXPECT_EQ(back.constraints, model.constraints);
    // The penalties are compared only here, through the text. Comparing the arrays would not do,
    // since the fill gave penalty 1 to blocks that the file leaves out.
    EXPECT_EQ(ModelFileText2M(back, 3, 4, LastBlockType2M), text);
}

TEST(ModelFiles, GroupsOfBlocksAndOverrides) {
    ModelFileRead read;
    // Row 0: column 1 the blocks above the diagonal, column 3 all, 0 the
    // diagonal, 2 below; a later line overrides for one block.
    BlockModel m = Read1M(Crlf("*MODEL UserDefined\n 3\n  0  3  1 0\n  0  1  2 1\n"
                               "  0  0  3 4\n  1  3  9 10\n  0  7  5 2\n*EOM\n"),
                          read);
    EXPECT_EQ(m.ModelSize, 3);
    // Block (2, 1) lies below the diagonal, so only the line with column 3 reaches it: penalty 1,
    // type 0. The last line, with row 0 and column 7, names no group and must not leave its
    // penalty 5 here.
    EXPECT_EQ(m.Types(2, 1), BlockTypeBit(BlockNull));
    EXPECT_EQ(m.Penalty(2, 1), 1);
    EXPECT_EQ(m.Types(1, 2), BlockTypeBit(BlockCom));
    EXPECT_EQ(m.Penalty(2, 3), 2);
    EXPECT_EQ(m.Types(3, 3), BlockTypeBit(BlockReg));
    // Three lines touch block (1, 3): type 0 from the line for all blocks, type 1 from the one
    // above the diagonal, then type 10 with penalty 9 from its own line. The last one wins.
    EXPECT_EQ(m.Types(1, 3), BlockTypeBit(BlockDnc));
    EXPECT_EQ(m.Penalty(1, 3), 9);
    EXPECT_FALSE(read.constraintsFound);
}

TEST(ModelFiles, TypesConstraintsAndTheEndOfTheBlockLines) {
    ModelFileRead read;
    // Types above 15 ignored, a line without types allows none; blanks after
    // the last type do not take the next line's numbers.
    BlockModel m = Read1M(Crlf("*MODEL UserDefined\n 2\n  1  1  1 0 16 99 15\n  1  2  1\n"
                               "  2  1  1 1   \n  2  2  1 2\n*constraints\n 1 4 2 1 \n*EOM\n"),
                          read);
    // Of 0, 16, 99 and 15 only 0 and 15 are kept, and the numbers too high for a type do not make
    // the read fail.
    EXPECT_EQ(m.Types(1, 1), BlockTypeBit(BlockNull) | BlockTypeBit(15));
    EXPECT_EQ(m.Types(1, 2), 0);
    EXPECT_EQ(m.Types(2, 1), BlockTypeBit(BlockCom));
    EXPECT_EQ(m.Types(2, 2), BlockTypeBit(BlockRdo));
    // The header is in lower case in this text and is found all the same.
    EXPECT_TRUE(read.constraintsFound);
    EXPECT_EQ(m.constraints, (std::vector<BlockConstraint>{{1, 4, 2, 1}}));
    // A file that ends after the block lines has no constraints; LF line ends read too.
    m = Read1M("*MODEL UserDefined\n 2\n  1  1  1 1\n", read);
    // This text has no *EOM line either; its end closes the block lines just as well.
    EXPECT_TRUE(m.constraints.empty());
    EXPECT_EQ(m.Types(1, 1), BlockTypeBit(BlockCom));
    // Only the blocks inside the file's size are reset.
    BlockModel before;
    before.Fill(RegularEquivalenceSet, 7);
    m = Read1M("*MODEL UserDefined\n 2\n*EOM\n", read, before);
    // No line names block (2, 2), but it is inside the size of 2, so it falls back to the null
    // type.
    EXPECT_EQ(m.Types(2, 2), BlockTypeBit(BlockNull));
    EXPECT_EQ(m.Types(3, 3), RegularEquivalenceSet);
    // Row 1 is inside the size but column 3 is not, so the penalty 7 from before stays.
    EXPECT_EQ(m.Penalty(1, 3), 7);
}

TEST(ModelFiles, EmptyFilesAndOddNumbersOfClusters) {
    ModelFileRead read;
    // An empty text is no error: it reads as 100 clusters with the regular equivalence types in
    // the blocks.
    BlockModel m = Read1M("", read);
    EXPECT_TRUE(read.empty);
    EXPECT_EQ(read.clusters, 100);
    EXPECT_EQ(m.ModelSize, 100);
    EXPECT_EQ(m.Types(100, 1), RegularEquivalenceSet);
    m = Read1M("*MODEL UserDefined\r\n 150\r\n*EOM\r\n", read);
    // The number in the file is reported as it stands, but ModelSize goes to 100, the most the
    // arrays hold. A file with 1 cluster also ends with ModelSize 100, whereas 3 in an earlier
    // test was taken over as 3.
    EXPECT_EQ(read.clusters, 150);
    EXPECT_EQ(m.ModelSize, 100);
    m = Read1M("*MODEL UserDefined\r\n 1\r\n*EOM\r\n", read);
    EXPECT_EQ(m.ModelSize, 100);
    std::string message;
    BlockModel two;
    ASSERT_TRUE(ReadModelFile2M("", two, read, message));
    EXPECT_EQ(two.Types(57, 3), RegularEquivalenceSet);
}

// Files the model arrays or the constraint fields cannot hold, or whose
// numbers are not whole numbers, are refused with a message; the model
// stays as it was.
TEST(ModelFiles, BadFilesAreRefusedWithAMessage) {
    struct Case {
        const char* text;
        bool twoMode;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"*MODEL UserDefined\n x\n", false, "Line 2: a whole number was expected."},
        {"*MODEL UserDefined\n", false, "a whole number was expected."},
        {"*MODEL UserDefined\n 0\n", false, "Line 2: the number of clusters must be at least 1."},
        {"*MODEL UserDefined\n -3\n", false, "at least 1"},
        {"*MODEL UserDefined\n 2\n  1  2  1 0x\n", false, "Line 3: a whole number"},
        {"*MODEL UserDefined\n 2\n  1  2  a 0\n", false, "Line 3: a whole number"},
        {"*MODEL UserDefined\n 2\n  1  2  99999999999 0\n", false, "a whole number"},
        {"*MODEL UserDefined\n 2\n  1  2  1 99999999999\n", false, "a whole number"},
        {"*MODEL UserDefined\n 2\n  1  1  1 0\n 101  1  1 0\n", false,
         "Line 4: row number outside 0..100."},
        {"*MODEL UserDefined\n 2\n  -1  1  1 0\n", false, "row number outside"},
        {"*MODEL UserDefined\n 2\n  1 101  1 0\n", false, "column number outside 1..100."},
        {"*MODEL UserDefined\n 2\n  1  0  1 0\n", false, "column number outside"},
        {"*MODEL UserDefined\n 2\n  1  1\n", false, "a whole number"},
        {"*MODEL UserDefined\n 2\n*CONSTRAINTS\n 1 1 256 1 \n", false,
         "Line 4: constraint vertex or cluster number outside 0..255."},
        {"*MODEL UserDefined\n 2\n*CONSTRAINTS\n 5 1 3 -1 \n", false, "outside 0..255"},
        {"*MODEL UserDefined\n 2\n*CONSTRAINTS\n 7 1 3 1 \n", false,
         "constraint kind outside 1..6."},
        {"*MODEL UserDefined\n 2\n*CONSTRAINTS\n 1 1 3\n", false, "a whole number"},
        {"*MODEL UserDefined\n 0 2\n", true, "numbers of clusters outside 1..100."},
        {"*MODEL UserDefined\n 2 101\n", true, "numbers of clusters outside 1..100."},
        {"*MODEL UserDefined\n 2\n", true, "a whole number"},
        {"*MODEL UserDefined\n 2 2\n  1 101  1 0\n", true, "column number outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BlockModel model;
        // Values unlike those a file would set, so that a partly stored read shows up in the
        // comparison with the copy.
        model.Fill(RegularEquivalenceSet, 3);
        model.constraints = {{1, 1, 1, 1}};
        const BlockModel before = model;
        ModelFileRead read;
        std::string message;
        const bool ok = c.twoMode ? ReadModelFile2M(c.text, model, read, message)
                                  : ReadModelFile1M(c.text, model, read, message);
        EXPECT_FALSE(ok);
        // rfind from position 0 can match only at the start, so this asks whether the message
        // begins with the heading.
        EXPECT_EQ(message.rfind("Error reading file!\n", 0), 0u) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        // In the row 101 case the line for block (1, 1) is good and comes first, so a reader that
        // stored blocks as it went would fail here.
        EXPECT_EQ(model, before);
    }
}

TEST(ModelFiles, AtMostAThousandConstraints) {
    std::string text = "*MODEL UserDefined\r\n 2\r\n*CONSTRAINTS\r\n";
    // The penalties run from 0 to 1000, so each constraint can be told by its penalty. The first
    // thousand end with penalty 999; the one with 1000 is dropped without an error.
    for (int i = 0; i < 1001; ++i)
        text += " 1 " + std::to_string(i) + " 1 1 \r\n";
    text += "*EOM\r\n";
    ModelFileRead read;
    const BlockModel m = Read1M(text, read);
    // ASSERT rather than EXPECT, because back() on an empty vector is undefined.
    ASSERT_EQ(m.constraints.size(), 1000u);
    EXPECT_EQ(m.constraints.back().penalty, 999);
}

TEST(ModelFiles, SavePathsAndDroppedNames) {
    EXPECT_EQ(ModelFileSavePath("/m/model"), "/m/model.mdl");
    EXPECT_EQ(ModelFileSavePath("/m/model.mdl"), "/m/model.mdl");
    EXPECT_EQ(ModelFileSavePath("/m/model.txt"), "/m/model.txt");
    // A dot with nothing after it does not count as an extension, so the suffix is added with a
    // dot of its own.
    EXPECT_EQ(ModelFileSavePath("/m/model."), "/m/model..mdl");
    // The three characters after the dot take two bytes each in UTF-8. A test for a dot four bytes
    // from the end would miss it and add .mdl.
    EXPECT_EQ(ModelFileSavePath("/m/x.\xC3\xA9\xC3\xA9\xC3\xA9"), "/m/x.\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(ModelFileSavePath("a"), "a.mdl");
    EXPECT_TRUE(IsModelFileName("/x/a.MDL"));
    EXPECT_TRUE(IsModelFileName("/x/a.mDl"));
    EXPECT_FALSE(IsModelFileName("/x/a.md"));
    // A name shorter than the extension must be answered without looking before its start.
    EXPECT_FALSE(IsModelFileName("l"));
}

TEST_F(SessionTest, ModelFilesAreSavedAndReadFromDisk) {
    BlockModel model;
    SetPredefinedModel(model, ModelRegular);
    const std::string path = Path("m.mdl");
    const std::string text = ModelFileText1M(model, 3, LastBlockType1M);
    ASSERT_TRUE(SaveModelFile(path, text));
    // Binary mode keeps the CR LF pairs as they are on platforms that translate line ends in text
    // mode.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), text);
    // Missing folders are not created; the save reports failure instead.
    EXPECT_FALSE(SaveModelFile(Path("no/such/folder/m.mdl"), text));
}

TEST(ModelFiles, PredefinedModels) {
    BlockModel m;
    // A constraint and an odd size are left in the model to show that choosing a predefined one
    // clears both.
    m.constraints = {{1, 1, 1, 1}};
    m.ModelSize = 5;
    SetPredefinedModel(m, ModelRegular);
    EXPECT_EQ(m.ModelName, "Regular Equivalence");
    // 19 = 16 + 2 + 1 stands for types 4, 1 and 0: BlockReg, BlockCom and BlockNull. The
    // structural model's 3 lacks only BlockReg.
    EXPECT_EQ(m.Types(100, 100), 19);
    EXPECT_TRUE(m.constraints.empty());
    EXPECT_EQ(m.ModelSize, 100);
    SetPredefinedModel(m, ModelStructural);
    EXPECT_EQ(m.ModelName, "Structural Equivalence");
    EXPECT_EQ(m.Types(1, 100), 3);
}

TEST(ModelFiles, ConstraintTexts) {
    // The penalty is set right in six places and longer ones push the text along, as 1234567 does.
    // The last two fields change meaning with the kind: vertex and cluster for 1 and 2, two
    // vertices for 3 and 4, a count and a cluster for 5 and 6.
    const std::vector<std::pair<BlockConstraint, std::string>> oneMode = {
        {{1, 5, 3, 2}, "     5: Vertex 3 belongs to Cluster 2."},
        {{2, 50, 3, 2}, "    50: Vertex 3 does not belong to Cluster 2."},
        {{3, 1, 3, 4}, "     1: Vertices 3 and 4 belong to the same cluster."},
        {{4, 1, 3, 4}, "     1: Vertices 3 and 4 belong to different clusters."},
        {{5, 1, 4, 2}, "     1: Cluster 2 contains at least 4 vertices"},
        {{6, 1234567, 4, 2}, "1234567: Cluster 2 contains at most 4 vertices."},
    };
    for (const auto& [c, text] : oneMode)
        EXPECT_EQ(BlockConstraintText1M(c), text);
    // Two-mode, 4 first-mode vertices and 2 row clusters.
    const std::vector<std::pair<BlockConstraint, std::string>> twoMode = {
        {{1, 5, 3, 2}, "     5: ROW vertex 3 belongs to ROW Cluster 2."},
        {{1, 5, 6, 1}, "     5: COL vertex 6 belongs to COL Cluster 1 (Vanzo cluster 3)."},
        {{2, 5, 3, 2}, "     5: ROW vertex 3 does not belong to ROW Cluster 2."},
        {{2, 5, 6, 1}, "     5: COL vertex 6 does not belong to COL Cluster 1 (Vanzo cluster 3)."},
        {{3, 5, 1, 2}, "     5: ROW vertex 1 and ROW vertex 2 belong to the same ROW cluster."},
        {{4, 5, 5, 6}, "     5: COL vertex 5 and COL vertex 6 belong to different COL clusters."},
        {{3, 5, 1, 6}, "     5:  vertex 1 and  vertex 6 belong to the same  cluster."},
        {{5, 5, 3, 2}, "     5: ROW cluster 2 contains at least 3 vertices."},
        {{5, 5, 3, 4}, "     5: COL cluster 2 (Vanzo cluster 4) contains at least 3 vertices."},
        {{6, 5, 3, 1}, "     5: ROW cluster 1 contains at most 3 vertices."},
        {{6, 5, 3, 3}, "     5: COL cluster 1 (Vanzo cluster 3) contains at most 3 vertices."},
    };
    // Vertices above 4 are column vertices. For kinds 1 and 2 the cluster is counted within the
    // vertex's mode, so column cluster 1 is 1 + 2 = 3 overall. Kinds 5 and 6 hold the overall
    // number, so 4 becomes column cluster 4 - 2 = 2. A pair from different modes gets no ROW or
    // COL, which leaves the double blanks.
    for (const auto& [c, text] : twoMode)
        EXPECT_EQ(BlockConstraintText2M(c, 4, 2), text);
}

} // namespace
} // namespace vanzo
