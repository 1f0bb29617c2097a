// Without vertex records (the large editions) a small network is listed
// without asking for a matrix.
#include "network_window_fixture.h"
#include "transform/network_view.h"

namespace vanzo {
namespace {

class ViewEditionsTest : public NetworkWindowTest {};

TEST_F(ViewEditionsTest, MatrixOnlyWithVertexRecords) {
    net1& net = AddNetwork(5);
    AddLine(net, 4, 2, 1, 1, 1.0, false);
    Answer({"3"});
    ViewNetwork(s, window, net);
    EXPECT_EQ(dialogs.Records().size(), FullVertexData ? 1u : 0u);
    EXPECT_EQ(window.Memo1.Lines,
              (std::vector<std::string>{"Arcslist", "", "          4  --         2", "",
                                        "Edgeslist", ""}));
}

} // namespace
} // namespace vanzo
