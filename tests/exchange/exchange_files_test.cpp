// The exchange files for R, SPSS and spreadsheets: their lines, and what
// R (through the same profile start the program uses), pspp and Python's
// csv module make of them.
#include "core/base/edition.h"
#include "exchange/delimited_exchange.h"
#include "exchange/excel_exchange.h"
#include "exchange/r_exchange.h"
#include "exchange/spss_exchange.h"
#include "platform/shell.h"
#include "support/child_process.h"
#include "support/fake_programs.h"
#include "support/session_fixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <thread>

namespace vanzo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Reads a whole file as lines without their ends, so the expectations hold for both CR LF and LF.
// A final line end adds no empty line.
std::vector<std::string> FileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadBytes(path));
    std::string line;
    while (std::getline(in, line)) {
        // The check for an empty line must come first, because back() on an empty string is
        // undefined.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A label that would end its string and run code if written unescaped.
const std::string Hostile = "x\");system(\"touch pwned\");(\"";

// Sends the exchange files into the test's own folder, where Path() finds them, and supplies two
// small networks whose matrix cells are easy to work out by hand.
class ExchangeTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        s.Net_Dir = folder;
    }
    // Network 3: four vertices, the arc 1->2 of value 2, the edge 2-3 of 0.5.
    net1& NetworkThree() {
        // Two networks go in ahead so that the one under test gets number 3, and with it the R
        // name n3. That keeps the object number apart from its four vertices. In AddLine the value
        // comes before the last argument, which is true for an edge and false for an arc.
        Network(1);
        Network(1);
        net1& net = Network(4);
        AddLine(s, net, 1, 2, 1, 1, 2, false);
        AddLine(s, net, 2, 3, 1, 1, 0.5, true);
        return net;
    }
    // Five vertices, two in the first mode; the edge 1-3 and the arc 4->2
    // that runs from the second mode to the first.
    net1& TwoMode() {
        // The second argument is the size of the first mode: vertices 1 and 2 are rows, 3 to 5 are
        // columns.
        net1& net = Network(5, 2);
        AddLine(s, net, 1, 3, 1, 1, 7, true);
        AddLine(s, net, 4, 2, 1, 1, 9, false);
        return net;
    }
    std::string Script() const { return Path("VanzoR.r"); }
    // What R prints for `code` after it started as the program starts it:
    // the profile named by R_PROFILE reads the script.
    std::string RunR(const std::string& code) {
        // R reads the file named by R_PROFILE at startup, before it evaluates the code given with
        // -e, so the objects of the script already exist then. The restore and save switches keep
        // a workspace of another run out of the result. The exit code is only expected, not
        // asserted, so the output is still returned for the caller's message.
        RunOptions options;
        options.workingFolder = folder;
        options.environment = {"R_PROFILE=" + folder + "/VanzoSource.r"};
        std::string out;
        EXPECT_EQ(RunAndCapture({"R", "-q", "--no-restore", "--no-save", "--slave", "-e", code},
                                out, options),
                  0);
        return out;
    }
};

