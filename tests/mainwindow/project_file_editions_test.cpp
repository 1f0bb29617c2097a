/*
 * Saves and reloads projects that include networks, and checks what a failed read or write leaves
 * behind. A hand-made text is read into the fixture's session, and Contents flattens that session
 * into strings. A second session must give the same strings after reading the saved file, and must
 * then save the same bytes. The failure tests use a bad or foreign network section or an
 * impossible path, and look at the object lists, the messages and the log.
 */
#include "networkfiles/project_file.h"

#include "../objects/object_test_support.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/text/number_text.h"
#include "objects/hierarchy_walk.h"
#include "support/network_test_util.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

using ProjectEditionsTest = ObjectFileTest;

// A run with objects of all six kinds: a network with labels, coordinates
// and three relations, a two-mode network, and one or two objects of each
// other kind.
std::string AllKinds() {
    // The heading for a permutation differs by edition. A *VertexID section read where
    // *Permutation is expected is skipped and leaves PermutationList empty.
    const std::string permutation = LargeEdition ? "*VertexID" : "*Permutation";
    return "% a project made by hand\r\n"
           "*Network Ana's friends\r\n"
           "*Vertices 3\r\n"
           "1 \"Ana's\" 0.1000 0.2000 0.5000 box\r\n"
           "2 \"Bo&b\" 0.3000 0.4000 0.5000\r\n"
           "3 \"Caf&#233;\" 0.5000 0.6000 0.7000\r\n"
           "*Arcs :1 \"likes\"\r\n1 2 1\r\n2 3 2.5 Ana&#39;s best\r\n"
           "*Arcs :2 \"hates\"\r\n3 1 1\r\n"
           "*Edges :3 \"knows\"\r\n1 3 4\r\n\r\n"
           "*Network pairs\r\n*Vertices 4 2\r\n*Edges\r\n1 3 1\r\n2 4 3\r\n\r\n"
           "*Partition Ana's groups\r\n*Vertices 3\r\n1\r\n2\r\n1\r\n\r\n"
           "*Partition modes\r\n*Vertices 4\r\n1\r\n1\r\n2\r\n2\r\n\r\n"
           "*Vector sizes\r\n*Vertices 3\r\n0.5\r\n1.25\r\n-2\r\n\r\n" +
           permutation + " order\r\n*Vertices 3\r\n3\r\n1\r\n2\r\n\r\n" +
           "*Cluster pair\r\n1\r\n3\r\n\r\n"
           "*Hierarchy tree\r\n"
           " +\"Root\" 0 0.000 3 \"\"\r\n"
           "   +\"a\" 1 1.250 1 \"\"\r\n"
           "     *         2\r\n"
           "   *         1\r\n"
           "   *         3\r\n\r\n";
}

// Everything a session holds, one text per object and per vertex or line.
std::vector<std::string> Contents(const Session& s) {
    std::vector<std::string> out;
    auto number = [](double x) { return RealToString(x, 0, 6); };
    for (const net1* n = s.NetworkList; n != nullptr; n = n->nasl) {
        out.push_back("N " + n->vsebina + " " + IntToString(n->dimen) + " " +
                      IntToString(n->dimen2) + " " + n->mulnet);
        if (FullVertexData)
            for (vint v = 1; v <= n->dimen; ++v) {
                const datav& d = *n->vd[v];
                out.push_back(d.id + " " + number(d.x) + " " + number(d.y) + " " + number(d.z) +
                              (d.opis != nullptr ? *d.opis : std::string()));
            }
        for (const lines* l : testing::AllLines(*n)) {
            const auto [from, to] = testing::Ends(*n, l);
            std::string text = IntToString(from) + (l->edge ? " -- " : " -> ") + IntToString(to) +
                               " " + number(l->val) + " :" + IntToString(l->nnum);
            if (const linelab* label = LineLabel(l))
                text += " " + label->op;
            out.push_back(text);
        }
    }
    // Serves the three lists whose objects hold numbers in p, indexed from 1 to dimen. The cast
    // gives whole and real values one format, so cluster 2 reads 2.000000.
    auto values = [&](const char* kind, const auto* head) {
        for (const auto* o = head; o != nullptr; o = o->nasl) {
            std::string text = std::string(kind) + " " + o->vsebina + ":";
            for (vint v = 1; v <= o->dimen; ++v)
                text += " " + number(static_cast<double>(o->p[static_cast<std::size_t>(v)]));
            out.push_back(text);
        }
    };
    values("C", s.PartitionList);
    values("P", s.PermutationList);
    values("V", s.VectorList);
    for (const skupina* c = s.ClusterList; c != nullptr; c = c->nasl) {
        std::string text = "S " + c->vsebina + ":";
        ForEachRingMember(c->k, [&](vint v) { text += " " + IntToString(v); });
        out.push_back(text);
    }
    // Only the title stands for a hierarchy here; its nodes are covered by the byte comparison of
    // the two saved files.
    for (const hier* h = s.HierarchyList; h != nullptr; h = h->nasl)
        out.push_back("H " + h->vsebina);
    return out;
}

