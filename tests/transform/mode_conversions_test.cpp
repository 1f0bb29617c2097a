// The incidence network, one-mode to two-mode and back, Cols=0 and the
// normalisation by loops.
#include "line_list.h"
#include "support/session_fixture.h"
#include "transform/mode_conversions.h"

#include <cmath>

namespace vanzo {
namespace {

using ModeConversionsTest = SessionTest;

// Converts small networks between one-mode and two-mode forms and checks the sizes, lines, labels
// and log lines, then the scaling of values by loops. Results become the current network. In the
// incidence network the 2 vertices come first and the 4 lines follow as vertices 3 to 6. The arc
// of value 3 gives -3 at its tail and 3 at its head, the arc of -4 gives -4 at both, and the edge
// gives 2 twice. The loop is vertex 5 and gets no lines.
TEST_F(ModeConversionsTest, IncidenceNetwork) {
    net1& net = Network(2);
    AddLine(net, 1, 2, 1, 1, 3, false);
    AddLine(net, 1, 2, 1, 1, 2, true);
    AddLine(net, 2, 2, 1, 1, 1, false);
    AddLine(s, net, 2, 1, 1, 1, -4, false, " l \"from two\" c Red");
    MakeIncidenceNetwork(s);
    net1& made = *s.CurrentNetwork;
    EXPECT_EQ(made.dimen, 6);
    EXPECT_EQ(made.dimen2, 2);
    EXPECT_EQ(LineTexts(made),
              (Texts{"1->3 v=-3.0000 r=1", "2->3 v=3.0000 r=1", "1-4 v=2.0000 r=1",
                     "2-4 v=2.0000 r=1", "2->6 v=-4.0000 r=1", "1->6 v=-4.0000 r=1"}));
    // A line's vertex is named from its ends, with a dot for an arc and a dash for an edge, unless
    // the line has a label of its own.
    EXPECT_EQ(made.vd[3]->id, "v1.v2");
    EXPECT_EQ(made.vd[4]->id, "v1-v2");
    EXPECT_EQ(made.vd[6]->id, "from two");
    EXPECT_EQ(LastLog(), "N 2 INCIDENCE2MODE 1 (6)");
    EXPECT_EQ(made.vsebina, "2. Incidence Network [2-Mode] of N1 (6)");
}

TEST_F(ModeConversionsTest, OneModeToTwoModeAndBack) {
    net1& net = Network(2);
    AddLine(net, 1, 2, 1, 1, 1, false);
    AddLine(net, 1, 1, 1, 1, 1, true);
    // Each vertex v gets a column copy v + 2, so 1->2 becomes 1->4. An edge is written once from
    // each end, which for the loop at 1 gives 1-3 twice.
    OneModeToTwoMode(s);
    EXPECT_EQ(s.CurrentNetwork->dimen, 4);
    EXPECT_EQ(s.CurrentNetwork->dimen2, 2);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork),
              (Texts{"1->4 v=1.0000 r=1", "1-3 v=1.0000 r=1", "1-3 v=1.0000 r=1"}));
    EXPECT_EQ(s.CurrentNetwork->vd[4]->id, "v2");
    EXPECT_EQ(LastLog(), "N 2 1MODE2MODE 1 (4)");

    // Rows 1-3, columns 4-6; a column-column and a row-row line stay inside.
    net1& two = Network(6, 3);
    AddLine(two, 2, 6, 1, 1, 1, false);
    AddLine(two, 1, 4, 1, 1, 1, true);
    AddLine(two, 5, 6, 1, 1, 1, false);
    AddLine(two, 3, 1, 1, 1, 1, false);
    // Columns 4 to 6 fold onto rows 1 to 3 by subtracting 3. Both 2->6 and 5->6 become 2->3 and
    // are kept as two lines.
    TwoModeToOneModeRowsEqualCols(s);
    EXPECT_EQ(s.CurrentNetwork->dimen, 3);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork), (Texts{"2->3 v=1.0000 r=1", "1-1 v=1.0000 r=1",
                                                   "2->3 v=1.0000 r=1", "3->1 v=1.0000 r=1"}));
    EXPECT_EQ(LastLog(), "N 4 2MODE1MODE 3 (3)");
    s.CurrentNetwork = &two;
    // Done in place: only the split into rows and columns is dropped, and the network keeps its 6
    // vertices.
    TwoModeToOneModeColsZero(s, false);
    EXPECT_EQ(two.dimen2, 0);
    EXPECT_EQ(LastLog(), "N 3 2MODE1MODESIMPLE 3 0 (6)");
}

