// Counts and sizes a file announces beyond what memory can hold, for every
// reader: each file is refused before the reader allocates what the count
// asks (or, where the format reads a sign as a separator, read with the
// small count that is left). Each read runs in a child whose peak memory is
// measured. Whether a refusal is told is the business of each reader's own
// tests (a count of 0 or below makes no object and tells nothing).
#include "../objects/object_test_support.h"
#include "macro/macro_context.h"
#include "mainwindow/open_file_by_extension.h"
#include "platform/memstatus.h"
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <chrono>

namespace vanzo {
namespace {

// Writes small files that announce impossible counts, opens each in a child process and judges the
// outcome by the text the child sends back. Every reader row is combined with every count, after
// the count has replaced the placeholder in the row's text. The child reports whether the file was
// read, the largest object in the session's lists and the growth of its peak memory. The parent
// then checks that text and the time taken.
class AnnouncedCountsTest : public ObjectFileTest {
protected:
    SelectorWindow selectors;
    MacroContext macro{s};
};

// Gives 0 for an empty list, which the test takes as no object made. The cast brings the dimension
// types of the different lists to one type for std::max.
template <class T> vint LargestDimension(const T* head) {
    vint largest = 0;
    for (; head != nullptr; head = head->nasl)
        largest = std::max(largest, static_cast<vint>(head->dimen));
    return largest;
}

TEST_F(AnnouncedCountsTest, HugeAndNegativeCountsAreRefusedBeforeAllocating) {
    // "{N}" stands for the count.
    struct Reader {
        const char* file;
        const char* text;
        int gedcomForm = 0; // 0 Ore graph, 1 p-graph, 2 bipartite p-graph
    };
    const std::vector<Reader> readers = {
        {"own.net", "*Vertices {N}\r\n*Arcs\r\n1 2\r\n"},
        {"two.net", "*Vertices {N} 2\r\n*Edges\r\n1 3\r\n"},
        {"second.net", "*Vertices 4 {N}\r\n*Edges\r\n1 3\r\n"},
        {"matrix.mat", "*Vertices {N}\r\n*Matrix\r\n0 1\r\n1 0\r\n"},
        {"arcs.net", "*Vertices 3\r\n*Arcs\r\n1 {N}\r\n"},
        {"list.net", "*Vertices 3\r\n*Arcslist\r\n1 {N} 2\r\n"},
        {"graph.ktr", "1 0 0 0 2\r\n{N} 0 0 0 1\r\n"},
        {"mols.mac", "mol1 mols.mac\r\n{N}\r\nC 0 0 0 2\r\nO 1 1 1\r\n"},
        {"dl1.dat", "DL N={N}\r\nDATA:\r\n0 1\r\n1 0\r\n"},
        {"dl2.dat", "DL NR={N} NC=2\r\nDATA:\r\n0 1\r\n"},
        {"dl3.dat", "DL NR=2 NC={N}\r\nDATA:\r\n0 1\r\n"},
        {"dl4.dat", "DL N=2 NM={N}\r\nDATA:\r\n0 1\r\n1 0\r\n"},
        {"dl5.dat", "DL\r\nDIM {N} {N}\r\nDATA:\r\n0 1\r\n"},
        {"ore.ged",
         "0 HEAD\r\n0 @I{N}@ INDI\r\n1 NAME a\r\n0 @F1@ FAM\r\n1 HUSB @I{N}@\r\n0 TRLR\r\n", 0},
        {"pgraph.ged",
         "0 HEAD\r\n0 @I{N}@ INDI\r\n1 NAME a\r\n0 @F1@ FAM\r\n1 HUSB @I{N}@\r\n0 TRLR\r\n", 1},
        {"bip.ged",
         "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME a\r\n0 @F{N}@ FAM\r\n1 HUSB @I1@\r\n0 TRLR\r\n", 2},
        {"p.clu", "*Vertices {N}\r\n1\r\n2\r\n"},
        {"p.per", "*Vertices {N}\r\n1\r\n2\r\n"},
        {"v.vec", "*Vertices {N}\r\n0.5\r\n1\r\n"},
        {"c.cls", "1\r\n{N}\r\n"},
        {"h.hie", " +\"Root\" 0 0.000 {N} \"\"\r\n   *         1\r\n"},
        {"p.vnz", "*Partition p ({N})\r\n*Vertices {N}\r\n1\r\n\r\n"},
        {"n.vnz", "*Network n\r\n*Vertices {N}\r\n\r\n"},
        {"v.vnz", "*Vector v ({N})\r\n*Vertices {N}\r\n1\r\n\r\n"},
    };
    // The values sit at the edges of integer types: 2147483648 is one more than a signed 32-bit
    // integer holds, 9223372036854775808 one more than a signed 64-bit one, and
    // 18446744073709551616 is 2^64, which would wrap to 0 in 64 bits. 1000000000 fits in 32 bits,
    // so a check for overflow alone would let it through.
    const std::vector<std::string> counts = {
        "1000000000",           "2147483648", "9223372036854775808",
        "18446744073709551616", "-5",         "-2147483648"};
    for (const Reader& reader : readers) {
        for (const std::string& count : counts) {
            std::string text = reader.text;
            // Searches from the start after each replacement, since some texts hold the
            // placeholder twice; it ends because no count contains it.
            for (std::size_t at; (at = text.find("{N}")) != std::string::npos;)
                text.replace(at, 3, count);
            SCOPED_TRACE(std::string(reader.file) + " with " + count);
            const std::string path = Put(reader.file, text);
            // Both options are set for every row, so a p-graph row does not affect the rows after
            // it. Form 2 needs both of them on.
            s.Options.GedcomPGraph = reader.gedcomForm > 0;
            s.Options.BipartitePGraph = reader.gedcomForm == 2;
            const auto start = std::chrono::steady_clock::now();
            // Objects made in the child stay there, so the parent's lists are as empty for the
            // next file as for this one.
            const ChildEnd end = InChild([&] {
                // A peak does not fall when memory is freed, so the difference also shows a large
                // block that was allocated and released again before the refusal.
                const std::int64_t before = PeakResidentBytes();
                const bool read =
                    OpenFileByExtension(s, dialogs, selectors.Selectors(), &macro, path);
                const std::int64_t grew = PeakResidentBytes() - before;
                const vint largest =
                    std::max({LargestDimension(s.NetworkList), LargestDimension(s.PartitionList),
                              LargestDimension(s.PermutationList), LargestDimension(s.VectorList),
                              LargestDimension(s.HierarchyList)});
                const bool made = largest > 0;
                // A file that was read counts as small up to dimension 10, which leaves room for
                // the 5 of a -5 whose sign was skipped. A failed read that still left an object
                // falls through to ALLOCATED, as does a successful one with a large object.
                return std::string(read && largest <= 10 ? "small"
                                   : !read && !made      ? "refused"
                                                         : "ALLOCATED") +
                       " grew " + std::to_string(grew >> 20) + " MB (largest " +
                       std::to_string(largest) + ")";
            });
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            EXPECT_TRUE(end.exited);
            EXPECT_TRUE(end.text.rfind("small", 0) == 0 || end.text.rfind("refused", 0) == 0)
                << end.text;
            // The number starts five characters after the start of "grew ", and stoll stops at the
            // blank before MB. Even one byte for each of 1000000000 vertices would show as 953
            // once touched, far above the limit of 64.
            EXPECT_LT(std::stoll(end.text.substr(end.text.find("grew ") + 5)), 64) << end.text;
            // Catches a reader that allocates little but still loops up to the announced count.
            EXPECT_LT(seconds, 5);
        }
    }
}

} // namespace
} // namespace vanzo
