// Networks of multiple relations.
#include "../transform/line_list.h"
#include "support/session_fixture.h"
#include "temporal/multiple_relations.h"
#include "transform/network_command.h"

#include <tuple>

namespace vanzo {
namespace {

// from, to, edge, relation, value
using LineSpec = std::tuple<vint, vint, bool, std::int32_t, double>;

// The tests build small networks, run relation commands on them and read back the lines as text,
// the title in vsebina, the label text in mulnet and the last log line. Titles and logs carry
// running object numbers, so making one more object early in a test shifts the numbers expected
// after it.
class RelationsTest : public SessionTest {
protected:
    // The new network becomes the current one, on which the commands work, so a test sets
    // s.CurrentNetwork itself only to go back to an earlier network.
    net1& Net(vint n, std::initializer_list<LineSpec> specs, const std::string& labels = "") {
        net1& net = Network(n);
        for (auto [a, b, edge, relation, value] : specs)
            AddLine(net, a, b, 1, relation, value, edge);
        net.mulnet = labels;
        return net;
    }
};

// The lines carry relations 5, 1, 2, 1 in that order; the result must be three networks in
// ascending order of relation, numbered 2, 3 and 4 after the source N1.
TEST_F(RelationsTest, ExtractingMakesOneNetworkPerRelationPresent) {
    net1& a =
        Net(3, {{1, 2, false, 5, 1}, {2, 3, true, 1, 2}, {3, 1, false, 2, 3}, {1, 3, false, 1, 4}},
            "*5* \"a rather long relation label\" *1* \"friends\" ");
    const std::int32_t before = s.NetworkCounter;
    ExtractRelations(s, "[1-*]");
    ASSERT_EQ(s.NetworkCounter, before + 3);
    // Following nasl from the source gives the made networks in the order of their making.
    const net1* r1 = a.nasl;
    const net1* r2 = r1->nasl;
    const net1* r5 = r2->nasl;
    EXPECT_EQ(r1->vsebina, "2. Relation :1 [friends] from N1 (3)");
    // Both lines of relation 1 stay together in source order; an edge prints with "-" and an arc
    // with "->".
    EXPECT_EQ(LineTexts(*r1), (Texts{"2-3 v=2.0000 r=1", "1->3 v=4.0000 r=1"}));
    EXPECT_EQ(r1->mulnet, "*1* \"friends\"");
    // A relation without a label keeps the source's whole label text.
    EXPECT_EQ(r2->vsebina, "3. Relation :2 from N1 (3)");
    EXPECT_EQ(r2->mulnet, a.mulnet);
    EXPECT_EQ(LineTexts(*r2), (Texts{"3->1 v=3.0000 r=2"}));
    // Cut to 15 characters in the title, whole in the labels.
    EXPECT_EQ(r5->vsebina, "4. Relation :5 [a rather long r] from N1 (3)");
    EXPECT_EQ(r5->mulnet, "*5* \"a rather long relation label\"");
    // The network made last stays current, and the log names it by its number 4.
    EXPECT_EQ(s.CurrentNetwork, r5);
    EXPECT_EQ(LastLog(), "N 4 MULTEXTR 1 [1-*] (3)");
    // Nothing selected: no network, the log names the source.
    s.CurrentNetwork = &a;
    ExtractRelations(s, "[7]");
    EXPECT_EQ(s.NetworkCounter, before + 3);
    EXPECT_EQ(LastLog(), "N 1 MULTEXTR 1 [7] (3)");
    // Relation numbers far apart cost nothing extra.
    net1& wide = Net(2, {{1, 2, false, 0, 1}, {1, 2, false, 2000000000, 1}});
    ExtractRelations(s, "[0,2000000000]");
    // The source is N5, so relation 0 gives network 6 and relation 2000000000 network 7.
    EXPECT_EQ(s.CurrentNetwork->vsebina, "7. Relation :2000000000 from N5 (2)");
    EXPECT_EQ(wide.nasl->nasl, s.CurrentNetwork);
}

TEST_F(RelationsTest, SelectingKeepsTheRelationsOfTheSelection) {
    net1& a = Net(3, {{1, 2, false, 1, 1}, {2, 3, false, 2, 1}, {1, 3, false, 3, 1}}, "*2* \"x\" ");
    // With true the result is a new network and the source keeps its three lines, checked below.
    SelectRelations(s, "[1,3]", true);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"1->2 v=1.0000 r=1", "1->3 v=1.0000 r=3"}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Relation(s) [1,3] from N1 (3)");
    // The label of relation 2 stays although its line is left out: the label text is taken over
    // whole.
    EXPECT_EQ(s.CurrentNetwork->mulnet, "*2* \"x\" ");
    EXPECT_EQ(LastLog(), "N 2 MULTSELR 1 [1,3] (3)");
    EXPECT_EQ(LineTexts(a).size(), 3u);
    s.CurrentNetwork = &a;
    // With false the source itself is changed. No line has relation 9, so its ring of lines ends
    // as null, and the title keeps number 1.
    SelectRelations(s, "[9]", false);
    EXPECT_EQ(a.l, nullptr);
    EXPECT_EQ(a.vsebina, "1. Relation(s) [9] from N1 (3)");
}

TEST_F(RelationsTest, CanonicalNumbering) {
    const std::string labels = "*7* \"seven\" *3* \"three\" *5* \"five\" *0* \"zero\" ";
    // The relations present are 0, 3 and 7. When zero is legal they become 1, 2 and 3; otherwise 0
    // stays 0 and numbering from 1 starts with the others, giving 0, 1 and 2.
    for (bool zeroLegal : {false, true}) {
        Net(3, {{1, 2, false, 0, 1}, {2, 3, false, 3, 1}, {1, 3, false, 7, 1}}, labels);
        CanonicalRelationNumbering(s, s.CurrentNetwork, true, zeroLegal);
        const net1& made = *s.CurrentNetwork;
        std::vector<std::int32_t> got;
        ForEachLine(made, [&got](const lines& l) { got.push_back(l.nnum); });
        EXPECT_EQ(got, zeroLegal ? (std::vector<std::int32_t>{1, 2, 3})
                                 : (std::vector<std::int32_t>{0, 1, 2}));
        // The label of relation 5, which has no line, is gone.
        EXPECT_EQ(made.mulnet, zeroLegal ? "*3* \"seven\" *2* \"three\" *1* \"zero\" "
                                         : "*2* \"seven\" *1* \"three\" *0* \"zero\" ");
        // The first pass (zeroLegal false) works on N1 and logs a final 1, the second on N3 and
        // logs 0, so the logged flag is the inverse of the argument.
        EXPECT_EQ(LastLog(), IntToString(made.oznaka_tabele) == "2" ? "N 2 CANONREL 1 1 (3)"
                                                                    : "N 4 CANONREL 3 0 (3)");
    }
    EXPECT_EQ(s.CurrentNetwork->vsebina, "4. Canonical Relations Numbering of N3 (3)");
    // Sized by the relations present, not by the largest number.
    Net(2, {{1, 2, false, 2147483000, 1}});
    // The only line has a number above 0, so it becomes relation 1 even where zero is not legal.
    CanonicalRelationNumbering(s, s.CurrentNetwork, false, false);
    EXPECT_EQ(s.CurrentNetwork->l->nnum, 1);
}

TEST_F(RelationsTest, LineValuesAndRelationNumbers) {
    net1& a = Net(3, {{1, 2, false, 9, 2.7}, {2, 3, false, 9, -2.2}, {1, 3, false, 9, 0.4}});
    s.CurrentNetwork->mulnet = "*9* \"old\" ";
    AddLine(s, a, 3, 3, 1, 1, 5.5, true, " l \"loops\"");
    AddLine(s, a, 3, 2, 1, 1, 5.9, false, " l \"later\"");
    // The number is the absolute value with its fraction cut off: 2.7 and -2.2 give 2, 0.4 gives
    // 0, 5.5 and 5.9 give 5. Labels are rebuilt from the line texts, so "*9*" disappears, and
    // relation 5 gets one label although two of its lines have one.
    ASSERT_TRUE(LineValuesToRelationNumbers(s, true, true));
    net1& made = *s.CurrentNetwork;
    std::vector<std::int32_t> got;
    ForEachLine(made, [&got](const lines& l) { got.push_back(l.nnum); });
    EXPECT_EQ(got, (std::vector<std::int32_t>{2, 2, 0, 5, 5}));
    // The line added last comes first.
    EXPECT_EQ(made.mulnet, "*5* \"later\" ");
    EXPECT_EQ(made.vsebina, "2. Relation Numbers (and Labels) obtained from Line Values of N1 (3)");
    EXPECT_EQ(LastLog(), "N 2 LINVALTORELNUML 1 (3)");
    RelationNumbersToLineValues(s, false);
    // The entry l is the line added last: its value 5.9 became relation 5, and turning that back
    // gives 5, so the fraction is lost.
    EXPECT_DOUBLE_EQ(made.l->val, 5);
    EXPECT_EQ(LastLog(), "N 2 RELNUMTOLINVAL 2 (3)");
    // Values of 2^31 and above are refused before anything changes.
    AddLine(made, 1, 2, 1, 1, -2147483648.0, false);
    const std::int32_t before = s.NetworkCounter;
    // The magnitude decides: -2147483648 would fit a 32-bit integer, but its absolute value 2^31
    // is one above the largest.
    EXPECT_FALSE(LineValuesToRelationNumbers(s, true, false));
    EXPECT_EQ(s.NetworkCounter, before);
    EXPECT_EQ(made.l->nnum, 1);
}

TEST_F(RelationsTest, ChangingNumbersLogsTheLabelWithReferences) {
    net1& a = Net(2, {{1, 2, false, 1, 1}, {1, 2, false, 2, 1}, {2, 1, false, 3, 1}}, "*5* \"x\" ");
    // The label holds a literal "&amp;". The log writes its "&" as "&#38;" and the \xC3\xA9 letter
    // as "&#233;", so that reading the log back gives the same label.
    ChangeRelationNumberAndLabel(s, 5, "[1-2]", "R&amp; D \xC3\xA9", true);
    EXPECT_EQ(LastLog(), "N 2 CHRELNUMLAB 1 [1-2] 5 \"R&#38;amp; D &#233;\"");
    const std::string logged = "R&#38;amp; D &#233;";
    s.CurrentNetwork = &a;
    ChangeRelationNumberAndLabel(s, 5, "[1-2]", logged, true);
    EXPECT_EQ(LastLog(), "N 3 CHRELNUMLAB 1 [1-2] 5 \"R&#38;amp; D &#233;\"");
    // Given in logged form, the label is stored decoded. The new item goes in front, and the older
    // item for relation 5 stays behind it.
    EXPECT_EQ(s.CurrentNetwork->mulnet, "*5* \"R&amp; D \xC3\xA9\" *5* \"x\" ");
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "3. Relation numbers [1-2] changed to 5 [R&amp; D \xC3\xA9] in N1 (2)");
    EXPECT_EQ(LineTexts(*s.CurrentNetwork),
              (Texts{"1->2 v=1.0000 r=5", "1->2 v=1.0000 r=5", "2->1 v=1.0000 r=3"}));
    // No line changed: no label item.
    s.CurrentNetwork = &a;
    ChangeRelationNumberAndLabel(s, 6, "[8]", "y", false);
    EXPECT_EQ(a.mulnet, "*5* \"x\" ");
}