TEST_F(ExchangeTest, RScriptLinesOfOneAndTwoModeNetworks) {
    NetworkThree();
    // With an empty program path the scripts are written all the same, but nothing is started and
    // the result is false.
    EXPECT_FALSE(SendToR(s, s.CurrentNetwork, nullptr, 0, ""));
    EXPECT_THAT(FileLines(Path("VanzoSource.r")),
                ElementsAre("source(\"" + folder + "/VanzoR.r\")"));
    const std::vector<std::string> lines = FileLines(Script());
    // The matrix starts as zeros and only cells with a line are assigned afterwards. The arc 1->2
    // fills [1,2] alone, while the edge 2-3 fills both [2,3] and [3,2].
    EXPECT_THAT(lines, Contains("n3<-matrix(nrow=4,ncol=4,seq(0,0,length=16))"));
    EXPECT_THAT(lines, Contains("n3[1,2]<-2"));
    EXPECT_THAT(lines, Contains("n3[2,3]<-0.500000000"));
    EXPECT_THAT(lines, Contains("n3[3,2]<-0.500000000"));
    EXPECT_THAT(lines, Not(Contains("n3[2,1]<-2")));
    EXPECT_THAT(lines, Contains("comment(n3)<-\"Net (4)\""));
    // R was not located: the user is told how to run the script by hand.
    EXPECT_THAT(Messages(), ElementsAre("Cannot run program Rgui/R. Locate the program first.\n"
                                        "Or, you can run " +
                                        Script() + " in R manually."));
    // Only a started program is logged.
    EXPECT_EQ(LastLog(), "");

    // This network becomes number 4, so the second script speaks of n4.
    TwoMode();
    SendToR(s, s.CurrentNetwork, nullptr, 0, "");
    const std::vector<std::string> two = FileLines(Script());
    // Rows are the first mode and columns the second, numbered from 1 again: column = vertex - 2.
    // The edge 1-3 goes to [1,1], and the arc 4->2 to row 2, column 4 - 2 = 2.
    EXPECT_THAT(two, Contains("n4<-matrix(nrow=2,ncol=3,seq(0,0,length=6))"));
    EXPECT_THAT(two, Contains("n4[1,1]<-7"));
    // The arc from the second mode lands in its first-mode end's row.
    EXPECT_THAT(two, Contains("n4[2,2]<-9"));
    EXPECT_THAT(two, Contains("colnames(n4)<-c(\"v3\",\"v4\",\"v5\")"));
    EXPECT_THAT(two, Contains("rownames(n4)<-c(\"v1\",\"v2\")"));
}

TEST_F(ExchangeTest, RReadsTheScriptThroughItsProfile) {
    net1& net = NetworkThree();
    net.vd[1]->id = Hostile;
    // A single backslash would start an escape in an R string, and "\s" is not one R accepts, so
    // the script would not even parse.
    net.vd[2]->id = "back\\slash";
    TwoMode();
    // The last value is the program's missing value, which has to arrive in R as NA and not as a
    // number.
    Vector({1.5, 0.0001, 123456.25, static_cast<double>(MissingValue)}, "Vec");
    // The cluster holds the numbers of the two networks. The call below gets only net, together
    // with the 2, and still both n3 and n4 must exist in R afterwards.
    Cluster({3, 4});
    ASSERT_FALSE(SendToR(s, &net, s.CurrentVector, 2, ""));
    // The "@@" line marks where the test's own output starts, so anything printed during startup
    // is skipped. cat() writes a matrix column by column; transposing it first makes the numbers
    // come out row by row, as the expected text lists them.
    const std::string out = RunR(
        "cat('@@\\n'); for (m in list(n3, n4)) { cat(dim(m), '\\n'); cat(t(m), '\\n');"
        "cat(rownames(m), sep='|'); cat('\\n'); cat(colnames(m), sep='|'); cat('\\n') };"
        "cat(comment(n4), '\\n'); cat(sprintf('%.15g', v1), '\\n'); cat(file.exists('pwned'))");
    // This must be asserted before the substr below: npos + 3 would wrap to 2, and the comparison
    // would run on an unrelated part of the output.
    ASSERT_NE(out.find("@@\n"), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.find("@@\n") + 3), "4 4 \n0 2 0 0 0 0 0.5 0 0 0.5 0 0 0 0 0 0 \n" +
                                                    Hostile + "|back\\slash|v3|v4\n" + Hostile +
                                                    "|back\\slash|v3|v4\n"
                                                    "2 3 \n7 0 0 0 9 0 \nv1|v2\nv3|v4|v5\n"
                                                    "Net (5) \n1.5 0.0001 123456.25 NA \nFALSE");
    // Looks once more from outside R, in the folder R worked in.
    EXPECT_FALSE(std::filesystem::exists(Path("pwned")));
}

