// The line-value report with recoding, and the relation table.
#include "analysis/line_value_info.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vanzo {
namespace {

// Checks two line reports on small hand-made networks. The first test counts line values into
// classes split by dividing values, then runs the report with a scripted answer and compares the
// recoded copy with its source. The second tallies arcs and edges per relation number, with the
// gaps included.
TEST(LineValueInfo, ClassesCountValuesUpToEachDividingValue) {
    Session s;
    NewCurrentNetwork(s, 4, 0);
    net1& net = *s.CurrentNetwork;
    for (double v : {0.5, 1.0, 1.5, 3.0})
        AddLine(net, 1, 2, 1, 1, v, false);
    // A value equal to a divider falls in the lower class: 0.5 and 1.0 go to class 1, 1.5 to class
    // 2, 3.0 to class 3.
    EXPECT_EQ(ComputeLineValueClasses(net, {1, 2}), (std::vector<std::int64_t>{2, 1, 1}));

    // Recoding after Yes: a copy (the menu passes 1), the source unchanged.
    ScriptedDialogs d({"yes"});
    s.dialogs = &d;
    s.LineBuffer = "1 2";
    int asNew = 1;
    ASSERT_TRUE(ReportLineValuesInfo(s, 1, asNew));
    ASSERT_NE(s.CurrentNetwork, &net);
    std::vector<double> recoded;
    const lines* line = s.CurrentNetwork->l->nextl;
    // Lines form a ring entered at the last one, so the walk ends on returning to the first, not
    // at null.
    do {
        recoded.push_back(line->val);
        line = line->nextl;
    } while (line != s.CurrentNetwork->l->nextl);
    EXPECT_EQ(recoded, (std::vector<double>{1, 1, 2, 3}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Recoded N1 [1 2] (4)");
    EXPECT_EQ(net.l->val, 3.0);
}

TEST(LineValueInfo, RelationCountsFromTheLowestToTheHighestNumber) {
    Session s;
    NewCurrentNetwork(s, 3, 0);
    net1& net = *s.CurrentNetwork;
    AddLine(net, 1, 2, 1, 2, 1, false);
    AddLine(net, 1, 2, 1, 4, 1, true);
    AddLine(net, 2, 3, 1, 4, 1, false);
    // Relations 2 and 4 occur, so the table has 4 - 2 + 1 = 3 rows.
    const std::vector<RelationCount> counts = ComputeRelationCounts(net);
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[0].relation, 2);
    EXPECT_EQ(counts[0].arcs, 1);
    EXPECT_EQ(counts[1].arcs + counts[1].edges, 0); // relation 3 has no lines
    EXPECT_EQ(counts[2].arcs, 1);
    EXPECT_EQ(counts[2].edges, 1);
}

} // namespace
} // namespace vanzo
