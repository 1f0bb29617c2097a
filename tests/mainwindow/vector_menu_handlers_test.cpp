// The Vector menu handlers: silent ends, proposals, kept parameters and the
// selectors.
#include "mainwindow/vector_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "objects/vector_object.h"
#include "platform/scripted_dialogs.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

// Runs the Vector menu handlers against a bare session, scripted dialog answers and two selector
// boxes, with no full main window. A test builds its input through Make, queues the dialog
// answers, calls a handler on the shared context, then checks the session's objects and the
// selectors' text.
class VectorMenuTest : public ::testing::Test {
protected:
    void SetUp() override { s.dialogs = &dialogs; }
    vec* Make(const std::vector<double>& values) {
        NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(values.size()));
        // Values sit at p[1] onwards, so the source index is shifted by one and slot 0 is left
        // alone.
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentVector->p[i + 1] = values[i];
        s.CurrentVector->vsebina = std::to_string(s.CurrentVector->oznaka_tabele) + ". v";
        return s.CurrentVector;
    }
    static std::vector<double> Values(const vec* v) {
        return std::vector<double>(v->p.begin() + 1, v->p.end());
    }
    std::size_t VectorCount() const {
        std::size_t n = 0;
        for (vec* v = s.VectorList; v != nullptr; v = v->nasl)
            ++n;
        return n;
    }

    Session s;
    ScriptedDialogs dialogs;
    // Declaration order matters: the form must exist before its combo boxes, and the context last,
    // since it is built from the session and both boxes.
    Form main{"Form1"};
    ComboBox Vector{main, "Vector"};
    ComboBox Clustering{main, "Clustering"};
    VectorMenuContext c{s, Vector, Clustering};
};

TEST_F(VectorMenuTest, PartitionsByIntervalsAreAskedAndShown) {
    Make({0, 10, 2, 7});
    // A replayed answer is never taken by the menu command.
    s.LineBuffer = "#2";
    // Queued before the click, because the handler asks while it runs.
    dialogs.AddAnswer("#4");
    SelectedThresholds2Click(c);
    ASSERT_NE(s.CurrentPartition, nullptr);
    EXPECT_EQ(dialogs.Records().back().caption, "Dividing values or #Clusters");
    // The expected clusters fit upper limits 0, 3.33, 6.67 and 10: 0 falls in 1, 2 in 2, and both
    // 7 and 10 in 4, so cluster 3 stays empty.
    EXPECT_EQ(std::vector<vint>(s.CurrentPartition->p.begin() + 1, s.CurrentPartition->p.end()),
              (std::vector<vint>{1, 4, 2, 4}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. From Vector V1 [#4] (4)");
    EXPECT_EQ(Clustering.Text, s.CurrentPartition->vsebina);

    // Cancel makes nothing.
    dialogs.AddAnswer("<cancel>");
    SelectedThresholds2Click(c);
    // The one entry is the partition from the first click.
    EXPECT_EQ(Clustering.Items.size(), 1u);
}

} // namespace
} // namespace vanzo
