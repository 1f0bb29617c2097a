// Hierarchical clustering: the merges of each method on small matrices,
// ties, the general method's coefficients, the dendrogram settings and
// names, and the command's picture, permutation, hierarchy and log line.
#include "analysis/hierarchical_clustering.h"

#include "support/session_fixture.h"

#include <tuple>

namespace vanzo {
namespace {

using Pair = std::tuple<vint, vint, double>;

// Dissimilarities are given as the values of edges in a small network. Some tests fill the
// triangle from it and run the merging directly to check the pairs and heights; others run the
// whole command and check what it leaves in the session, the report, the log and the picture file.
// In a merge step a positive number is a vertex and a negative one, -k, is the cluster made in
// step k.
class HierarchicalClusteringTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<Pair>& pairs) {
        net1& net = Network(n);
        for (const auto& [u, v, d] : pairs)
            AddLine(s, net, u, v, 1, 1, d, true);
        // The labels are set here so that the picture's text is known; a test can replace one
        // before it runs the command.
        for (vint v = 1; v <= n; ++v)
            net.vd[static_cast<std::size_t>(v)]->id = "v" + IntToString(v);
        return net;
    }
    std::vector<MergeStep> Merges(const net1& net, int method, LanceWilliams c = {}) {
        DissimilarityTriangle d;
        // The store must be allocated before it is filled from the network.
        EXPECT_TRUE(d.Allocate(s, net.dimen));
        d.Fill(net);
        // This method is given squared dissimilarities. Starting j at i squares each pair once.
        if (method == MethodWard2)
            for (vint i = 1; i <= net.dimen; ++i)
                for (vint j = i; j <= net.dimen; ++j)
                    d.At(i, j) *= d.At(i, j);
        return ClusterByLanceWilliams(d, method, StartCoefficients(method, c));
    }
    static std::vector<double> Heights(const std::vector<MergeStep>& m) {
        std::vector<double> h;
        for (const MergeStep& step : m)
            h.push_back(step.height);
        return h;
    }
};

// After 1 and 2 merge at 1, they are at distances 4 and 2 from vertex 3, far enough apart for the
// methods to give different second heights.
const std::vector<Pair> Three = {{1, 2, 1}, {1, 3, 4}, {2, 3, 2}};

TEST_F(HierarchicalClusteringTest, HeightsOfEachMethod) {
    struct Case {
        int method;
        // Minimum, maximum and average take 2, 4 and 3 from the distances 4 and 2. Ward2 works
        // with 16, 4 and 1, giving (32 + 8 - 1) / 3 = 13. The general method gives 2.5 + 1.25 -
        // 0.25 = 3.5.
        std::vector<double> heights;
    };
    // Ward: the pair at 1, then (2/3)*4 + (2/3)*2 - (1/3)*1 = 11/3.
    const Case cases[] = {{MethodMinimum, {1, 2}},
                          {MethodMaximum, {1, 4}},
                          {MethodAverage, {1, 3}},
                          {MethodWard, {1, 11.0 / 3}},
                          {MethodWard2, {1, (2.0 * 16 + 2.0 * 4 - 1) / 3}},
                          {MethodGeneral, {1, 0.625 * 4 + 0.625 * 2 - 0.25}}};
    for (const Case& c : cases) {
        const std::vector<MergeStep> m = Merges(Make(3, Three), c.method);
        // Three vertices need two merges; the size is asserted before the steps are read.
        ASSERT_EQ(m.size(), 2u) << c.method;
        EXPECT_EQ(m[0].left, 1) << c.method;
        EXPECT_EQ(m[0].right, 2) << c.method;
        // The pair is larger than vertex 3: it is the left child.
        EXPECT_EQ(m[1].left, -1) << c.method;
        EXPECT_EQ(m[1].right, 3) << c.method;
        const std::vector<double> h = Heights(m);
        // Thirds are not exact in binary, hence the small tolerance.
        for (std::size_t i = 0; i < h.size(); ++i)
            EXPECT_NEAR(h[i], c.heights[i], 1e-12) << c.method << " step " << i + 1;
    }
}