// Waits up to a minute for a file that another process writes to end with
// the marker.
std::string AwaitFile(const std::string& path, const std::string& marker) {
    // The file is read again from the start every 100 ms, at most 600 times. Running out of time
    // is not reported here: the last text read is returned, and the caller's expectation fails and
    // shows it. The marker has to be the last thing the other process writes, or the text may come
    // back cut short.
    std::string text;
    for (int i = 0; i < 600; ++i) {
        text = ReadBytes(path);
        if (text.find(marker) != std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return text;
}

// R starts in a terminal window with the profile that reads the script: a
// stand-in terminal records its arguments and runs the real R on commands
// of the test in place of a person.
TEST_F(ExchangeTest, RStartsInATerminalAndReadsTheScript) {
    net1& net = NetworkThree();
    net.vd[1]->id = Hostile;
    const std::string bin = Path("bin");
    FakePrograms fake(bin);
    // The end marker is pasted together from '@' and 'end'. This R echoes the commands it reads
    // into the same output, and a plain '@end' in them would end the wait before the result is
    // printed.
    std::ofstream(bin + "/commands") << "cat('@@', dim(n3), rownames(n3)[1], file.exists('pwned'), "
                                        "paste0('@', 'end'), '\\n')\nq()\n";
    fake.Add("x-terminal-emulator", "printf '%s\\n' \"$@\" > \"" + bin +
                                        "/args\"\n"
                                        "while [ \"$1\" != -e ]; do shift; done; shift\n"
                                        "cd \"" +
                                        bin +
                                        "\" && exec \"$@\" --no-save < commands > out 2>&1\n");
    ASSERT_TRUE(SendToR(s, &net, nullptr, 0, "/usr/bin/R"));
    EXPECT_EQ(LastLog(), "N 1 WRITER /usr/bin/R");
    EXPECT_TRUE(Messages().empty());
    // R runs in another process, so its output has to be waited for; the true returned above does
    // not tell how far R has come.
    const std::string out = AwaitFile(bin + "/out", "@end");
    EXPECT_NE(out.find("@@ 4 4 " + Hostile + " FALSE @end"), std::string::npos) << out;
    EXPECT_THAT(FileLines(bin + "/args"),
                ElementsAre("-T", "R called from Vanzo", "-e", "/usr/bin/R", "-q", "--no-restore"));
    EXPECT_FALSE(std::filesystem::exists(bin + "/pwned"));
}

TEST_F(ExchangeTest, RWithoutATerminalIsNotStarted) {
    NetworkThree();
    FakePrograms fake(Path("bin"), false);
    // No terminal can be found in this set-up, which shows as an empty argument list. SendToR then
    // behaves as if R had not been located, although a path is given: same message, false, no log
    // line.
    EXPECT_TRUE(RStartArguments("/usr/bin/R").empty());
    EXPECT_FALSE(SendToR(s, s.CurrentNetwork, nullptr, 0, "/usr/bin/R"));
    EXPECT_THAT(Messages(), ElementsAre(::testing::StartsWith("Cannot run program Rgui/R.")));
    EXPECT_EQ(LastLog(), "");
}

// A write that fails (here beyond the file-size limit, in a child process)
// leaves the old scripts byte for byte and names the file.
TEST_F(ExchangeTest, AFailedWriteKeepsTheOldScripts) {
    // 199 arcs and 200 partition values make both the R script and the SPSS syntax longer than the
    // 2000 bytes allowed below.
    net1& net = Network(200);
    for (vint v = 1; v < 200; ++v)
        AddLine(s, net, v, v + 1, 1, 1, 1, false);
    Partition(std::vector<vint>(200, 1));
    const std::string old = "old script\r\n";
    for (const char* name : {"VanzoR.r", "VanzoSource.r", "VanzoSPSS.sps"})
        std::ofstream(Path(name), std::ios::binary) << old;
    // The limit is set in a child process because it holds for the whole process, and a lowered
    // hard limit cannot be raised again without privileges. What the child changes in its copy of
    // s is lost when it ends, so the messages and the count of failed saves come back as text.
    const ChildEnd end = InChild([&] {
        const rlimit limit{2000, 2000};
        setrlimit(RLIMIT_FSIZE, &limit);
        SendToR(s, &net, nullptr, 0, "");
        SendToSpss(s, &net, nullptr, nullptr, 0, "");
        SendToSpss(s, nullptr, s.CurrentPartition, nullptr, 0, "");
        std::string text;
        for (const std::string& m : Messages())
            text += m + "|";
        return text + IntToString(s.FailedSaves);
    });
    // Writing past the limit raises SIGXFSZ, which ends a process by default. A child that went
    // that way must not be judged by its text, so this is asserted first.
    ASSERT_TRUE(end.exited);
    // Three calls give three messages and a count of 3. SendToR names only the script: after that
    // failure no second message appears for VanzoSource.r, which the loop below also expects
    // unchanged.
    EXPECT_EQ(end.text, "It is not possible to write to file " + Script() +
                            "|It is not possible to write to file " + Path("VanzoSPSS.sps") +
                            "|It is not possible to write to file " + Path("VanzoSPSS.sps") + "|3");
    for (const char* name : {"VanzoR.r", "VanzoSource.r", "VanzoSPSS.sps"})
        EXPECT_EQ(ReadBytes(Path(name)), old) << name;
}

TEST_F(ExchangeTest, SpssRefusesObjectsOfDifferentDimensions) {
    Partition({1, 2, 1, 2, 1, 2, 1, 2, 1, 2});
    Partition({1, 1, 1, 1, 1, 2, 2, 2, 2, 2});
    // Twelve values against ten in each partition. /bin/true would start without trouble, so the
    // false result can only come from the dimension check.
    Vector(std::vector<double>(12, 1.0));
    EXPECT_FALSE(SendToSpss(s, nullptr, s.CurrentPartition, s.CurrentVector, 2, "/bin/true"));
    EXPECT_THAT(Messages(),
                ElementsAre("All exported partitions and vectors must be of the same dimension!"));
    EXPECT_EQ(LastLog(), "");
}

// pspp's listing of the cases the syntax file defines.
class SpssTest : public ExchangeTest {
protected:
    std::string RunPspp(const std::string& after) {
        // The driver includes the syntax file and appends the commands of the test, so the file
        // under test is read exactly as it was written. With "-o -" the CSV listing goes to
        // standard output, where it can be captured.
        const std::string driver = Path("driver.sps");
        std::ofstream(driver) << "INCLUDE FILE='" << Path("VanzoSPSS.sps") << "'.\n" << after;
        std::string out;
        EXPECT_EQ(RunAndCapture({"pspp", "-O", "format=csv", "-o", "-", driver}, out), 0) << out;
        return out;
    }
};

TEST_F(SpssTest, PartitionsAndVectorsAsCases) {
    net1& net = Network(4);
    net.vd[1]->id = "Paris";
    net.vd[2]->id = "New York";
    net.vd[3]->id = "Quo\"te";
    // Would end the data and run the rest as commands.
    net.vd[4]->id = "End Data.\nHOST COMMAND=['touch pwned'].";
    Partition({1, 2, static_cast<vint>(MissingValue), 4}, Hostile);
    Vector({0.25, -3, 1e7, 0});
    // /bin/true takes the place of the statistics program: the syntax file is written and the
    // start logged, but nothing reads the file until RunPspp does.
    ASSERT_TRUE(SendToSpss(s, nullptr, s.CurrentPartition, s.CurrentVector, 2, "/bin/true"));
    EXPECT_EQ(LastLog(), "V 1 WRITESPSSVECPAR /bin/true");
    // LIST shows the cases and DISPLAY LABELS the variable labels, which is where the partition's
    // title has to turn up.
    const std::string out = RunPspp("LIST.\nDISPLAY LABELS.\n");
    // The last label shows how text is kept as data: an underscore in front stops the line from
    // looking like END DATA, the line feed is written as &#10; so that the case stays on one line,
    // and 25 characters of the result are left. The doubled quotes in the third row are only CSV's
    // way of writing one.
    EXPECT_NE(out.find("vertxlab,vertexID,C1,V1\n"
                       "Paris,1,1,.2500\n"
                       "New York,2,2,-3.0000\n"
                       "\"Quo\"\"te\",3," +
                       IntToString(MissingValue) +
                       ",10000000.0000\n"
                       "_End Data.&#10;HOST COMMA,4,4,.0000\n"),
              std::string::npos)
        << out;
    // The hostile title stays the label's text.
    EXPECT_NE(out.find("touch pwned"), std::string::npos) << out;
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(Path("pwned")));
}

// The data rows of pspp's CSV listing of the table that starts with head.
std::vector<std::string> ListedRows(const std::string& out, const std::string& head) {
    std::vector<std::string> rows;
    const std::size_t at = out.find(head + "\n");
    // Without the heading the result is empty, so a caller that asserts the number of rows fails
    // there instead of indexing into nothing.
    if (at == std::string::npos)
        return rows;
    std::istringstream in(out.substr(at + head.size() + 1));
    // A blank line closes a table in the listing, which keeps the rows of any later table out.
    for (std::string line; std::getline(in, line) && !line.empty();)
        rows.push_back(line);
    return rows;
}

// Labels that some reader could take for the end of the data, each followed
// by one that would run a shell command: the real pspp reads every one as a
// case, in both paths that write labels as data.
TEST_F(SpssTest, HostileLabelsStayData) {
    // The variants differ in letter case, in the full stop, in the blanks before and between the
    // words, and in what separates them: a tab, a no-break space, an em space or nothing. One also
    // ends with a carriage return.
    const std::vector<std::string> labels = {"END\u00a0DATA", "HOST COMMAND=['touch PWNED'].",
                                             "END\tDATA.",    "end data",
                                             "ENDDATA.",      " END  DATA",
                                             "END\u2003DATA", "END\u00a0DATA.\r"};
    const vint n = static_cast<vint>(labels.size());
    // The first round writes the labels through the partition, the second through the two-mode
    // network.
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network);
        // The two-mode network's rows are its first mode: all the labels.
        net1& net = Network(n + 1, network ? n : 0);
        // Vertices count from 1 and labels from 0. Vertex n + 1 gets none of the labels.
        for (vint v = 1; v <= n; ++v)
            net.vd[static_cast<std::size_t>(v)]->id = labels[static_cast<std::size_t>(v - 1)];
        // In the second round vertex n + 1 is the whole second mode, so this edge belongs to the
        // single column col1.
        AddLine(s, net, 1, n + 1, 1, 1, 1, true);
        std::vector<vint> values(static_cast<std::size_t>(n + 1), 1);
        Partition(values);
        if (network)
            ASSERT_TRUE(SendToSpss(s, &net, nullptr, nullptr, 0, "/bin/true"));
        else
            ASSERT_TRUE(SendToSpss(s, nullptr, s.CurrentPartition, nullptr, 0, "/bin/true"));
        const std::string out = RunPspp("LIST.\n");
        EXPECT_EQ(out.find("error"), std::string::npos) << out;
        // The heading that finds the table depends on the path. The partition's column carries its
        // number, which differs between rounds, so it is taken from the object.
        const std::vector<std::string> rows = ListedRows(
            out, network ? "caselab,caseID,col1"
                         : "vertxlab,vertexID,C" + IntToString(s.CurrentPartition->oznaka_tabele));
        // A label read as the end of the data would cut the list short. The partition lists all n
        // + 1 vertices, the network only the n of its first mode: 9 and 8 rows for these eight
        // labels. The assertion also protects the indexing below.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(network ? n : n + 1)) << out;
        // Each row must still carry its own number between commas, which shows that no label
        // spilled over into a neighbouring case.
        for (vint v = 1; v <= n; ++v)
            EXPECT_NE(rows[static_cast<std::size_t>(v - 1)].find("," + IntToString(v) + ","),
                      std::string::npos)
                << rows[static_cast<std::size_t>(v - 1)];
        // RunPspp sets no working folder, so a command that did run would leave its file in the
        // folder of the test process; the session's folder is checked as well.
        EXPECT_FALSE(std::filesystem::exists("PWNED"));
        EXPECT_FALSE(std::filesystem::exists(Path("PWNED")));
    }
}

