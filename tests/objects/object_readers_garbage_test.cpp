// Every object reader on random text made of the pieces of its formats:
// a read either adds well-formed objects or leaves the lists as they were.
#include "objects/cluster_file.h"
#include "objects/hierarchy_file.h"
#include "objects/partition_file.h"
#include "objects/vector_file.h"
#include "platform/random.h"

#include "object_test_support.h"

namespace vanzo {
namespace {

using ObjectReadersGarbageTest = ObjectFileTest;

// Joins up to 39 random pieces, possibly none, so empty files occur too. Line breaks are listed
// twice to make them more frequent, and complete hierarchy lines are single pieces because loose
// characters would rarely form one. The lone byte E9 is not valid UTF-8, while C3 A9 is.
std::string RandomText(Random& random) {
    static const std::vector<std::string> pieces{"*Vertices ",  "*vertices",
                                                 "3",           "12",
                                                 "0",           "-",
                                                 ".",           " ",
                                                 "  ",          "\t",
                                                 "%",           "+\"",
                                                 "\"",          "*",
                                                 "1e5",         "&#233;",
                                                 "\xC3\xA9",    "\xE9",
                                                 "\r\n",        "\n",
                                                 "\r\n",        "\n",
                                                 "*Partition",  "*Properties",
                                                 ",",           "(",
                                                 "]",           "   +\"a\" 1 2.5 3 \"b\"\n",
                                                 "     *  2\n", " +\"R\" 0 0 0 \"\"\n"};
    std::string text;
    const std::int64_t count = random.Below(40);
    for (std::int64_t i = 0; i < count; ++i)
        text += pieces[static_cast<std::size_t>(
            random.Below(static_cast<std::int64_t>(pieces.size())))];
    return text;
}

// Counts along nasl, which the four kinds of list share. A null head gives 0.
template <class T> std::size_t Length(const T* head) {
    std::size_t n = 0;
    for (; head != nullptr; head = head->nasl)
        ++n;
    return n;
}

// The read callback must use the same path, list and current pointer as are passed here. Head and
// current are references, so changes made by a read are visible afterwards. A failed ASSERT leaves
// this helper but not the calling test, so the remaining checks still run.
template <class T, class Read>
void Check(Random& random, const std::string& path, T*& head, T*& current, Read read) {
    for (int round = 0; round < 300; ++round) {
        const std::string text = RandomText(random);
        // The temporary stream is closed at the end of the statement, so the reader finds the
        // whole text. Binary mode keeps the mixture of line endings as it was generated.
        std::ofstream(path, std::ios::binary) << text;
        const std::size_t before = Length(head);
        T* const formerCurrent = current;
        if (read()) {
            // A successful read has to add at least one object, and its title must not be empty or
            // begin with a space.
            ASSERT_GT(Length(head), before) << text;
            ASSERT_NE(current->vsebina.front(), ' ') << text;
        } else {
            ASSERT_EQ(Length(head), before) << text;
            ASSERT_EQ(current, formerCurrent) << text;
        }
    }
}

TEST_F(ObjectReadersGarbageTest, ReadsAddWholeObjectsOrNothing) {
    // The four checks draw from one generator in turn, so a change to the number of rounds or the
    // pieces also changes the texts that later checks get.
    Random random(7);
    const std::string path = Path("g.txt");
    Check(random, path, s.PartitionList, s.CurrentPartition,
          [&] { return ReadPartitionFile(s, s.PartitionList, path, s.CurrentPartition, true); });
    Check(random, path, s.ClusterList, s.CurrentCluster,
          [&] { return ReadClusterFile(s, s.ClusterList, path, s.CurrentCluster); });
    Check(random, path, s.HierarchyList, s.CurrentHierarchy,
          [&] { return ReadHierarchyFile(s, s.HierarchyList, path, s.CurrentHierarchy); });
    Check(random, path, s.VectorList, s.CurrentVector,
          [&] { return ReadVectorFile(s, s.VectorList, path, s.CurrentVector); });
}

// A tiny file announcing a billion values is refused before anything is
// allocated; a short file of a modest count is still a short object.
TEST_F(ObjectReadersGarbageTest, CountsTheFileCannotBackAreRefused) {
    const std::string path = Path("big.clu");
    std::ofstream(path, std::ios::binary) << "*Vertices 999999999\n1\n2\n";
    EXPECT_FALSE(ReadPartitionFile(s, s.PartitionList, path, s.CurrentPartition, true));
    EXPECT_EQ(s.PartitionList, nullptr);
    // The same file goes to the vector reader, which has to refuse the count on its own.
    EXPECT_FALSE(ReadVectorFile(s, s.VectorList, path, s.CurrentVector));
    EXPECT_EQ(s.VectorList, nullptr);
    // Two values for an announced 100 are accepted, so a count that is merely too high is no error
    // in itself.
    std::ofstream(path, std::ios::binary) << "*Vertices 100\n1\n2\n";
    EXPECT_TRUE(ReadPartitionFile(s, s.PartitionList, path, s.CurrentPartition, true));
}

} // namespace
} // namespace vanzo