TEST_F(HierarchicalClusteringTest, MissingPairsAreZeroAndTiesGoToTheListOrder) {
    // 2 and 3 have no line: dissimilarity 0, merged first.
    const std::vector<MergeStep> zero = Merges(Make(3, {{1, 2, 5}, {1, 3, 5}}), MethodMinimum);
    EXPECT_EQ(zero[0].left, 2);
    EXPECT_EQ(zero[0].right, 3);
    EXPECT_EQ(zero[0].height, 0);
    // Four vertices, all at 1: 1 and 2 first; the merged cluster moves to
    // the head of the list, so it is met first and takes 3 next.
    std::vector<Pair> all;
    for (vint i = 1; i <= 4; ++i)
        for (vint j = i + 1; j <= 4; ++j)
            all.emplace_back(i, j, 1);
    const std::vector<MergeStep> ties = Merges(Make(4, all), MethodMinimum);
    EXPECT_EQ(std::make_pair(ties[0].left, ties[0].right),
              std::make_pair(std::int64_t{1}, std::int64_t{2}));
    // -1 is the cluster {1, 2} made in the first step; below, -2 is that cluster with 3 added.
    EXPECT_EQ(std::make_pair(ties[1].left, ties[1].right),
              std::make_pair(std::int64_t{-1}, std::int64_t{3}));
    EXPECT_EQ(std::make_pair(ties[2].left, ties[2].right),
              std::make_pair(std::int64_t{-2}, std::int64_t{4}));
}