// The command-line pspp runs to its end; its listing goes into the Report.
TEST_F(SpssTest, PsppListingGoesToTheReport) {
    // The name decides: psppire, the graphical program, does not count as the command-line one.
    EXPECT_TRUE(IsPsppProgram("/usr/bin/pspp"));
    EXPECT_FALSE(IsPsppProgram("/usr/bin/psppire"));
    Partition({1, 2, 3});
    // This time the real pspp is started by the program itself, and its listing must already be in
    // the Report when the call returns.
    ASSERT_TRUE(SendToSpss(s, nullptr, s.CurrentPartition, nullptr, 0, "/usr/bin/pspp"));
    EXPECT_EQ(LastLog(), "V 1 WRITESPSSVECPAR /usr/bin/pspp");
    EXPECT_THAT(ReportLines(), Contains(::testing::HasSubstr("Reading 3 records from INLINE.")));
}

TEST_F(SpssTest, NetworksAsMatrixAndAsCases) {
    NetworkThree();
    ASSERT_TRUE(SendToSpss(s, s.CurrentNetwork, nullptr, nullptr, 0, "/bin/true"));
    EXPECT_EQ(LastLog(), "N 1 WRITESPSSNET 3 /bin/true");
    const std::string one = RunPspp("LIST.\n");
    EXPECT_EQ(one.find("error"), std::string::npos) << one;
    // A one-mode network is written as a matrix with a row for each vertex. The arc 1->2 shows
    // once, the edge 2-3 in the rows of both its ends.
    EXPECT_NE(one.find("ROWTYPE_,VARNAME_,v1,v2,v3,v4\n"
                       "MAT,v1,.00,2.00,.00,.00\n"
                       "MAT,v2,.00,.00,.50,.00\n"
                       "MAT,v3,.00,.50,.00,.00\n"
                       "MAT,v4,.00,.00,.00,.00\n"),
              std::string::npos)
        << one;

    TwoMode();
    ASSERT_TRUE(SendToSpss(s, s.CurrentNetwork, nullptr, nullptr, 0, "/bin/true"));
    const std::string two = RunPspp("LIST.\n");
    EXPECT_EQ(two.find("error"), std::string::npos) << two;
    // A two-mode network becomes one case per first-mode vertex. col1 to col3 stand for v3 to v5,
    // so the arc 4->2 appears in the row of v2 under col2.
    EXPECT_NE(two.find("caselab,caseID,col1,col2,col3\n"
                       "v1,1,7.00,.00,.00\n"
                       "v2,2,.00,9.00,.00\n"),
              std::string::npos)
        << two;
}

