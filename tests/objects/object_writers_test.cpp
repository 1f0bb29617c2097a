// What every object writer shares through the one output channel: the file
// replaces its target only when complete, a file that cannot be made is
// reported and logged nowhere, and the encoding follows the options.
#include "objects/cluster_file.h"
#include "objects/hierarchy_file.h"
#include "objects/partition_file.h"
#include "objects/vector_file.h"

#include "object_test_support.h"

#include <filesystem>
#include <functional>

namespace vanzo {
namespace {

using ObjectWritersTest = ObjectFileTest;

// Runs five kinds of object through the same checks on writing to disk. A table gives for each
// kind its extension, a small input text and two functions that tie the reader and the writer to
// the right list and current object of the session. The tests loop over that table: they put the
// input on disk, read it, then write the object it made. The read has to succeed first, because
// the write functions dereference the current object.
struct Writer {
    const char* kind;
    const char* ext;
    const char* input; // a file of the kind to read first
    std::function<bool(Session&, const std::string&)> read;
    std::function<bool(Session&, const std::string&)> write;
};

// Each input holds two elements, and the permutation text lists 2 and 1 once each. The
// permutation's extension depends on the edition, so the tests build file names from ext and do
// not spell one out.
const Writer Writers[] = {
    {"partition", ".clu", "*Vertices 2\r\n1\r\n2\r\n",
     [](Session& s, const std::string& p) {
         return ReadPartitionFile(s, s.PartitionList, p, s.CurrentPartition, true);
     },
     [](Session& s, const std::string& p) {
         return WritePartitionFile(s, *s.CurrentPartition, p, true);
     }},
    {"permutation", LargeEdition ? ".vid" : ".per", "*Vertices 2\r\n2\r\n1\r\n",
     [](Session& s, const std::string& p) {
         return ReadPartitionFile(s, s.PermutationList, p, s.CurrentPermutation, false);
     },
     [](Session& s, const std::string& p) {
         return WritePartitionFile(s, *s.CurrentPermutation, p, false);
     }},
    {"vector", ".vec", "*Vertices 2\r\n0.5\r\n2\r\n",
     [](Session& s, const std::string& p) {
         return ReadVectorFile(s, s.VectorList, p, s.CurrentVector);
     },
     [](Session& s, const std::string& p) { return WriteVectorFile(s, *s.CurrentVector, p, 0); }},
    {"cluster", ".cls", "1\r\n2\r\n",
     [](Session& s, const std::string& p) {
         return ReadClusterFile(s, s.ClusterList, p, s.CurrentCluster);
     },
     [](Session& s, const std::string& p) { return WriteClusterFile(s, *s.CurrentCluster, p); }},
    {"hierarchy", ".hie", " +\"Root\" 0 0.000 2 \"\"\r\n   *         1\r\n   *         2\r\n",
     [](Session& s, const std::string& p) {
         return ReadHierarchyFile(s, s.HierarchyList, p, s.CurrentHierarchy);
     },
     [](Session& s, const std::string& p) {
         return WriteHierarchyFile(s, *s.CurrentHierarchy, p);
     }},
};

TEST_F(ObjectWritersTest, FilesReplaceTheirTargetOnlyWhenComplete) {
    for (const Writer& w : Writers) {
        SCOPED_TRACE(w.kind);
        const std::string source = Put(std::string("in") + w.ext, w.input);
        ASSERT_TRUE(w.read(s, source));
        const std::string target = Put(std::string("out") + w.ext, "old content");
        // Drops what reading logged, so that the count of 1 below stands for the write alone.
        log.clear();
        ASSERT_TRUE(w.write(s, target));
        const std::string written = Bytes(target);
        EXPECT_NE(written, "old content");
        EXPECT_EQ(log.size(), 1u);
        // Nothing but the input and the target in the folder.
        int files = 0;
        // A temporary file left behind would raise the count to 3.
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(FolderOf(target)))
            ++files;
        EXPECT_EQ(files, 2);

        // A target that cannot be made: the message, no log line.
        log.clear();
        warnings.clear();
        // The parent folders do not exist, so the file cannot be created.
        const std::string missing = Path("no/such/folder/x") + w.ext;
        EXPECT_FALSE(w.write(s, missing));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], "It is not possible to write to file " + missing);
        EXPECT_TRUE(log.empty());
        // The next kind uses another extension; without removing these two files, its count would
        // be 4 instead of 2.
        std::filesystem::remove(source);
        std::filesystem::remove(target);
    }
}

TEST_F(ObjectWritersTest, TheEncodingFollowsTheOptions) {
    struct Case {
        bool utf8, bom;
        bool marked;
    };
    for (const Writer& w : Writers) {
        ASSERT_TRUE(w.read(s, Put(std::string("in") + w.ext, w.input)));
        // The first case asks for a byte order mark with 8-bit output and expects none: withBom
        // takes effect only together with SaveUnicode.
        for (const Case c :
             {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
            SCOPED_TRACE(std::string(w.kind) + (c.utf8 ? " UTF-8" : " 8-bit") +
                         (c.bom ? " BOM" : ""));
            s.Options.SaveUnicode = c.utf8;
            s.Options.withBom = c.bom;
            // The three cases write to the same path, so each also replaces the file of the case
            // before.
            const std::string path = Path(std::string("e") + w.ext);
            ASSERT_TRUE(w.write(s, path));
            EXPECT_EQ(Bytes(path).substr(0, 3) == "\xEF\xBB\xBF", c.marked);
        }
    }
}

} // namespace
} // namespace vanzo
