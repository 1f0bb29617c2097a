// Network > Info > Vertex Label -> Vertex Number: the vertex asked by number
// or label (by VertexID in the large editions), kept for the next time, and
// its number and label or VertexID in the Report; nothing logged.
#include "core/base/edition.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/report/report_window.h"
#include "mainwindow/main_window.h"
#include "objects/partition_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vanzo {
namespace {

class VertexNumberMenu : public ::testing::Test {
protected:
    void SetUp() override {
        s.Report = &report;
        f.Created();
        NewCurrentNetwork(s, 3, 0);
        if (FullVertexData) {
            SetDefaultVertexData(*s.CurrentNetwork, "");
            s.CurrentNetwork->vd[1]->id = "Ljubljana";
            s.CurrentNetwork->vd[2]->id = "Maribor";
            s.CurrentNetwork->vd[3]->id = "Koper";
        }
    }
    void Click() { f.Item("VertexLabelVertexNumber1").OnClick(); }
    bool Reported(const std::string& line) const {
        const auto& lines = report.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    Session s;
    TForm4 report{s};
    ScriptedDialogs d{{}};
    TForm1 f{s, d};
};

TEST_F(VertexNumberMenu, ReportsTheNumberAndLabelOfTheVertexAsked) {
    if (LargeEdition) {
        // Without a VertexID object of the network's size nothing is asked.
        Click();
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 2, false);
        Click();
        EXPECT_EQ(d.MessageTexts(),
                  (std::vector<std::string>{"Select Compatible VertexID first.",
                                            "Select Compatible VertexID first."}));
        EXPECT_EQ(d.Records().size(), 2u);
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 3, false);
        s.CurrentPermutation->p = {0, 1045, 7, 88};
    }
    ASSERT_TRUE(f.Item("VertexLabelVertexNumber1").Enabled);
    // A number outside the network is asked again; the last vertex is kept.
    d.AddAnswers({"9", "2"});
    Click();
    EXPECT_EQ(f.Item("VertexLabelVertexNumber1").Tag, 2);
    EXPECT_TRUE(Reported(LargeEdition ? "2. v7" : "2. Maribor"));
    const std::string word = LargeEdition ? "ID" : "Label";
    EXPECT_EQ(d.Records().back().caption, "Select Vertex Number or Vertex " + word);
    EXPECT_TRUE(Reported("Vertex Number and its " + word));
    // By label, or by VertexID written with its "v".
    d.AddAnswers({LargeEdition ? "v88" : "Koper"});
    Click();
    EXPECT_EQ(d.Records().back().answer, LargeEdition ? "v88" : "Koper");
    EXPECT_EQ(f.Item("VertexLabelVertexNumber1").Tag, 3);
    EXPECT_TRUE(Reported(LargeEdition ? "3. v88" : "3. Koper"));
    // Cancel keeps the vertex and reports nothing more.
    const std::size_t lines = report.Lines().size();
    d.AddAnswers({"<cancel>"});
    Click();
    EXPECT_EQ(f.Item("VertexLabelVertexNumber1").Tag, 3);
    EXPECT_EQ(report.Lines().size(), lines);
}

} // namespace
} // namespace vanzo