// (kind, lines after) with loops 4 at 1 and 9 at 2, and the arcs 1->2, 2->1 of 6.
TEST_F(ModeConversionsTest, NormalizeByLoops) {
    using enum LoopNormalization;
    struct Case {
        LoopNormalization kind;
        Texts lines;
    };
    // Geo divides by the root of 4 * 9, so 6 / 6 = 1. Input divides by the loop at the head: 6 / 9
    // for 1->2 and 6 / 4 for 2->1. Min divides by the smaller loop. MinDir and MaxDir keep only
    // the arc from the smaller loop to the larger, divided by 4 and by 9.
    const Case cases[] = {
        {Geo, {"1->1 v=1.0000 r=1", "2->2 v=1.0000 r=1", "1->2 v=1.0000 r=1", "2->1 v=1.0000 r=1"}},
        {Input,
         {"1->1 v=1.0000 r=1", "2->2 v=1.0000 r=1", "1->2 v=0.6667 r=1", "2->1 v=1.5000 r=1"}},
        {Min, {"1->1 v=1.0000 r=1", "2->2 v=1.0000 r=1", "1->2 v=1.5000 r=1", "2->1 v=1.5000 r=1"}},
        {MinDir, {"1->1 v=1.0000 r=1", "2->2 v=1.0000 r=1", "1->2 v=1.5000 r=1"}},
        {MaxDir, {"1->1 v=1.0000 r=1", "2->2 v=1.0000 r=1", "1->2 v=0.6667 r=1"}},
    };
    net1& net = Network(2);
    AddLine(net, 1, 1, 1, 1, 4, false);
    AddLine(net, 2, 2, 1, 1, 9, false);
    AddLine(net, 1, 2, 1, 1, 6, false);
    AddLine(net, 2, 1, 1, 1, 6, false);
    for (const Case& c : cases) {
        // The previous pass left its result as the current network, so the source is set again.
        s.CurrentNetwork = &net;
        ASSERT_EQ(NormalizeOneModeByLoops(s, c.kind), NormalizeResult::Done);
        EXPECT_EQ(LineTexts(*s.CurrentNetwork), c.lines) << LoopNormalizationNumber(c.kind);
    }
    EXPECT_EQ(LastLog(), "N 6 NORM12 1 7 (2)");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "6. Normalisation [MaxDir] of N1 (2)");
    // A missing loop, and a negative loop under Geo, make nothing.
    net1& noLoop = Network(2);
    AddLine(noLoop, 1, 1, 1, 1, 4, false);
    EXPECT_EQ(NormalizeOneModeByLoops(s, Output), NormalizeResult::ZeroLoop);
    net1& negative = Network(2);
    AddLine(negative, 1, 1, 1, 1, -4, false);
    AddLine(negative, 2, 2, 1, 1, 9, false);
    AddLine(negative, 1, 2, 1, 1, 6, true);
    // Geo would need the root of -4 * 9. Min can still divide: the smaller loop is -4, and 6 / -4
    // gives -1.5.
    EXPECT_EQ(NormalizeOneModeByLoops(s, Geo), NormalizeResult::NegativeLoop);
    EXPECT_EQ(s.CurrentNetwork, &negative);
    ASSERT_EQ(NormalizeOneModeByLoops(s, Min), NormalizeResult::Done);
    EXPECT_EQ(LineTexts(*s.CurrentNetwork)[2], "1-2 v=-1.5000 r=1");
}

} // namespace
} // namespace vanzo
