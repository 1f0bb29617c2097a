/*
 * Saves and reloads projects, mostly without networks, and checks section order, failures and
 * titles that hold line ends. Each round trip reads a text into the fixture's session, writes it
 * in three encodings and reads each result into a fresh session. Reading does not clear a session,
 * so objects from an earlier read in the same test still count in later checks.
 */
#include "networkfiles/project_file.h"

#include "../objects/object_test_support.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "platform/fileattr.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

class ProjectFileTest : public ObjectFileTest {};

// Follows the nasl chain, so it serves each object list of the session; a null head gives 0.
template <class T> int Count(const T* head) {
    int n = 0;
    for (; head != nullptr; head = head->nasl)
        ++n;
    return n;
}

const std::string Project = "% made by hand\r\n"
                            "*Partition Ana's groups (3)\r\n*Vertices 3\r\n1\r\n2\r\n1\r\n\r\n"
                            "*Vector sizes (3)\r\n*Vertices 3\r\n0.5\r\n1.25\r\n-2\r\n\r\n"
                            "*Permutation order (3)\r\n*Vertices 3\r\n3\r\n1\r\n2\r\n\r\n"
                            "*Cluster pair (2)\r\n1\r\n3\r\n\r\n"
                            "*Hierarchy tree (3)\r\n"
                            " +\"Root\" 0 0.000 3 \"\"\r\n"
                            "   +\"a\" 1 1.250 1 \"\"\r\n"
                            "     *         2\r\n"
                            "   *         1\r\n"
                            "   *         3\r\n\r\n";

// Objects of every kind but networks, written and read back in each encoding.
TEST_F(ProjectFileTest, AllObjectsRoundTripInEveryEncoding) {
    ASSERT_TRUE(ReadProjectFile(s, Put("in.vnz", Project)));
    EXPECT_EQ(Count(s.PartitionList), 1);
    EXPECT_EQ(Count(s.VectorList), 1);
    EXPECT_EQ(Count(s.PermutationList), 1);
    EXPECT_EQ(Count(s.ClusterList), 1);
    EXPECT_EQ(Count(s.HierarchyList), 1);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "N 9999 RDVNZ \"" + Path("in.vnz") + "\"");
    EXPECT_EQ(recent.back(), Path("in.vnz"));
    // 0 is 8-bit, 1 is UTF-8 and 2 is UTF-8 with a BOM.
    for (int encoding = 0; encoding < 3; ++encoding) {
        SCOPED_TRACE(encoding);
        s.Options.SaveUnicode = encoding > 0;
        s.Options.withBom = encoding == 2;
        ASSERT_TRUE(WriteProjectFile(s, Path("a.vnz")));
        EXPECT_EQ(log.back(), "N 9999 WRVNZ \"" + Path("a.vnz") + "\"");
        const std::string a = Bytes(Path("a.vnz"));
        // The apostrophe is looked for as a reference only in the 8-bit file.
        if (encoding == 0) {
            EXPECT_NE(a.find("*Partition Ana&#39;s groups"), std::string::npos) << a;
        }
        EXPECT_EQ(a.substr(0, 3) == "\xEF\xBB\xBF", encoding == 2);
        Session fresh;
        // Copied because this session writes b.vnz, which must match a.vnz byte for byte, BOM
        // included.
        fresh.Options.SaveUnicode = s.Options.SaveUnicode;
        fresh.Options.withBom = s.Options.withBom;
        ASSERT_TRUE(ReadProjectFile(fresh, Path("a.vnz")));
        ASSERT_NE(fresh.PartitionList, nullptr);
        EXPECT_EQ(fresh.PartitionList->vsebina, s.PartitionList->vsebina);
        EXPECT_EQ(fresh.HierarchyList->vsebina, s.HierarchyList->vsebina);
        ASSERT_TRUE(WriteProjectFile(fresh, Path("b.vnz")));
        // Catches what the title checks leave out, such as values and tree nodes.
        EXPECT_EQ(Bytes(Path("b.vnz")), a);
    }
}