TEST_F(RelationsTest, RelationsFromAPartition) {
    Net(3, {{1, 2, false, 9, 1}, {3, 1, false, 9, 1}, {3, 2, true, 9, 1}}, "*9* \"x\" ");
    // Vertices 1 and 2 lie in cluster 4, vertex 3 in cluster 7. Common gives the shared cluster or
    // 0 when the ends differ. The edge written 3, 2 counts as running from 2 to 3, so Initial
    // gives it 4 and Terminal 7.
    Partition({4, 4, 7});
    const std::tuple<RelationCluster, std::vector<std::int32_t>, const char*> cases[] = {
        {RelationCluster::Common, {4, 0, 0}, "N 2 PARTTOMRN 1 1 (3)"},
        {RelationCluster::Initial, {4, 7, 4}, "N 3 PARTTOMRNIN 1 1 (3)"},
        {RelationCluster::Terminal, {4, 4, 7}, "N 4 PARTTOMRNTE 1 1 (3)"},
    };
    // The list starts with the source, the first network made; each case must return to it because
    // the command leaves its result current.
    net1& source = *s.NetworkList;
    for (const auto& [kind, want, log] : cases) {
        s.CurrentNetwork = &source;
        ASSERT_TRUE(PartitionToMultiRelational(s, true, kind));
        std::vector<std::int32_t> got;
        ForEachLine(*s.CurrentNetwork, [&got](const lines& l) { got.push_back(l.nnum); });
        EXPECT_EQ(got, want) << log;
        EXPECT_EQ(LastLog(), log);
        // The old label belonged to relation 9, which no line has any more.
        EXPECT_EQ(s.CurrentNetwork->mulnet, "");
    }
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "4. Multiple relations network obtained from N1 using C1 [Terminal] (3)");
}

