/*
 * Writes hierarchies to files and project sections, reads them back and compares the trees, titles
 * and log lines, and also edits and disposes of hierarchies. A tree built by hand is flattened to
 * text by the same walk as the tree read from the file, so equal text means equal fields, nesting
 * and member order. Reads add to the session's list and change its current hierarchy, and failed
 * reads must leave list, current pointer and counter as they were.
 */
#include "core/files/object_file_input.h"
#include "core/files/object_file_output.h"
#include "core/model/hierarchy_nodes.h"
#include "objects/hierarchy_edits.h"
#include "objects/hierarchy_file.h"
#include "objects/hierarchy_object.h"
#include "objects/hierarchy_walk.h"

#include "object_test_support.h"

namespace vanzo {
namespace {

using HierarchyFileTest = ObjectFileTest;

// The tree as text: per node its depth, fields and members, in file order.
std::string Shape(const hier& h) {
    // Fields are added when the walk enters a node, members and the closing semicolon when it
    // leaves. Members thus follow the node's children, as they do in the file, and the semicolons
    // keep different nestings from giving the same text.
    std::string out;
    WalkHierarchy(
        h.k, 1,
        [&](vozel* n, std::int64_t d) {
            out += std::to_string(d) + "[" + n->ime + "|" + n->imepov + "|" +
                   std::to_string(n->tip) + "|" + std::to_string(n->nivo) + "|" +
                   std::to_string(n->num) + "]";
        },
        [&](vozel* n, std::int64_t) {
            ForEachRingMember(n->cluster, [&](vint v) { out += " " + std::to_string(v); });
            out += ";";
        });
    return out;
}

void Members(vozel* node, std::initializer_list<vint> members) {
    for (vint v : members)
        AppendToRing(node->cluster, v);
}

// Covers three node types, a negative and a fractional level, an apostrophe, non-ASCII letters and
// members out of numeric order. A round trip that lost one of these would change the shape.
hier* SampleHierarchy(Session& s) {
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier* h = s.CurrentHierarchy;
    vozel* root = h->k;
    root->num = 5;
    vozel* a = AddChildNode(root, "a'b", "second \xC3\xA9", 2, 1.25, NodeClose, 2);
    vozel* b = AddChildNode(a, "Caf\xC3\xA9", "", 3, -1.5, NodeCut, 3);
    vozel* c = AddChildNode(root, "c", "x", 4, 2, NodeBorder, 2);
    // A count covers the node and all below it: b has 2, a adds its own 1 to make 3, and the root
    // has 3 + 1 + 1 = 5. They must agree with the members set below, as the file stores them.
    a->num = 3;
    b->num = 2;
    c->num = 1;
    Members(b, {4, 2});
    Members(a, {1});
    Members(c, {5});
    Members(root, {3});
    h->dimen = 5;
    h->vsebina = "1. sample (5)";
    return h;
}

TEST_F(HierarchyFileTest, WritesTheFileLayoutAndReadsTheSameTreeInEveryEncoding) {
    hier* h = SampleHierarchy(s);
    const std::string shape = Shape(*h);
    ASSERT_TRUE(WriteHierarchyFile(s, *h, Path("h")));
    // A node at depth d is indented by 2d - 1 spaces, its members by two more, and they come after
    // its child nodes. Node names use character references for the apostrophe (39) and é (233),
    // while the second text is written as the single byte E9.
    EXPECT_EQ(Bytes(Path("h.hie")), " +\"Root\" 0 0.000 5 \"\"\r\n"
                                    "   +\"a&#39;b\" 1 1.250 3 \"second \xE9\"\r\n"
                                    "     +\"Caf&#233;\" 2 -1.500 2 \"\"\r\n"
                                    "       *         4\r\n"
                                    "       *         2\r\n"
                                    "     *         1\r\n"
                                    "   +\"c\" 3 2.000 1 \"x\"\r\n"
                                    "     *         5\r\n"
                                    "   *         3\r\n");
    EXPECT_EQ(log.back(), "H 1 WH \"" + Path("h.hie") + "\" (5)");
    for (int encoding = 0; encoding < 3; ++encoding) {
        SCOPED_TRACE(encoding);
        s.Options.SaveUnicode = encoding > 0;
        s.Options.withBom = encoding == 2;
        ASSERT_TRUE(WriteHierarchyFile(s, *h, Path("h")));
        ASSERT_TRUE(ReadHierarchyFile(s, s.HierarchyList, Path("h"), s.CurrentHierarchy));
        const hier& read = *s.CurrentHierarchy;
        EXPECT_EQ(Shape(read), shape);
        EXPECT_EQ(read.dimen, 5);
        // Every pass adds another hierarchy, so the expected number is taken from the object read.
        EXPECT_EQ(read.vsebina, std::to_string(read.oznaka_tabele) + ". " + Path("h") + " (5)");
        EXPECT_EQ(log.back(),
                  "H " + std::to_string(read.oznaka_tabele) + " RDH \"" + Path("h") + "\" (5)");
    }
}

TEST_F(HierarchyFileTest, CountersAreRebuiltWhenTheRootCountsZero) {
    // The root indented deeper than its depth still is depth 1.
    ASSERT_TRUE(ReadHierarchyFile(s, s.HierarchyList,
                                  Put("c.hie", "% made by hand\n"
                                               "     +\"Root\" 0 0.000 0 \"\"\n"
                                               "   +\"a\" 0 1.000 0 \"\"\n"
                                               "     +\"b\" 0 1.000 0 \"\"\n"
                                               "       *  7\n"
                                               "       *  2\n"
                                               "     *  1\n"
                                               "   *  3\n"),
                                  s.CurrentHierarchy));
    EXPECT_EQ(Shape(*s.CurrentHierarchy),
              "1[Root||0|0.000000|4]2[a||0|1.000000|3]3[b||0|1.000000|2] 7 2; 1; 3;");
    EXPECT_EQ(s.CurrentHierarchy->dimen, 7);
    // A comment in the file is passed on to the report without its percent sign.
    EXPECT_EQ(ReportLines(), std::vector<std::string>{"   made by hand"});

    // Only comments: the root alone.
    ASSERT_TRUE(
        ReadHierarchyFile(s, s.HierarchyList, Put("e.hie", "% nothing\n"), s.CurrentHierarchy));
    EXPECT_EQ(Shape(*s.CurrentHierarchy), "1[Root||0|0.000000|0];");
    EXPECT_EQ(s.CurrentHierarchy->dimen, 0);
}

TEST_F(HierarchyFileTest, ALineWithoutANodeToHangFromFailsTheReadCleanly) {
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier* kept = s.CurrentHierarchy;
    const std::int32_t counter = s.HierarchyCounter;
    // The first text has a member before any node. In the second, a member is indented for a node
    // at depth 3 while there is just the root. The third has a second node at the root's own
    // indent.
    for (const std::string text : {"   *  1\n", " +\"Root\" 0 0 1 \"\"\n       *  1\n",
                                   " +\"Root\" 0 0 1 \"\"\n +\"second root\" 0 0 1 \"\"\n"}) {
        SCOPED_TRACE(text);
        warnings.clear();
        EXPECT_FALSE(
            ReadHierarchyFile(s, s.HierarchyList, Put("bad.hie", text), s.CurrentHierarchy));
        EXPECT_EQ(warnings, std::vector<std::string>{"Error reading file!"});
        EXPECT_EQ(s.HierarchyList, kept);
        EXPECT_EQ(kept->nasl, nullptr);
        EXPECT_EQ(s.CurrentHierarchy, kept);
        EXPECT_EQ(s.HierarchyCounter, counter);
    }
}

TEST_F(HierarchyFileTest, ProjectSectionLeavesTheEndingLineCurrent) {
    hier* h = SampleHierarchy(s);
    {
        ObjectFileOutput out;
        ASSERT_TRUE(out.Open(Path("p.vnz"), true, false));
        s.OutputFile = &out;
        WriteHierarchySection(s, *h, Path("p.vnz"));
        s.OutputFile = nullptr;
        out.WriteOutputLine("*Vector v");
        ASSERT_TRUE(out.Close());
    }
    // Member lines also carry an asterisk, but behind an indent. "*Vector v" starts in the first
    // column, so it ends the section and must stay in LineBuffer for the caller.
    ObjectFileInput in;
    ASSERT_TRUE(in.Open(Path("p.vnz")));
    in.ReadLine();
    EXPECT_EQ(in.LineBuffer, "*Hierarchy sample");
    ASSERT_TRUE(ReadHierarchySection(s, s.HierarchyList, "sample", s.CurrentHierarchy, in));
    EXPECT_EQ(in.LineBuffer, "*Vector v");
    EXPECT_EQ(Shape(*s.CurrentHierarchy), Shape(*h));
}

TEST_F(HierarchyFileTest, NodeEditsLogTheNodeByName) {
    hier* h = SampleHierarchy(s);
    // The name is given in its written form with the character reference, yet finds the node
    // stored as a'b.
    ASSERT_TRUE(ChangeNodeType(s, *h, "a&#39;b", NodeCut));
    EXPECT_EQ(h->k->naprej->tip, NodeCut);
    EXPECT_EQ(log.back(), "H 1 CHTYPE [a&#39;b,2] (5)");
    ASSERT_TRUE(ChangeNodeName(s, *h, "c", "Z\xC3\xBCrich"));
    // The new name is stored as given, and the log shows ü as reference 252.
    EXPECT_EQ(h->k->naprej->desno->ime, "Z\xC3\xBCrich");
    EXPECT_EQ(log.back(), "H 1 CHNAME [c,Z&#252;rich] (5)");
    log.clear();
    // An unknown name changes nothing and must not leave a log line either.
    EXPECT_FALSE(ChangeNodeType(s, *h, "nobody", NodeCut));
    EXPECT_TRUE(log.empty());

    // Without a queued answer the question is still shown, but the hierarchy stays.
    EXPECT_FALSE(DisposeHierarchyAsk(s, s.HierarchyList, s.CurrentHierarchy));
    EXPECT_EQ(Boxes().back(), "Dispose hierarchy 1. sample (5) ?");
    dialogs.AddAnswer("yes");
    EXPECT_TRUE(DisposeHierarchyAsk(s, s.HierarchyList, s.CurrentHierarchy));
    EXPECT_EQ(log.back(), "H 1 DH  (5)");
    EXPECT_EQ(s.HierarchyList, nullptr);
    // The counter holds the next number and does not go back when the list becomes empty.
    EXPECT_EQ(s.HierarchyCounter, 2);
}

// A million siblings under the root, and a chain as deep as its file stays
// small, are written, read back and disposed without deep recursion.
TEST_F(HierarchyFileTest, WideAndDeepTreesGoThroughTheirFiles) {
    constexpr vint wide = 1000000;
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier* flat = s.CurrentHierarchy;
    // Null for the first node, which has no earlier sibling to hand in; after that, each call gets
    // the node made before it.
    vozel* last = nullptr;
    for (vint v = 1; v <= wide; ++v) {
        last = AddChildNode(flat->k, "v" + std::to_string(v), "", v + 1, 1, NodePlain, 2, last);
        AppendToRing(last->cluster, v);
    }
    flat->k->num = wide;
    flat->dimen = wide;
    ASSERT_TRUE(WriteHierarchyFile(s, *flat, Path("wide")));
    ASSERT_TRUE(ReadHierarchyFile(s, s.HierarchyList, Path("wide"), s.CurrentHierarchy));
    hier* back = s.CurrentHierarchy;
    EXPECT_EQ(back->dimen, wide);
    vint count = 0;
    for (vozel* n = back->k->naprej; n != nullptr; n = n->desno)
        ++count;
    EXPECT_EQ(count, wide);
    DisposeHierarchy(s, s.HierarchyList, back, true, false);
    DisposeHierarchy(s, s.HierarchyList, flat, false, false);

    // Each level indents its two lines by two more spaces, so the file grows with the square of
    // the depth: 2000 levels take about 8 MB, and a million would take terabytes.
    constexpr vint deep = 2000;
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier* chain = s.CurrentHierarchy;
    vozel* node = chain->k;
    for (vint d = 1; d <= deep; ++d) {
        node = AddChildNode(node, std::to_string(d), "", d + 1, d, NodePlain, d + 1);
        // Node d counts itself and all nodes below it: 2000 for the first, 1 for the last.
        node->num = deep - d + 1;
        AppendToRing(node->cluster, d);
    }
    chain->k->num = deep;
    chain->dimen = deep;
    ASSERT_TRUE(WriteHierarchyFile(s, *chain, Path("deep")));
    ASSERT_TRUE(ReadHierarchyFile(s, s.HierarchyList, Path("deep"), s.CurrentHierarchy));
    // EXPECT_TRUE on the comparison keeps a failure from printing both very long strings, which
    // EXPECT_EQ would do.
    EXPECT_TRUE(Shape(*s.CurrentHierarchy) == Shape(*chain));
    EXPECT_TRUE(warnings.empty());
}

} // namespace
} // namespace vanzo