TEST_F(ProjectFileTest, SectionsInAnyOrderCommentsAndOtherEditionsSections) {
    const std::string text = "*VertexID ids (2)\r\n*Vertices 2\r\n7\r\n8\r\n\r\n"
                             "*Cluster c (1)\r\n2\r\n\r\n%between\r\n"
                             "*Partition p (2)\r\n*Vertices 2\r\n1\r\n1\r\n\r\n%last line\r\n";
    ASSERT_TRUE(ReadProjectFile(s, Put("o.vnz", text)));
    EXPECT_EQ(Count(s.ClusterList), 1);
    EXPECT_EQ(Count(s.PartitionList), 1);
    EXPECT_EQ(Count(s.PermutationList), 0); // a VertexID section is skipped here
    // A comment between sections goes to the report without its % and with two leading spaces; one
    // after the last section is not reported.
    EXPECT_NE(std::find(ReportLines().begin(), ReportLines().end(), "  between"),
              ReportLines().end());
    EXPECT_EQ(std::find(ReportLines().begin(), ReportLines().end(), "  last line"),
              ReportLines().end());
    // No sections at all: nothing read, the log line still written.
    ASSERT_TRUE(ReadProjectFile(s, Put("e.vnz", "nothing here\r\n")));
    EXPECT_EQ(log.back(), "N 9999 RDVNZ \"" + Path("e.vnz") + "\"");
}

TEST_F(ProjectFileTest, FailuresLeaveWhatWasRead) {
    EXPECT_FALSE(ReadProjectFile(s, Path("missing.vnz")));
    // Exactly one message, whether box or warning, and no log line for a file that is not there.
    EXPECT_EQ(Boxes().size() + warnings.size(), 1u);
    EXPECT_TRUE(log.empty());
    const std::string bad =
        "*Cluster c (1)\r\n2\r\n\r\n*Partition p (2)\r\n*Vertices x\r\n1\r\n\r\n";
    // "*Vertices x" gives no count, so the partition fails after the cluster was stored. Unlike
    // the missing file, this failed read is logged.
    EXPECT_FALSE(ReadProjectFile(s, Put("bad.vnz", bad)));
    EXPECT_EQ(Count(s.ClusterList), 1);
    EXPECT_EQ(Count(s.PartitionList), 0);
    EXPECT_EQ(log.back(), "N 9999 RDVNZ \"" + Path("bad.vnz") + "\"");
    // A network section whose count is no number of vertices says so.
    warnings.clear();
    // 2147483648 is one more than a signed 32-bit integer can hold.
    EXPECT_FALSE(ReadProjectFile(
        s, Put("badnet.vnz", "*Network n\r\n*Vertices 2147483648\r\n\r\n*Cluster c (1)\r\n2\r\n")));
    EXPECT_EQ(warnings, std::vector<std::string>{"Error in vertices definition!"});
    // Still the one cluster from bad.vnz: the cluster section after the broken network was not
    // read, or the count would be 2.
    EXPECT_EQ(Count(s.ClusterList), 1);
}

// Titles holding line ends are written as references in every encoding: the
// saved project reads back with the same objects and titles.
TEST_F(ProjectFileTest, TitlesWithLineEndsAddNoSections) {
    // The references decode to line ends inside the titles, so "*Vector v" and "*Vector b" are
    // title text, not sections. Sections must therefore be recognised before references are
    // decoded.
    const std::string text = "*Network n&#13;&#10;*Vector v (1)\r\n*Vertices 1\r\n\r\n"
                             "*Partition a&#10;*Vector b (1)\r\n*Vertices 1\r\n1\r\n\r\n";
    ASSERT_TRUE(ReadProjectFile(s, Put("in.vnz", text)));
    ASSERT_EQ(Count(s.PartitionList), 1);
    ASSERT_EQ(Count(s.NetworkList), 1);
    const std::string partition = s.PartitionList->vsebina;
    const std::string network = s.NetworkList->vsebina;
    EXPECT_NE(partition.find("a\n*Vector b"), std::string::npos) << partition;
    for (int encoding = 0; encoding < 3; ++encoding) {
        SCOPED_TRACE(encoding);
        s.Options.SaveUnicode = encoding > 0;
        s.Options.withBom = encoding == 2;
        ASSERT_TRUE(WriteProjectFile(s, Path("a.vnz")));
        // The options stay at their defaults because this session only reads.
        Session fresh;
        ASSERT_TRUE(ReadProjectFile(fresh, Path("a.vnz")));
        // With a raw line end in the saved title, its rest would start a line with *Vector and
        // could be taken for a section.
        EXPECT_EQ(Count(fresh.VectorList), 0);
        ASSERT_EQ(Count(fresh.PartitionList), 1);
        ASSERT_EQ(Count(fresh.NetworkList), 1);
        EXPECT_EQ(fresh.PartitionList->vsebina, partition);
        EXPECT_EQ(fresh.NetworkList->vsebina, network);
    }
}

} // namespace
} // namespace vanzo
