// Line records in segments: every record finds its segment's header from its
// address, and labels kept beside the records belong to their record only.
#include "core/frame/session.h"
#include "core/model/network.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vanzo {
namespace {

TEST(LineBlock, RecordsFindTheirSegmentAndLabel) {
    // Three full segments and a fourth holding only seven records, so the indices checked below
    // cross a segment boundary and end in a partly filled segment.
    const std::size_t records = 3 * LinesPerSegment + 7;
    LineBlock block = NewLineBlock(records, true);
    const auto begin = reinterpret_cast<std::uintptr_t>(block.get());
    EXPECT_EQ(begin % LineSegmentBytes, 0u);
    // Both sides of the first boundary are tried: index LinesPerSegment - 1 gives segment 0 and
    // the last place in it, LinesPerSegment gives segment 1 and place 0.
    for (std::size_t k : {std::size_t{0}, LinesPerSegment - 1, LinesPerSegment, records - 1}) {
        const lines* line = LineInBlock(block, k);
        const auto at = reinterpret_cast<std::uintptr_t>(line);
        EXPECT_GE(at % LineSegmentBytes, sizeof(LineSegmentHeader)) << k;
        EXPECT_LE(at - begin + sizeof(lines), LineBlockBytes(records)) << k;
        EXPECT_EQ(&SegmentOf(line), reinterpret_cast<LineSegmentHeader*>(
                                        block.get() + k / LinesPerSegment * LineSegmentBytes));
        EXPECT_EQ(IndexInSegment(line), k % LinesPerSegment) << k;
    }
    EXPECT_EQ(SegmentOf(LineInBlock(block, records - 1)).records, 7u);

    linelab label;
    // Records at place 5 of segments 0 and 2 and the neighbour at place 4 of segment 1 must stay
    // unlabelled, which fails if a label is found by place alone or by segment alone.
    lines* labelled = LineInBlock(block, LinesPerSegment + 5);
    SetLineLabel(LineInBlock(block, 5), nullptr); // no table for no label
    EXPECT_EQ(SegmentOf(LineInBlock(block, 5)).labels, nullptr);
    SetLineLabel(labelled, &label);
    EXPECT_EQ(LineLabel(labelled), FullVertexData ? &label : nullptr);
    EXPECT_EQ(LineLabel(LineInBlock(block, LinesPerSegment + 4)), nullptr);
    EXPECT_EQ(LineLabel(LineInBlock(block, 5)), nullptr);
    EXPECT_EQ(LineLabel(LineInBlock(block, 2 * LinesPerSegment + 5)), nullptr);
    SetLineLabel(labelled, nullptr);
    EXPECT_EQ(LineLabel(labelled), nullptr);
}

TEST(LineBlock, ReusedRecordLosesItsLabel) {
    Session s;
    NewCurrentNetwork(s, 3, 0);
    net1& net = *s.CurrentNetwork;
    linesp a = AddLine(s, net, 1, 2, 1, 1, 1.0, false, "x");
    EXPECT_EQ(LineLabel(a) != nullptr, FullVertexData);
    DeleteLine(net, 1, 2, 1, false, 1.0);
    // Added without a label on purpose: labels are looked up by the record's place, so one not
    // cleared on deletion would show up on the new line.
    linesp b = AddLine(s, net, 2, 3, 1, 1, 1.0, false);
    EXPECT_EQ(b, a); // the freed record again
    EXPECT_EQ(LineLabel(b), nullptr);
}

} // namespace
} // namespace vanzo
