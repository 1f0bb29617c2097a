/*
 * Runs the eigenvector, Pivot MDS and VOS Mapping layouts on small paths, rings and unconnected
 * networks whose right picture is known beforehand. A layout is started by a menu item with queued
 * dialog answers or by its command function, and is judged by the vertex places, the logged line,
 * the Report and the messages. Refusals return false from the commands and must log nothing. The
 * places are checked by order, distance or range and not by exact coordinates, because the
 * direction of an axis is not fixed.
 */
#include "layout/eigenvector_layout.h"
#include "layout/pivot_mds.h"
#include "layout/vos_mapping.h"

#include "layout_fixture.h"

#include <gtest/gtest.h>

namespace vanzo {

namespace {

class LinearLayoutTest : public LayoutTest {
protected:
    // Accepts rising or falling values, since an eigenvector times -1 is as good a solution. The
    // comparison is strict, so two neighbours at the same place fail both ways. Only vertices 1 to
    // n are read, which lets a test check one component whose vertices come first.
    bool Monotone(double datav::*axis, vint n) const {
        bool up = true, down = true;
        for (vint v = 1; v < n; ++v) {
            up = up && V(v).*axis < V(v + 1).*axis;
            down = down && V(v).*axis > V(v + 1).*axis;
        }
        return up || down;
    }
};

TEST_F(LinearLayoutTest, EigenvectorsOfAPathRunAlongIt) {
    Chain(7);
    // The first answer picks the eigenvectors; the yes brings the normalisation, which is logged
    // as a line of its own after the layout. A pair is logged with 0 in front, in the place of the
    // first of three numbers.
    dialogs.AddAnswers({"1 2", "yes"});
    form.L.N1231.OnClick();
    EXPECT_EQ(form.L.N1231.Caption, "1 2");
    // The Fiedler vector of a path is monotone along it.
    EXPECT_TRUE(Monotone(&datav::x, 7));
    EXPECT_EQ(LogLines().at(0), "E 1 EIGEN 0 1 2 n 0");
    EXPECT_EQ(LogLines().at(1), "E 1 NORMLAYOUT1");
    EXPECT_TRUE(InUnitSquare());
    // Eigenvalue 1 of 2I - L on a path of 7: 2 cos(pi/7).
    double reported = 0;
    // The number starts at column 19, after the 15 characters of the label and four blanks. If no
    // line matches, reported stays 0 and the comparison with about 1.802 fails.
    for (const std::string& l : ReportLines())
        if (l.rfind("  1. Eigenvalue", 0) == 0)
            reported = std::stod(l.substr(19));
    EXPECT_NEAR(reported, 2 * std::cos(3.141592653589793 / 7), 1e-6);
}

TEST_F(LinearLayoutTest, EigenvectorRefusalsChangeNothingAndLogNothing) {
    Chain(5);
    // Gives the vertices distinct places first, so that the exact comparison after each refusal
    // would show any move.
    for (vint v = 1; v <= 5; ++v)
        V(v).x = 0.1 * v;
    const auto before = Places();
    struct Case {
        vint e1, e2, e3;
        char mode;
        const char* report;
    } cases[] = {
        // A simple eigenvalue asked three times.
        {1, 1, 1, 'n', "Not enough eigenvectors for specified (multiple?) eigenvalue"},
        {0, 2, 7, 'n', "Selected eigenvalue does not exist!"},
    };
    // A path has only simple eigenvalues, so number 1 has one eigenvector and cannot fill three
    // axes. Number 7 is beyond the five eigenvalues of five vertices.
    for (const Case& c : cases) {
        EXPECT_FALSE(EigenvectorLayoutCommand(form, c.e1, c.e2, c.e3, c.mode, 0));
        EXPECT_TRUE(Reported(c.report)) << c.report;
        EXPECT_EQ(Places(), before);
    }
    // One line of value 0 is enough to refuse mode d. The check on the empty log below covers this
    // refusal and the two before it.
    s.CurrentNetwork->l->val = 0;
    EXPECT_FALSE(EigenvectorLayoutCommand(form, 0, 1, 2, 'd', 0));
    EXPECT_TRUE(Reported("Value of line 0 exists - cannot use dissimilarities!"));
    EXPECT_TRUE(LogLines().empty());
    // Only one of the two words is a number, which is too few for a layout.
    dialogs.AddAnswer("1 x");
    form.L.N1231.OnClick();
    EXPECT_EQ(Messages().back(), "You must select 2 or 3 eigenvectors!");
}

TEST_F(LinearLayoutTest, EigenvaluesOfAMultipleValueMoveUp) {
    // Paths of 3 and of 4 vertices: Delta's eigenvalue is double, so number
    // 1 moves up to 2 (and number 2 to 3) in the log line.
    Graph(7, {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {6, 7}});
    EXPECT_TRUE(EigenvectorLayoutCommand(form, 0, 1, 2, 'n', 0));
    EXPECT_EQ(LastLog(), "E 1 EIGEN 0 2 3 n 0");
    // The Report keeps the numbers asked for: 2 - (2 - sqrt 2) and 2 - 1.
    std::vector<double> values;
    // Takes the eigenvalue lines whatever their number, in Report order, so the count of two also
    // shows that nothing else was reported as one.
    for (const std::string& l : ReportLines())
        if (l.find(". Eigenvalue") != std::string::npos)
            values.push_back(std::stod(l.substr(19)));
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(values[1], 1, 1e-6);
    EXPECT_TRUE(Reported("  2. Eigenvalue    " + RealToString(values[1], 30, 20)));
}

TEST_F(LinearLayoutTest, PivotMdsOfAPathAndItsRefusals) {
    Chain(12);
    dialogs.AddAnswer("12");
    form.L.N2D4.OnClick();
    EXPECT_EQ(LastLog(), "E 1 MDS2D 12");
    // The count typed in the dialog is kept in the form's remembered settings.
    EXPECT_EQ(form.Remembered.RandomPivots, 12);
    // Which of the two axes carries the order of the path is left open.
    EXPECT_TRUE(Monotone(&datav::x, 12) || Monotone(&datav::y, 12));
    EXPECT_TRUE(InUnitSquare());
    form.L.N3D4.OnClick();
    EXPECT_EQ(Messages().back(), "Network and Cluster with at least 4 pivots needed!");
    // A pivot count of 0 means the vertices of the cluster. Three of them are enough for 2D but
    // one short for 3D, so the same cluster passes the first call and fails the second.
    Cluster({1, 6, 12});
    EXPECT_TRUE(PivotMdsCommand(form, 0, false));
    EXPECT_EQ(LastLog(), "E 1 MDS2DC 1");
    EXPECT_FALSE(PivotMdsCommand(form, 0, true));
    EXPECT_EQ(Messages().back(), "You should provide at least 4 pivots for 3D Pivot MDS.");
    EXPECT_FALSE(PivotMdsCommand(form, 2, false));
    EXPECT_EQ(Messages().back(), "You should provide at least 3 pivots for 2D Pivot MDS.");
}

TEST_F(LinearLayoutTest, PivotMdsByComponents) {
    // Components of 6, 3, 2 and 1 vertices; the cluster pivots need one.
    Graph(12, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {7, 8}, {8, 9}, {10, 11}});
    Cluster({1, 2, 3, 4});
    EXPECT_FALSE(PivotMdsCommand(form, 0, false));
    EXPECT_EQ(Messages().back(),
              "Network is not connected.\nYou can run only MDS with random pivots.");
    // Five random pivots are more than three of the components have vertices, and the layout must
    // still succeed for all four.
    EXPECT_TRUE(PivotMdsCommand(form, 5, true));
    EXPECT_EQ(LastLog(), "E 1 MDS3D 5");
    EXPECT_TRUE(InUnitSquare());
    // The pair one beside the other, the path straight.
    EXPECT_NEAR(V(10).y, V(11).y, 1e-9);
    EXPECT_TRUE(Monotone(&datav::x, 6) || Monotone(&datav::y, 6));
    // The matrix of distances is sized before it is allocated.
    s.MemoryBudget = 100;
    // The size in the message is pivots by vertices of the largest component, 5 x 6, and not by
    // all 12 vertices.
    EXPECT_FALSE(PivotMdsCommand(form, 5, false));
    EXPECT_EQ(Messages().back(), "Not enough memory for the pivot distances of Pivot MDS (5 x 6).");
}

TEST_F(LinearLayoutTest, VosMappingOrientsItsAxes) {
    Cycle(10);
    s.CurrentNetwork->l->val = 3; // line values are similarities
    // 0 restarts is outside 1 to 100, so the message appears and the dialog asks again; the second
    // answer is the one that is run, logged and remembered.
    dialogs.AddAnswer("0\t5");
    dialogs.AddAnswer("2\t200");
    form.L.N2D7.OnClick();
    EXPECT_EQ(Messages().front(), "Input Number of Random Restarts [1..100]");
    EXPECT_EQ(LastLog(), "E 1 VOS2D 2 200");
    EXPECT_EQ(form.Remembered.VosRestarts, 2);
    EXPECT_TRUE(Reported(" All (2) restarts finished."));
    EXPECT_TRUE(InUnitSquare());
    // A cycle comes out as a ring: every vertex about as far from the centre.
    double cx = 0, cy = 0;
    for (vint v = 1; v <= 10; ++v) {
        cx += V(v).x / 10;
        cy += V(v).y / 10;
    }
    std::vector<double> r;
    for (vint v = 1; v <= 10; ++v)
        r.push_back(std::hypot(V(v).x - cx, V(v).y - cy));
    const auto [lo, hi] = std::minmax_element(r.begin(), r.end());
    // A perfect ring gives 1. The margin allows for an uneven result, while a layout squeezed into
    // a line or with a vertex near the centre exceeds it.
    EXPECT_LT(*hi / *lo, 1.3);
}

TEST_F(LinearLayoutTest, LocatingTheVosProgramKeepsItsPath) {
    EXPECT_FALSE(form.L.LocateVOSMAPEXE1.Visible);
    dialogs.AddAnswer(Path("vosmapexe.exe"));
    form.L.LocateVOSMAPEXE1.OnClick();
    EXPECT_EQ(form.Remembered.VosMappingProgram, Path("vosmapexe.exe"));
    std::vector<std::string> lines;
    // The path can be read back under the item's own key, as one line of the key, a blank and the
    // path.
    ASSERT_TRUE(form.DrawKeyLines("Form8.LocateVOSMAPEXE1.Hint", lines));
    EXPECT_EQ(lines,
              std::vector<std::string>{"Form8.LocateVOSMAPEXE1.Hint " + Path("vosmapexe.exe")});
}

TEST_F(LinearLayoutTest, VosMappingRefusals) {
    Graph(4, {{1, 2}, {3, 4}});
    EXPECT_FALSE(RunVosMapping(form, 2, 1, 10));
    EXPECT_EQ(Messages().back(), "VOS Mapping cannot be applied to disconnected networks.");
    // This network is connected, so it passes the check before; with all values 0 no vertex has
    // any similarity, and the message names the first one.
    Graph(3, {{1, 2}, {2, 3}}, 0);
    EXPECT_FALSE(RunVosMapping(form, 2, 1, 10));
    EXPECT_EQ(
        Messages().back(),
        "VOS Mapping needs a similarity at every vertex: the lines of vertex 1 have value 0.");
    // Not enough memory for the matrices: after Yes to the question the
    // layout still refuses with a message instead of failing.
    Cycle(50);
    // Set after the network is built and kept low for the rest of the test. The 150 in the message
    // is 3 dimensions times 50 vertices.
    s.MemoryBudget = 1000;
    EXPECT_FALSE(RunVosMapping(form, 3, 1, 10));
    EXPECT_EQ(Messages().back(), "Not enough memory for the matrices of VOS Mapping (150 x 50).");
    EXPECT_TRUE(LogLines().empty());
    // Three vertices without a line count as an empty network here.
    Network(3);
    form.L.N3D6.OnClick();
    EXPECT_EQ(Messages().back(), "Non-empty Network needed.");
}

} // namespace

} // namespace vanzo