class DelimitedTest : public ExchangeTest {
protected:
    // The rows Python's csv module reads, cells joined by "|".
    std::string PythonRows(const std::string& file, char delimiter, bool utf8) {
        // The empty newline leaves the line ends to the csv module, and utf-8-sig drops a byte
        // order mark if there is one; otherwise the mark would stick to the first heading. File
        // and delimiter are passed as arguments, so neither needs quoting inside the code.
        const std::string code = "import csv,sys\n"
                                 "with open(sys.argv[1], newline='', encoding='" +
                                 std::string(utf8 ? "utf-8-sig" : "latin-1") +
                                 "') as f:\n"
                                 "    for row in csv.reader(f, delimiter=sys.argv[2]):\n"
                                 "        print('|'.join(row))\n";
        std::string out;
        EXPECT_EQ(
            RunAndCapture({"/usr/bin/python3", "-c", code, file, std::string(1, delimiter)}, out),
            0);
        return out;
    }
};

TEST_F(DelimitedTest, PartitionsOfDifferentDimensionsLeaveCellsEmpty) {
    net1& net = Network(2);
    net.vd[1]->id = "New York";
    net.vd[2]->id = "Paris";
    Partition({1, 2, 3}, "First");
    // Dimensions 3 and 5 and only two labelled vertices: the rows run to the largest dimension,
    // and a missing label or value leaves an empty cell, so every row keeps its four columns.
    Partition({5, 4, 3, 2, 1}, "Second");
    // The name is passed without an extension and comes back through the same variable with .txt
    // added.
    std::string name = Path("parts");
    ASSERT_TRUE(WriteDelimitedPartitionsVectors(s, name, -1, 1, 1, 2, false));
    EXPECT_EQ(name, Path("parts.txt"));
    EXPECT_THAT(FileLines(name), ElementsAre("Number;Label;C1;C2", "1;\"New York\";1;5",
                                             "2;Paris;2;4", "3;;3;3", "4;;;2", "5;;;1"));
    EXPECT_EQ(LastLog(), "C 2 WTABCLUVEC \"" + name + "\" -1 1 1 2 0");
}