TEST_F(RelationsTest, ThreeModeNetwork) {
    net1& a = Net(3, {{1, 2, false, 1, 2}, {3, 2, true, 2, 1}}, "*2* \"advice\" ");
    ASSERT_TRUE(MultiRelationalToThreeMode(s));
    const net1& made = *s.CurrentNetwork;
    // Three vertices, their three copies and two relations make 8. Vertex v has the copy 3 + v,
    // and relation r is vertex 6 + r.
    EXPECT_EQ(made.dimen, 8);
    EXPECT_EQ(made.dimen2, 0);
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 1, 1, 1, 2, 2, 2, 3, 3}));
    // A line becomes a triangle of tail, copy of head and relation: 1->2 of relation 1 gives 1->5,
    // 1->7 and 5->7, each with the value 2. Edges stay edges.
    EXPECT_EQ(LineTexts(made), (Texts{"1->5 v=2.0000 r=1", "1->7 v=2.0000 r=1", "5->7 v=2.0000 r=1",
                                      "2-6 v=1.0000 r=1", "2-8 v=1.0000 r=1", "6-8 v=1.0000 r=1"}));
    EXPECT_EQ(made.vd[8]->id, "advice");
    EXPECT_EQ(made.vd[7]->id, "");
    EXPECT_EQ(made.vd[5]->id, a.vd[2]->id);
    EXPECT_EQ(made.vsebina, "2. 3-Mode Network obtained from Multiple relations network N1 (8)");
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. 3-Mode Partition of N2 (8)");
    EXPECT_EQ(LastLog(), "N 2 MRNTO3MODE 1 (8)");
    // Two-mode source: rows, columns, relations.
    net1& t = Network(3, 1);
    AddLine(t, 1, 3, 1, 2, 1, true);
    ASSERT_TRUE(MultiRelationalToThreeMode(s));
    // Rows and columns are already two modes, so nothing is copied: 3 vertices plus 2 relations.
    // Relation 1 has no line but still gets vertex 4, as the largest relation number sets the
    // size.
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 1, 2, 2, 3, 3}));
    EXPECT_EQ(LineTexts(*s.CurrentNetwork),
              (Texts{"1-3 v=1.0000 r=1", "1-5 v=1.0000 r=1", "3-5 v=1.0000 r=1"}));
    // Relation numbers below 1 and networks without lines are refused.
    Net(2, {{1, 2, false, 0, 1}});
    EXPECT_FALSE(MultiRelationalToThreeMode(s));
    Net(2, {});
    EXPECT_FALSE(MultiRelationalToThreeMode(s));
}

} // namespace
} // namespace vanzo