TEST_F(ProjectEditionsTest, EveryKindRoundTripsInEveryEncoding) {
    ASSERT_TRUE(ReadProjectFile(s, Put("in.vnz", AllKinds())));
    const std::vector<std::string> original = Contents(s);
    // Reading puts a number and the size into the title: "Ana's friends" becomes "1. Ana's friends
    // (3)". Then come dimen, dimen2 and the relations, the last one read first.
    ASSERT_EQ(original.front(), "N 1. Ana's friends (3) 3 0 *3* \"knows\" *2* \"hates\" *1* "
                                "\"likes\" ");
    if (FullVertexData) {
        EXPECT_EQ(s.NetworkList->vd[3]->id, "Caf\xC3\xA9");
        EXPECT_EQ(s.NetworkList->vd[2]->id, "Bo&b");
        // Of the two spaces before the label, Contents adds one and the label text begins with the
        // other.
        EXPECT_NE(std::find(original.begin(), original.end(), "2 -> 3 2.500000 :1  Ana's best"),
                  original.end());
    }
    EXPECT_EQ(s.NetworkList->nasl->vsebina, "2. pairs [2-Mode] (4)");
    EXPECT_EQ(s.CurrentNetwork, s.NetworkList->nasl);
    // A kind the reader dropped would be missing from both sides of the later comparison and pass
    // unseen.
    ASSERT_NE(s.HierarchyList, nullptr);
    ASSERT_NE(s.PermutationList, nullptr);

    struct Case {
        bool utf8, bom;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.utf8 ? "UTF-8" : "8-bit") + (c.bom ? " with BOM" : ""));
        s.Options.SaveUnicode = c.utf8;
        s.Options.withBom = c.bom;
        // The counter keeps growing over the passes, so only the difference belongs to this write.
        const int framesBefore = ended;
        ASSERT_TRUE(WriteProjectFile(s, Path("a.vnz")));
        // Two networks, two partitions and one each of vector, permutation, cluster and hierarchy:
        // 2 + 2 + 4 = 8.
        EXPECT_EQ(ended - framesBefore, 8); // one frame per object written
        const std::string a = Bytes(Path("a.vnz"));
        EXPECT_EQ(a.substr(0, 3) == "\xEF\xBB\xBF", c.bom);
        // The networks come first, each followed by an empty line.
        const std::string header = c.utf8 ? "*Network Ana's friends\r\n*Vertices 3\r\n"
                                          : "*Network Ana&#39;s friends\r\n*Vertices 3\r\n";
        // The header comes first, or right after the three BOM bytes, so the leading % line of the
        // input is not written back. The number and size in the title are left out too, and
        // reading adds them again.
        EXPECT_EQ(a.find(header), c.bom ? 3u : 0u) << a;
        // The mode mark is saved with the title, yet the reloaded title must match, so reading
        // must not add the mark a second time.
        EXPECT_NE(a.find("\r\n\r\n*Network pairs [2-Mode]\r\n*Vertices 4 2\r\n"),
                  std::string::npos);
        EXPECT_LT(a.find("*Network pairs"), a.find("*Partition"));
        if (FullVertexData) {
            EXPECT_NE(a.find(c.utf8 ? "\"Caf\xC3\xA9\"" : "\"Caf&#233;\""), std::string::npos);
        }

        Session fresh;
        fresh.Hooks = s.Hooks;
        // The second write needs the same two options, or b.vnz could not match a.vnz byte for
        // byte.
        fresh.Options.SaveUnicode = c.utf8;
        fresh.Options.withBom = c.bom;
        ASSERT_TRUE(ReadProjectFile(fresh, Path("a.vnz")));
        EXPECT_EQ(Contents(fresh), original);
        ASSERT_TRUE(WriteProjectFile(fresh, Path("b.vnz")));
        EXPECT_EQ(Bytes(Path("b.vnz")), a);
    }
}

// A network section that cannot be read ends the reading there: the objects
// before it stay, none is left of the network, and the log line is written.
TEST_F(ProjectEditionsTest, ABadNetworkSectionStopsTheRead) {
    // Arc 1 7 points past the two vertices. The partition after it is well formed, so its absence
    // shows that reading stopped and did not just skip the bad section.
    const std::string text = "*Cluster c\r\n2\r\n\r\n"
                             "*Network broken\r\n*Vertices 2\r\n*Arcs\r\n1 7\r\n\r\n"
                             "*Partition p\r\n*Vertices 2\r\n1\r\n1\r\n\r\n";
    EXPECT_FALSE(ReadProjectFile(s, Put("bad.vnz", text)));
    EXPECT_NE(s.ClusterList, nullptr);
    EXPECT_EQ(s.NetworkList, nullptr);
    EXPECT_EQ(s.PartitionList, nullptr);
    EXPECT_EQ(log.back(), "N 9999 RDVNZ \"" + Path("bad.vnz") + "\"");
}

// A network section in another format than the own one is refused: its
// name never makes the reader open another file.
TEST_F(ProjectEditionsTest, ANetworkSectionInAForeignFormatIsRefused) {
    // This file exists so that a reader which added .net to the section name would find something
    // to open.
    Put("elsewhere.net", "*Vertices 1\r\n");
    const std::string text = "*Network " + Path("elsewhere") + "\r\n1 2\r\n2 1\r\n";
    EXPECT_FALSE(ReadProjectFile(s, Put("k.vnz", text)));
    EXPECT_EQ(s.NetworkList, nullptr);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(),
              "Error reading file!\nA network section must be in the Vanzo format.");
}

// A file that cannot be made: the message, and no log line.
TEST_F(ProjectEditionsTest, AFileThatCannotBeMadeIsReported) {
    ASSERT_TRUE(ReadProjectFile(s, Put("in.vnz", AllKinds())));
    // Drops the line logged by the read, so anything found in the log later comes from the write.
    log.clear();
    EXPECT_FALSE(WriteProjectFile(s, Path("no/such/folder/p.vnz")));
    // The message may arrive as a box or as a warning; the sum accepts either, but only one.
    EXPECT_EQ(Boxes().size() + warnings.size(), 1u);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace vanzo