TEST_F(HierarchicalClusteringTest, GeneralCoefficientsAndTheirWarning) {
    // Coefficients that are all zero are replaced by the defaults 0.625, 0.625, -0.25 and 0.
    const LanceWilliams d = StartCoefficients(MethodGeneral, {});
    EXPECT_EQ(std::make_tuple(d.a1, d.a2, d.b, d.g), std::make_tuple(0.625, 0.625, -0.25, 0.0));
    // The text has two decimals, so 0.625 is shown as 0.62.
    EXPECT_EQ(ClusteringMethodText(MethodGeneral, d), "General 0.62 0.62 -0.25 0.00");
    Make(3, Three);
    ASSERT_TRUE(HierarchicalClustering(s, MethodGeneral, Path("a.eps"), 1, {}));
    EXPECT_TRUE(Messages().empty());
    Make(3, Three);
    // Here a1 + a2 + b is 0.8 and the warning appears, while the defaults above add up to 1 and
    // give none. The command still succeeds.
    ASSERT_TRUE(HierarchicalClustering(s, MethodGeneral, Path("b.eps"), 1, {0.4, 0.4, 0, 0}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Nonmonotonic method!"});
    // For the general method the log line carries the four coefficients after the method number;
    // the other methods leave them out.
    EXPECT_EQ(LastLog(), "H 2 HIERCLEPS 2 1 0.40 0.40 0.00 0.00 1 " + Path("b") + ".eps (3)");
}

TEST_F(HierarchicalClusteringTest, SettingsAndNames) {
    DendrogramSettings d = ReadDendrogramSettings(s, 100, 7.5);
    EXPECT_EQ(std::make_tuple(d.step, d.fontSize, d.start, d.width, d.lineWidth),
              std::make_tuple(8, 7, 95, 445, 1));
    EXPECT_EQ(std::make_pair(d.dmin, d.dmax), std::make_pair(0.0, 7.5));
    // The options are read again at each call, so a change here acts on the next one. Edit9
    // replaces the largest height passed in: 3.5 instead of 7.5.
    s.Options.Edit3 = "5";
    s.Options.Edit9 = "3.5";
    d = ReadDendrogramSettings(s, 10, 7.5);
    EXPECT_EQ(d.step, 8);
    EXPECT_EQ(d.dmax, 3.5);
    // Edit3 is still 5 here and gives font size 7; with Default the same 40 vertices get 12.
    EXPECT_EQ(ReadDendrogramSettings(s, 40, 1).fontSize, 7);
    s.Options.Edit3 = "Default";
    EXPECT_EQ(ReadDendrogramSettings(s, 40, 1).fontSize, 12);
    // Only the ending .eps is cut off; another ending, or a folder name with a space, stays as it
    // is.
    for (auto [name, base] : {std::pair{"tree.eps", "tree"}, std::pair{"tree.html", "tree.html"},
                              std::pair{"/a b/tree", "/a b/tree"}})
        EXPECT_EQ(DendrogramBaseName(name), base) << name;
}

TEST_F(HierarchicalClusteringTest, CommandMakesPictureObjectsAndLogLine) {
    net1& net = Make(3, Three);
    // Parentheses delimit strings in PostScript, so this label must appear in the picture as c{x}.
    net.vd[3]->id = "c(x)";
    ASSERT_TRUE(HierarchicalClustering(s, MethodMinimum, Path("tree.eps"), 1, {}));
    const clu1& perm = *s.CurrentPermutation;
    EXPECT_EQ(perm.vsebina, "1. Hierarchical Clustering Permutation [Minimum] of N1 (3)");
    EXPECT_EQ(std::vector<vint>(perm.p.begin() + 1, perm.p.end()), (std::vector<vint>{1, 2, 3}));
    const hier& tree = *s.CurrentHierarchy;
    EXPECT_EQ(tree.vsebina, "1. Hierarchical Clustering [Minimum] of N1 (3)");
    EXPECT_EQ(tree.dimen, 3);
    // naprej leads to a node's first child and desno to the next one beside it: the root has the
    // pair and then v3, the pair has v1 and then v2.
    const vozel* root = tree.k;
    EXPECT_EQ(root->ime, "Root [2.00]");
    const vozel* pair = root->naprej;
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->ime, "100001 [1.00]");
    EXPECT_EQ(pair->id, 100001);
    ASSERT_NE(pair->desno, nullptr);
    // The hierarchy names the leaf by its number, although the label of vertex 3 was changed to
    // c(x).
    EXPECT_EQ(pair->desno->ime, "v3");
    EXPECT_EQ(pair->naprej->ime, "v1");
    EXPECT_EQ(pair->naprej->desno->ime, "v2");
    EXPECT_EQ(root->num, 3);
    EXPECT_EQ(LastLog(), "H 1 HIERCLEPS 1 2 1 " + Path("tree") + ".eps (3)");
    // The working line became the finished one.
    std::vector<std::string> creating;
    for (const std::string& line : ReportLines())
        if (line.starts_with(" Creating "))
            creating.push_back(line.substr(0, 45));
    EXPECT_EQ(creating, std::vector<std::string>{" Creating tree.eps....finished. Time needed: "});

    // Heights 0 to 2 cover x from 95 to 445, which is 175 for each unit. The pair's line is
    // halfway between its leaves, (386 + 203) / 2 cut to 294, and the root's is at (294 + 20) / 2
    // = 157.
    const std::string eps = ReadBytes(Path("tree.eps"));
    // n = 3: step 183, font 15, leaves at 386, 203, 20; labels 5 lower.
    for (const char* piece :
         {"%!PS-Adobe-3.0 EPSF-3.0\r\n", "%%BoundingBox: 0 0 465 629\r\n", "% height = 579\r\n",
          "% dmax = 2.00\r\n", "(Vanzo - Minimum [0.00,2.00]) show\r\n",
          "    0 381 moveto  ( v1        ) show ", "    0 15 moveto  ( c{x}      ) show ",
          // The pair at x = 95 + 1 * 175; the root at 445.
          "95 203 moveto 270 203 lineto 270 386 lineto 95 386 lineto stroke",
          "95 20 moveto 445 20 lineto 445 294 lineto 270 294 lineto stroke",
          "445 157 moveto 445 157 lineto stroke ", " showpage\r\n"})
        EXPECT_NE(eps.find(piece), std::string::npos) << piece;
}

TEST_F(HierarchicalClusteringTest, RefusalsLeaveNothingBehind) {
    Make(3, Three);
    // A folder that does not exist: the picture cannot be written.
    EXPECT_FALSE(HierarchicalClustering(s, MethodWard, Path("none/tree.eps"), 1, {}));
    // A picture that cannot be written must stop the command before any object reaches the
    // session.
    EXPECT_EQ(s.PermutationList, nullptr);
    EXPECT_EQ(s.HierarchyList, nullptr);
    // The log may hold other lines, so only a line of this command is ruled out; LastLog is asked
    // for only when there is one.
    EXPECT_TRUE(LogLines().empty() || LastLog().find("HIERCLEPS") == std::string::npos);
    EXPECT_NE(Messages().back().find("It is not possible to write to file "), std::string::npos);
    // The n(n+1)/2 store is checked before it is made.
    s.MemoryBudget = 16;
    // Three vertices need 3 * 4 / 2 = 6 values, too many for a budget of 16. The path itself is
    // writable this time, so the refusal comes from the memory check.
    EXPECT_FALSE(HierarchicalClustering(s, MethodWard, Path("tree.eps"), 1, {}));
    EXPECT_EQ(Messages().back(), "Not enough memory for the dissimilarities of 3 vertices.");
    EXPECT_EQ(s.HierarchyList, nullptr);
}

} // namespace
} // namespace vanzo