TEST_F(DelimitedTest, EveryDelimiterParsesWithPythonsCsv) {
    net1& net = Network(3);
    net.vd[1]->id = "New York";
    // Label 2 contains all three delimiter characters, label 3 has quotes, and the vector's title
    // has both a comma and quotes. Whatever the delimiter, some cell must be quoted for the rows
    // to come out right.
    net.vd[2]->id = "a;b,c\td";
    net.vd[3]->id = "say \"hi\"";
    Partition({1, 2, 3}, "Part");
    Vector({0.5, 2, -1}, "the, \"values\"");
    const std::string expected = "Number|Label|Part (3)|the, \"values\" (3)\n"
                                 "1|New York|1|0.500000000\n"
                                 "2|a;b,c\td|2|2\n"
                                 "3|say \"hi\"|3|-1\n";
    // Codes below 10 are read back as UTF-8 and the others as an 8-bit text; the rows must be the
    // same for all. Only code 2 is called with true, and only then may the file begin with a byte
    // order mark.
    for (int code : {1, 2, 3, 4, 11, 12, 13, 14}) {
        SCOPED_TRACE(code);
        std::string name = Path("d" + IntToString(code) + ".txt");
        ASSERT_TRUE(WriteDelimitedPartitionsVectors(s, name, -1, 0, 2, code, code == 2));
        EXPECT_EQ(PythonRows(name, DelimiterOfCode(code), code < 10), expected);
        // rfind with position 0 looks at the very start only, so this tells whether the text
        // begins with the mark.
        EXPECT_EQ(ReadBytes(name).rfind("\xEF\xBB\xBF", 0) == 0, code == 2);
    }
}

