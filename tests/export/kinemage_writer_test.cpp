/*
 * Checks the kinemage text that ExportKinemage writes for small networks, mostly line by line.
 * Each test builds its networks, vectors or partitions in the session, fills a KinemageArguments
 * and calls Export, which writes into the test's folder and reads the file back. Starting then
 * picks out the lines with one beginning where the whole file would say too much. The network made
 * last is the current one, so a test that wants another sets it before Export.
 */
#include "export/kinemage_writer.h"

#include "export/palette.h"

#include "scene_fixture.h"

#include <algorithm>

namespace vanzo {
namespace {

// Session and form come from the base class, so what a test changes there still holds for its
// later exports.
class KinemageTest : public SceneTest {
protected:
    // Takes the arguments by value: a test can change one field of its own copy and export again.
    // The name goes in without an extension, and the file is read back with the .kin that the
    // writer adds.
    std::vector<std::string> Export(KinemageArguments a, const std::string& name = "k") {
        a.fileName = Path(name);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that gives a result.
        EXPECT_TRUE(ExportKinemage(form.View(), options, a));
        return CrLfLines(Path(name + ".kin"));
    }
    // Keeps the order of the file, so a comparison checks the order of the lists too. The text
    // must stand at the very start of a line: "{" finds the points but not the keyword lines,
    // whose braces come later.
    static std::vector<std::string> Starting(const std::vector<std::string>& lines,
                                             const std::string& start) {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind(start, 0) == 0)
                out.push_back(l);
        return out;
    }
    SceneExportOptions options;
};

// The whole file of one kinemage without partition: the text block, the
// header, point lists by the " ic " colour (a change starts a new list
// with 0), an empty vertex in no list, the default arrow and vector lists.
TEST_F(KinemageTest, CurrentNetworkLayout) {
    // The writer multiplies by 10 and turns y over: {0.5, 0.25, 0.5} comes out as 5, (1 - 0.25) *
    // 10 = 7.5, 5.
    net1& net = Labelled({{0.5, 0.25, 0.5}, {0, 1, 0}, {1, 0, 1}, {0.2, 0.2, 0.2}});
    net.vd[1]->id = "it's";
    Describe(net, 2, "x ic Red ");
    // Stands between two red vertices without breaking their list, so v2 and v4 share one. Its
    // lines are still drawn: the point 10, 10, 10 is an end of two arcs.
    Describe(net, 3, "empty");
    Describe(net, 4, "x ic Red ");
    Arc(net, 1, 2);
    // The colour carries over to the arc 3->4, which has no description and stays in the Green
    // list. The edge keeps the default blue of its own vector list.
    Arc(net, 2, 3, " c Green");
    Arc(net, 3, 4);
    Edge(net, 4, 1);
    KinemageArguments a;
    const std::vector<std::string> lines = Export(a);
    ExpectLines(lines, {
                           "@text",
                           Path("k.kin"),
                           "First network: 1. Net (4)",
                           std::string("Scene obtained using Vanzo ") + VANZO_VERSION,
                           std::string(SceneWebAddress()),
                           "@kinemage 1",
                           "@caption",
                           "Current network: 1. Net (4)",
                           "@whitebackground",
                           "@fontsizeword 18",
                           "@zoom 1.00",
                           "@thinline",
                           "@zclipoff",
                           "@group {Complete} dominant animate movieview = 1",
                           "@spherelist {0} color=cyan radius= 0.20",
                           "{it&#39;s}    5.0000    7.5000    5.0000",
                           "@spherelist {0} color=red radius= 0.20",
                           "{v2}    0.0000    0.0000    0.0000",
                           "{v4}    2.0000    8.0000    2.0000",
                           "@arrowlist {} color=  yellow radius= 0.200",
                           "P 5.0000, 7.5000, 5.0000",
                           "0.0000, 0.0000, 0.0000",
                           "@arrowlist {Green}  color= green radius= 0.200",
                           "P 0.0000, 0.0000, 0.0000",
                           "10.0000, 10.0000, 10.0000",
                           "P 10.0000, 10.0000, 10.0000",
                           "2.0000, 8.0000, 2.0000",
                           "@vectorlist {}  color=  blue",
                           "P 5.0000, 7.5000, 5.0000",
                           "2.0000, 8.0000, 2.0000",
                           "",
                       });
    EXPECT_EQ(LastLog(), "E 1 MAGE 0 0 0 \"" + Path("k") + "\" 1 1.000 1 0");
}

// A title with line ends stays on its line in the text and caption blocks:
// it can start no keyword line of its own.
TEST_F(KinemageTest, TitleWithLineEndsStaysOnOneLine) {
    net1& net = Labelled({{0.5, 0.5, 0.5}});
    // Has a lone line feed and a pair of carriage return and line feed. Each character gets its
    // own reference, so the pair becomes &#13;&#10;.
    net.vsebina = "1. t\n@kinemage 2\r\n@group {injected} (1)";
    const std::vector<std::string> lines = Export(KinemageArguments{});
    EXPECT_EQ(Starting(lines, "@kinemage"), (std::vector<std::string>{"@kinemage 1"}));
    EXPECT_TRUE(Starting(lines, "@group {injected}").empty());
    const std::string title = "1. t&#10;@kinemage 2&#13;&#10;@group {injected} (1)";
    EXPECT_EQ(Starting(lines, "First network: "),
              (std::vector<std::string>{"First network: " + title}));
    EXPECT_EQ(Starting(lines, "Current network: "),
              (std::vector<std::string>{"Current network: " + title}));
}

// Kind 2 writes no radius; vector sizes start a new list at each change;
// numbers as labels; an arrow size that is no number gives 0.000.
TEST_F(KinemageTest, LabelListsVectorsAndNumbers) {
    net1& net = Labelled({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    Arc(net, 1, 2);
    // Value 4 gives radius 2.00 and both zeros give 0.00, so vertices 2 and 3 share a list: three
    // points in two lists.
    Vector({4, 0, 0});
    options.arrowSize = "x";
    KinemageArguments a;
    a.kind = KinemageKind::Labels;
    a.labelMode = 2;
    EXPECT_EQ(Starting(Export(a), "@"),
              (std::vector<std::string>{"@text", "@kinemage 1", "@caption", "@whitebackground",
                                        "@fontsizeword 18", "@zoom 1.00", "@thinline", "@zclipoff",
                                        "@group {Complete} dominant animate movieview = 1",
                                        "@labellist {0} color=cyan",
                                        "@arrowlist {} color=  yellow radius= 0.000"}));
    // The other arguments stay, so labelMode 2 still gives numbers as labels. The export replaces
    // k.kin, so the lines read next are all of this kind.
    a.kind = KinemageKind::Balls;
    a.useVector = true;
    const std::vector<std::string> lines = Export(a);
    EXPECT_EQ(Starting(lines, "@balllist"),
              (std::vector<std::string>{"@balllist {0} color=cyan radius= 2.00",
                                        "@balllist {0} color=cyan radius= 0.00"}));
    EXPECT_EQ(Starting(lines, "{"),
              (std::vector<std::string>{"{1}    0.0000   10.0000    0.0000",
                                        "{2}    0.0000   10.0000    0.0000",
                                        "{3}    0.0000   10.0000    0.0000"}));
    EXPECT_EQ(LastLog(), "E 1 MAGE 0 1 0 \"" + Path("k") + "\" 3 1.000 1 0");
}

// Class groups: a window of |n| clusters ending at each group number, in
// increasing order for positive n and decreasing otherwise; points and
// lines inside the window only (none for n = 0).
TEST_F(KinemageTest, ClassGroups) {
    net1& net = Labelled({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    Edge(net, 1, 2);
    Edge(net, 2, 3);
    clu1& p = Partition({1, 2, 3});
    struct Case {
        int n;
        std::vector<std::string> groups;
    };
    // The highest group number is the highest cluster plus |n| less 1: 3 + 2 - 1 = 4 for n = 2,
    // where group 4 has only cluster 3 to show, and 3 + 0 - 1 = 2 for n = 0.
    const Case cases[] = {{1, {"1", "2", "3"}},
                          {2, {"1", "2", "3", "4"}},
                          {-2, {"4", "3", "2", "1"}},
                          {0, {"2", "1"}}};
    for (const Case& c : cases) {
        KinemageArguments a;
        a.usePartition = true;
        a.classPartition = a.colorPartition = &p;
        a.neighbourClusters = c.n;
        const std::vector<std::string> lines = Export(a);
        std::vector<std::string> groups;
        // The prefix has 14 characters, so the group number starts at index 14 and runs to the
        // closing brace.
        for (const std::string& l : Starting(lines, "@group {class="))
            groups.push_back(l.substr(14, l.find('}') - 14));
        EXPECT_EQ(groups, c.groups) << c.n;
        if (c.n == 0) {
            // With n = 0 the groups run down to 1, so class 1 is the last one. The closing empty
            // line right after it shows that the group has no points or lines.
            EXPECT_EQ(*(std::find(lines.begin(), lines.end(),
                                  "@group {class=1} dominant animate movieview = 1") +
                        1),
                      "");
        }
        if (c.n != 2)
            continue;
        // Group 2 holds clusters 1 and 2 and the edge between them.
        const auto at = std::find(lines.begin(), lines.end(),
                                  "@group {class=2} dominant animate movieview = 1");
        ASSERT_NE(at, lines.end());
        const std::string c1(ClusterColor(1, s.PartitionColors).m);
        const std::string c2(ClusterColor(2, s.PartitionColors).m);
        // Seven lines, since at + 8 is not included: two lists of one point each, then a vector
        // list with the two ends of the edge. The edge 2-3 is left out because cluster 3 is
        // outside the window, so group 3 has to begin at at + 8.
        ExpectLines(std::vector<std::string>(at + 1, at + 8),
                    {"@spherelist {1} color=" + c1 + " radius= 0.20",
                     "{v1}    0.0000   10.0000    0.0000",
                     "@spherelist {2} color=" + c2 + " radius= 0.20",
                     "{v2}    0.0000   10.0000    0.0000", "@vectorlist {}  color=  blue",
                     "P 0.0000, 10.0000, 0.0000", "0.0000, 10.0000, 0.0000"});
        EXPECT_EQ(*(at + 8), "@group {class=3} dominant animate movieview = 1");
    }
}

// Mode 2: the group of all lines, then one group per relation that has
// lines, each with all the vertices; labels of relations in the group name.
TEST_F(KinemageTest, RelationGroups) {
    net1& net = Labelled({{0, 0, 0}, {1, 1, 1}});
    // Names relation 3 before relation 1, while the groups come out by increasing number. The
    // braces in a label would end the group name early, so they are written as references.
    net.mulnet = "*3* \"work\" *1* \"friends {a}\" ";
    Arc(net, 1, 2, {}, 1);
    Edge(net, 1, 2, {}, 3);
    net.vd[1]->id = "a b";
    Partition({0, 0});
    // Together with the second partition this puts the cluster of each vertex before its label,
    // here (0)_.
    form.PartitionClasses1.Checked = true;
    s.SecondPartition = s.CurrentPartition;
    KinemageArguments a;
    a.scope = KinemageScope::Relations;
    const std::vector<std::string> lines = Export(a);
    // Skips the text block of 5 lines and the header of 8.
    ExpectLines(std::vector<std::string>(lines.begin() + 13, lines.end()),
                {"@group {Complete} dominant animate movieview = 1",
                 "@spherelist {0} color=cyan radius= 0.20",
                 "{(0)_a b}    0.0000   10.0000    0.0000",
                 "{(0)_v2}   10.0000    0.0000   10.0000",
                 "@arrowlist {} color=  yellow radius= 0.200",
                 "P 0.0000, 10.0000, 0.0000",
                 "10.0000, 0.0000, 10.0000",
                 "@vectorlist {} color=  blue",
                 "P 0.0000, 10.0000, 0.0000",
                 "10.0000, 0.0000, 10.0000",
                 "@group {1 friends &#123;a&#125;} dominant animate movieview = 1",
                 "@spherelist {0} color=cyan radius= 0.20",
                 "{(0)_a b}    0.0000   10.0000    0.0000",
                 "{(0)_v2}   10.0000    0.0000   10.0000",
                 "@arrowlist {} color=  yellow radius= 0.200",
                 "P 0.0000, 10.0000, 0.0000",
                 "10.0000, 0.0000, 10.0000",
                 "@group {3 work} dominant animate movieview = 1",
                 "@spherelist {0} color=cyan radius= 0.20",
                 "{(0)_a b}    0.0000   10.0000    0.0000",
                 "{(0)_v2}   10.0000    0.0000   10.0000",
                 "@vectorlist {} color=  blue",
                 "P 0.0000, 10.0000, 0.0000",
                 "10.0000, 0.0000, 10.0000",
                 ""});
    // Without arcs drawn, the relation of arcs only has no group.
    a.drawArcs = false;
    // Relation 3 keeps its number in the group name although relation 1 before it has dropped out.
    const std::vector<std::string> edgesOnly = Export(a, "edges");
    EXPECT_EQ(Starting(edgesOnly, "@group"),
              (std::vector<std::string>{"@group {Complete} dominant animate movieview = 1",
                                        "@group {3 work} dominant animate movieview = 1"}));
    EXPECT_TRUE(Starting(edgesOnly, "@arrowlist").empty());
    a.drawArcs = true;
    // Without lines: the header and the closing empty line.
    Labelled({{0, 0, 0}});
    // A vertex without lines is not enough for a group: not even {Complete} is written.
    const std::vector<std::string> bare = Export(a, "bare");
    EXPECT_EQ(bare.size(), 5U + 8U + 1U);
    EXPECT_EQ(bare.back(), "");
}

// Mode 1: one kinemage per network while the next one exists.
TEST_F(KinemageTest, SeriesOfNetworks) {
    Labelled({{0, 0, 0}});
    Labelled({{0.5, 0.5, 0.5}, {1, 1, 1}});
    // Back to the head of the list, because the series starts at the current network and does not
    // go back to earlier ones.
    s.CurrentNetwork = s.NetworkList;
    KinemageArguments a;
    a.scope = KinemageScope::Series;
    std::vector<std::string> lines = Export(a);
    EXPECT_EQ(Starting(lines, "@kinemage"),
              (std::vector<std::string>{"@kinemage 1", "@kinemage 2"}));
    EXPECT_EQ(s.CurrentNetwork, s.NetworkList->nasl);
    EXPECT_EQ(LastLog(), "E 2 MAGE 0 0 0 \"" + Path("k") + "\" 1 1.000 1 1");
    // The first export left the last network current, so this one finds no next network. The
    // kinemage is numbered 1 again: the count belongs to the file, not to the network.
    lines = Export(a);
    EXPECT_EQ(Starting(lines, "@kinemage"), std::vector<std::string>{"@kinemage 1"});
}

} // namespace
} // namespace vanzo
