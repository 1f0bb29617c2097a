// The network editor in every edition: the large ones write numbers 11 wide,
// show VertexIDs in place of labels and cannot subdivide lines.
#include "network_window_fixture.h"
#include "objects/partition_object.h"
#include "transform/editor_line_item.h"

namespace vanzo {
namespace {

class EditorEditionsTest : public NetworkWindowTest {};

// The expected text is built from the edition's number width, so one test covers both layouts. The
// value and the blanks after it fill 20 characters, here 9 and 11.
TEST_F(EditorEditionsTest, ItemColumnsFollowTheNumberWidth) {
    const int w = LargeEdition ? 11 : 10;
    net1& net = AddNetwork(3);
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 3, false);
    // Element 0 is a filler, as vertices are numbered from 1; vertex 3 has the VertexID 503.
    s.CurrentPermutation->p = {0, 501, 502, 503};
    AddLine(net, 3, 1, 1, 12, -0.25, false);
    window.ShowVertexLinesEditor(1, 0);
    ASSERT_EQ(window.Lineslist.Items.size(), 2u);
    const std::string& item = window.Lineslist.Items[0];
    const std::string start = IntToStringWidth(12, w) + ":  " + IntToStringWidth(3, w) + "." + "1" +
                              std::string(static_cast<std::size_t>(w), ' ') + " val=-0.25000 " +
                              std::string(11, ' ');
    EXPECT_EQ(item.substr(0, start.size()), start);
    EXPECT_EQ(item.substr(start.size()), LargeEdition ? " / v503.v501" : " / v3.v1");
    // Reading the item back gives the vertex numbers 3 and 1 in every edition, not the VertexIDs
    // shown after the slash.
    const std::optional<EditorLine> line = ReadEditorLineItem(item);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->relation, 12);
    EXPECT_EQ(line->tail, 3);
    EXPECT_EQ(line->head, 1);
    EXPECT_EQ(line->value, -0.25);
}

TEST_F(EditorEditionsTest, SubdivisionOnlyWithVertexRecords) {
    net1& net = AddNetwork(2);
    AddLine(net, 1, 2, 1, 1, 1.0, false);
    window.ShowVertexLinesEditor(1, 0);
    window.Lineslist.ItemIndex = 0;
    // Where there are no vertex records this answer stays unused, because no question is asked and
    // the current network doesn't change.
    Answer({"yes"});
    window.LineslistMouseUp(MouseButton::Middle);
    EXPECT_EQ(s.CurrentNetwork != &net, FullVertexData);
    EXPECT_EQ(dialogs.Records().size(), FullVertexData ? 1u : 0u);
}

} // namespace
} // namespace vanzo
