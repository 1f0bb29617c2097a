/*
 * Checks how vectors travel between a session and text: number formatting and parsing, vector
 * files, project sections, the listing window and the commands written for R. Vectors are placed
 * in the session's list, written to a test path, compared byte for byte and read back as new
 * vectors, so both directions are held to the same format. Much of the state sits in the session:
 * the list, the current vector, the number counter, the options and the output file. Log,
 * warnings, report and dialog answers are recorded by the fixture and add up within a test, which
 * is why some steps clear them first.
 */
#include "core/files/object_file_input.h"
#include "core/files/object_file_output.h"
#include "objects/cluster_object.h"
#include "objects/object_open_dialogs.h"
#include "objects/object_value_text.h"
#include "objects/vector_file.h"
#include "objects/vector_object.h"
#include "objects/vector_view.h"
#include "platform/ui/form.h"

#include "object_test_support.h"

namespace vanzo {
namespace {

using VectorFileTest = ObjectFileTest;

// NewVector leaves the new vector in s.CurrentVector, and the values go in from p[1] on. The title
// is set last and must carry its own number and dimension, because the writers take those parts
// off again.
vec* VectorOf(Session& s, std::vector<double> values, const std::string& title) {
    NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        s.CurrentVector->p[i + 1] = values[i];
    s.CurrentVector->vsebina = title;
    return s.CurrentVector;
}

// Place 0 of p holds no value of the vector and is left out.
std::vector<double> VectorValues(const vec& v) {
    return {v.p.begin() + 1, v.p.end()};
}

TEST(VectorNumberTextTest, FollowsTheThreeForms) {
    // Whole numbers are written without decimals, other numbers with nine. Very small and very
    // large ones take an exponent form: 0.0001 already does, and 2e16 does while 1e15 is still
    // written out. The whole form keeps the missing value 999999998 exact in a file.
    const std::vector<std::pair<double, std::string>> cases{
        {0.5, "0.500000000"},
        {3.0, "3"},
        {-2.0, "-2"},
        {0.0, "0"},
        {0.0001, "1.0000000000000E-4"},
        {-0.00012345, "-1.2345000000000E-4"},
        {2e16, "2.0000000000000E+16"},
        {1e15, "1000000000000000"},
        {999999998.0, "999999998"},
        {-1.25, "-1.250000000"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(VectorNumberText(x), text) << x;
}

TEST(VectorNumberTextTest, RealTokens) {
    const std::vector<std::pair<std::string, double>> good{
        {"-2.5", -2.5}, {".25", 0.25}, {"+1.5", 1.5}, {"1E-5", 1e-5}, {"7", 7}};
    for (const auto& [text, x] : good) {
        double value = 0;
        EXPECT_TRUE(ParseRealValue(text, value)) << text;
        EXPECT_DOUBLE_EQ(value, x) << text;
    }
    // The whole token must be a plain decimal number. A decimal comma, a lone sign and trailing
    // letters are refused, and so are "inf" and "nan", which the C library's own number parsing
    // would accept.
    for (const std::string bad : {"1,5", "%", "inf", "nan", "abc", "", "+", "-", "1.5x"}) {
        double value = 0;
        EXPECT_FALSE(ParseRealValue(bad, value)) << bad;
    }
}

TEST_F(VectorFileTest, RoundTripsInEveryEncoding) {
    // One value for each written form, together with the missing value. 1/3 does not survive nine
    // decimals, so the expected list is adjusted after reading.
    const std::vector<double> values{0.5,    -2, 0.0001, 2e16, static_cast<double>(MissingValue),
                                     1.0 / 3};
    vec* source = VectorOf(s, values, "1. x (6)");
    // Pass 0 saves without Unicode, pass 1 with it, and pass 2 also writes the byte order mark.
    // The content is plain ASCII, so the three marker bytes are the one difference between the
    // files.
    for (int encoding = 0; encoding < 3; ++encoding) {
        s.Options.SaveUnicode = encoding > 0;
        s.Options.withBom = encoding == 2;
        // The extension is added to the path when writing. The write log shows the full name,
        // while the read log and the title below keep the path as it was passed.
        ASSERT_TRUE(WriteVectorFile(s, *source, Path("v"), 0));
        EXPECT_EQ(Bytes(Path("v.vec")),
                  std::string(encoding == 2 ? "\xEF\xBB\xBF" : "") +
                      "*Vertices 6\r\n0.500000000\r\n-2\r\n1.0000000000000E-4\r\n"
                      "2.0000000000000E+16\r\n999999998\r\n0.333333333\r\n");
        EXPECT_EQ(log.back(), "V 1 WV \"" + Path("v.vec") + "\" 0 (6)");
        // Each read appends another vector, so the number in the title and log rises with every
        // pass and is taken from the vector itself.
        ASSERT_TRUE(ReadVectorFile(s, s.VectorList, Path("v"), s.CurrentVector));
        std::vector<double> expected = values;
        expected.back() = 0.333333333;
        EXPECT_EQ(VectorValues(*s.CurrentVector), expected);
        EXPECT_EQ(s.CurrentVector->vsebina,
                  std::to_string(s.CurrentVector->oznaka_tabele) + ". " + Path("v") + " (6)");
        EXPECT_EQ(log.back(), "V " + std::to_string(s.CurrentVector->oznaka_tabele) + " RDV \"" +
                                  Path("v") + "\" (6)");
    }
}

TEST_F(VectorFileTest, ColumnsMakeSeveralVectors) {
    // The three values in a row make three vectors, although the header has just two numbers after
    // the count. The second row has two values, separated by a tab, so the third vector keeps 0
    // for vertex 2.
    const std::string path = Put("m.vec", "*Vertices 3 2 7\r\n 1 -2.5 .25\r\n 4\t+5\r\n 7 8 9\r\n");
    Form main("Form1");
    ComboBox selector(main, "Vector");
    // The answer has to be queued before the call, because the open dialog takes its path from
    // there.
    dialogs.AddAnswer(path);
    ASSERT_TRUE(OpenVectorFile(s, selector));
    ASSERT_EQ(selector.Items.size(), 3u);
    EXPECT_EQ(selector.Items[0], "1. " + path + " : 1 (3)");
    EXPECT_EQ(selector.Items[2], "3. " + path + " : 3 (3)");
    // The last column becomes current, while the log line names the first vector.
    EXPECT_EQ(s.CurrentVector->oznaka_tabele, 3);
    EXPECT_EQ(log.back(), "V 1 RDV \"" + path + "\" (3)");
    EXPECT_EQ(VectorValues(*s.VectorList), (std::vector<double>{1, 4, 7}));
    EXPECT_EQ(VectorValues(*s.VectorList->nasl), (std::vector<double>{-2.5, 5, 8}));
    EXPECT_EQ(VectorValues(*s.CurrentVector), (std::vector<double>{0.25, 0, 9}));
    EXPECT_EQ(s.Net_Dir, FolderOf(path));

    // Written back as columns of the vectors the current cluster names.
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    // The numbers are added as 3 and then 1, yet the file lists its columns as 1 and 3.
    AppendToRing(s.CurrentCluster->k, 3);
    AppendToRing(s.CurrentCluster->k, 1);
    // The ring function receives just the ring, so the cluster's size is set by hand.
    s.CurrentCluster->dimen = 2;
    ASSERT_TRUE(WriteVectorFile(s, *s.VectorList, Path("cols"), 3));
    EXPECT_EQ(Bytes(Path("cols.vec")), "*Vertices 3 1 3\r\n 1 0.250000000\r\n 4 0\r\n 7 9\r\n");
    EXPECT_EQ(log.back(), "V 1 WV \"" + Path("cols.vec") + "\" 3 (3)");
}

TEST_F(VectorFileTest, ShortAndHeaderlessFiles) {
    struct Case {
        std::string text;
        std::vector<double> values;
        std::vector<std::string> report;
    };
    // Two similar lines behave differently: an empty line ends the values, while a line of blanks
    // uses up its vertex and leaves 0. In the headerless "1, empty, 3" the count is 2, from the
    // non-empty lines, but reading ends after the 1, which gives {1, 0} and a note.
    const std::vector<Case> cases{
        // Ends after its first value line: that value is kept.
        {"*Vertices 3\r\n1.5\r\n",
         {1.5, 0, 0},
         {" Note: Only 1 of 3 values read, the others are 0."}},
        {"*Vertices 1\r\n4", {4}, {}},
        // No header: the non-empty lines other than comments are counted.
        {"% made by hand\r\n1\r\n2\r\n3\r\n", {1, 2, 3}, {"   made by hand"}},
        {"1\r\n\r\n3\r\n", {1, 0}, {" Note: Only 1 of 2 values read, the others are 0."}},
        // A line of blanks is the line of its vertex and holds no value.
        {"*Vertices 3\r\n1\r\n   \r\n3\r\n", {1, 0, 3}, {}},
        {"*Vertices 2\r\n1\r\n2\r\n3\r\n",
         {1, 2},
         {" Note: 1 values after the first 2 were not read."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Report lines add up across reads, so they are cleared to compare just the notes of this
        // file.
        report.Memo1.Lines.clear();
        ASSERT_TRUE(ReadVectorFile(s, s.VectorList, Put("s.vec", c.text), s.CurrentVector));
        EXPECT_EQ(VectorValues(*s.CurrentVector), c.values);
        EXPECT_EQ(ReportLines(), c.report);
    }
    // Values short of or beyond the count are noted in the report and do not raise a warning.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(VectorFileTest, AFailedReadLeavesNoVector) {
    vec* kept = VectorOf(s, {1}, "1. kept (1)");
    // The first text fails in the second column of its second line, when values for two vectors
    // have already been read. The others offer no usable value at all.
    for (const std::string text : {"*Vertices 3\r\n1 2\r\n3 1,5\r\n", "*Vertices 2\r\n%x\r\n",
                                   "*Vertices 2\r\n\r\n", "*Vertices 2\r\n"}) {
        SCOPED_TRACE(text);
        warnings.clear();
        EXPECT_FALSE(ReadVectorFile(s, s.VectorList, Put("b.vec", text), s.CurrentVector));
        EXPECT_EQ(warnings, std::vector<std::string>{"Error reading file!"});
        EXPECT_EQ(s.VectorList, kept);
        EXPECT_EQ(kept->nasl, nullptr);
        EXPECT_EQ(s.CurrentVector, kept);
        // The counter holds the next number to give out. It stays at 2 after each failure, so a
        // failed read uses up no numbers.
        EXPECT_EQ(s.VectorCounter, 2);
    }
    EXPECT_EQ(Boxes().front(), "Error in line containig text:\n3 1,5");
    EXPECT_FALSE(ReadVectorFile(s, s.VectorList, Put("e.vec", ""), s.CurrentVector));
    EXPECT_FALSE(ReadVectorFile(s, s.VectorList, Path("missing"), s.CurrentVector));
    EXPECT_EQ(warnings.back(), "Cannot open file " + Path("missing") + ".vec");
}

TEST_F(VectorFileTest, ProjectSectionAndDisposal) {
    vec* source = VectorOf(s, {2, 0.5}, "1. Caf\xC3\xA9 (2)");
    {
        ObjectFileOutput out;
        ASSERT_TRUE(out.Open(Path("p.vnz"), false, false));
        // The section is written to whatever file the session points to. The pointer is taken back
        // before out goes out of scope, as it would otherwise refer to a destroyed object.
        s.OutputFile = &out;
        WriteVectorSection(s, *source, Path("p.vnz"));
        s.OutputFile = nullptr;
        // A following section is needed to show where reading the vector ends.
        out.WriteOutputLine("*Network n");
        ASSERT_TRUE(out.Close());
    }
    // The number and the dimension are taken off the title. With the Unicode settings off, the
    // accented letter is written as a numeric character reference.
    EXPECT_EQ(Bytes(Path("p.vnz")),
              "*Vector Caf&#233;\r\n*Vertices 2\r\n2\r\n0.500000000\r\n*Network n\r\n");
    ObjectFileInput in;
    ASSERT_TRUE(in.Open(Path("p.vnz")));
    // This passes over the "*Vector" line. The section reader is given the title as an argument
    // and starts at the "*Vertices" line.
    in.ReadLine();
    log.clear();
    ASSERT_TRUE(ReadVectorSection(s, s.VectorList, "Caf\xC3\xA9", s.CurrentVector, in));
    // The reader has to run on to the next header to find its end, and leaves that line in the
    // buffer for whoever reads the next section.
    EXPECT_EQ(in.LineBuffer, "*Network n");
    EXPECT_EQ(s.CurrentVector->vsebina, "2. Caf\xC3\xA9 (2)");
    EXPECT_TRUE(log.empty());

    // No answer is queued, so the question counts as declined and the vector stays.
    EXPECT_FALSE(DisposeVectorAsk(s, s.VectorList, s.CurrentVector));
    EXPECT_EQ(Boxes().back(), "Dispose 2. Caf\xC3\xA9 (2) ?");
    s.CurrentVector = s.VectorList;
    dialogs.AddAnswer("yes");
    ASSERT_TRUE(DisposeVectorAsk(s, s.VectorList, s.CurrentVector));
    EXPECT_EQ(log.back(), "V 1 DV  (2)");
    // After the first vector is gone, the new head of the list becomes current. It keeps its
    // number 2; nothing is renumbered.
    EXPECT_EQ(s.CurrentVector, s.VectorList);
    EXPECT_EQ(s.VectorList->oznaka_tabele, 2);
}

TEST_F(VectorFileTest, ListingAndRCommands) {
    // The title holds a quote and a backslash because both matter inside an R string: the quote is
    // escaped and the backslash becomes a slash. The missing value is written as NA.
    vec* v = VectorOf(s, {1.5, static_cast<double>(MissingValue)}, "1. a \"b\\c\" (2)");
    ObjectListing listing = ViewVector(s, *v);
    EXPECT_EQ(listing.Caption(), "Viewing Vector   ---    1. a \"b\\c\" (2)");
    EXPECT_EQ(listing.Lines()[0], "         1.                       1.500000");

    ObjectFileOutput out;
    ASSERT_TRUE(out.Open(Path("VanzoR.r"), true, false));
    s.OutputFile = &out;
    WriteVectorsToR(s, *v, 2);
    s.OutputFile = nullptr;
    ASSERT_TRUE(out.Close());
    EXPECT_EQ(Bytes(Path("VanzoR.r")), "cat(\" The following vectors read:\",sep=\"\\n\")\r\n"
                                       "v1<-c(1.500000000,NA)\r\n"
                                       "comment(v1)<-\"a \\\"b/c\\\" (2)\"\r\n"
                                       "cat(\" v1  :  a \\\"b/c\\\" (2)\",sep=\"\\n\")\r\n"
                                       "cat(\"\",sep=\"\\n\")\r\n");
}

} // namespace
} // namespace vanzo