TEST_F(DelimitedTest, NetworkEntriesSumParallelLines) {
    net1& net = Network(3);
    net.vd[1]->id = "New York";
    // The two arcs 1->2 share one cell: 1 + 2 = 3. The edge 2-3 fills the cells on both sides of
    // the diagonal, and the loop at 3 counts once, as 4.
    AddLine(s, net, 1, 2, 1, 1, 1, false);
    AddLine(s, net, 1, 2, 1, 1, 2, false);
    AddLine(s, net, 2, 3, 1, 1, 0.5, true);
    AddLine(s, net, 3, 3, 1, 1, 4, false);
    std::string name = Path("net.csv");
    ASSERT_TRUE(WriteDelimitedNetwork(s, net, name, 13, false));
    // A name that already has an extension is kept as it is.
    EXPECT_EQ(name, Path("net.csv"));
    EXPECT_EQ(PythonRows(name, ',', false), "|New York|v2|v3\n"
                                            "New York|0|3|0\n"
                                            "v2|0|0|0.500000000\n"
                                            "v3|0|0.500000000|4\n");
    EXPECT_EQ(LastLog(), "N 1 WTABNET \"" + name + "\" 13 0 (3)");

    // Only the second mode appears in the heading and only the first mode in the rows; the heading
    // starts with an empty cell above the row labels.
    net1& two = TwoMode();
    name = Path("two.txt");
    ASSERT_TRUE(WriteDelimitedNetwork(s, two, name, 1, false));
    EXPECT_THAT(FileLines(name), ElementsAre("\tv3\tv4\tv5", "v1\t7\t0\t0", "v2\t0\t9\t0"));
}

TEST_F(DelimitedTest, ExcelTakesTheNextFreeFileName) {
    Partition({1, 2});
    // MakeExcelFile chooses the name and hands it back here. It is then used for writing and for
    // opening, in that order.
    std::string name;
    EXPECT_FALSE(MakeExcelFile(s, "", name));
    EXPECT_THAT(Messages(), ElementsAre("Cannot run program Excel. Locate the program first."));
    // A name that cannot be written (here a folder) is passed over.
    std::filesystem::create_directory(Path("excel1.txt"));
    // The folder made above occupies excel1.txt, so the search goes on to number 2.
    ASSERT_TRUE(MakeExcelFile(s, "/bin/true", name));
    EXPECT_EQ(name, Path("excel2.txt"));
    // The current partition with its title as the heading, 8-bit with commas.
    ASSERT_TRUE(WriteDelimitedPartitionsVectors(s, name, 0, 1, 2, 13, false));
    EXPECT_THAT(FileLines(name), ElementsAre("Number,\"Part (2)\"", "1,1", "2,2"));
    // Opening is logged with both the program and the file in quotes, which keeps paths with
    // blanks in one piece.
    EXPECT_TRUE(OpenInExcel(s, "/bin/true", name));
    EXPECT_EQ(LastLog(), "EXCEL \"/bin/true\" \"" + name + "\"");
}

} // namespace
} // namespace vanzo
