// Vector > Make Partition > by Intervals > First Threshold and Step beside
// its MAKEVECPARSTEP line: the same partition, log and words from the same
// vector; the dialog refuses what is not a threshold or a step above 0.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

class VectorStepPartitionDrift : public TempFolderTest {
protected:
    static void Give(drift::World& w, bool vector) {
        InstallFrameHooks(w.s);
        if (!vector)
            return;
        NewVector(w.s, w.s.VectorList, w.s.CurrentVector, 4);
        w.s.CurrentVector->vsebina = "1. v";
        w.s.CurrentVector->p = {0, 0, 10, 2, 7};
    }
};

TEST_F(VectorStepPartitionDrift, MenuAndMacroAgree) {
    struct Case {
        const char* answers;
        const char* line;
        bool vector;
        const char* message;
    };
    const Case Cases[] = {
        {"-5\t5", "C 1 MAKEVECPARSTEP 1 [-5, 5] (4)", true, ""},
        {"0\t2.5", "C 1 MAKEVECPARSTEP 1 [0, 2.5] (4)", true, ""},
        {"-5\t5", "C 1 MAKEVECPARSTEP 1 [-5, 5] (4)", false, ""},
    };
    int run = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line);
        drift::World menu(0), macro(0);
        menu.s.LogFileName = Root() + "/menu" + std::to_string(run) + ".log";
        macro.s.LogFileName = Root() + "/macro" + std::to_string(run++) + ".log";
        Give(menu, c.vector);
        Give(macro, c.vector);
        const drift::Outcome m = menu.Menu("FirstThresholdandStep1", c.vector ? c.answers : "");
        EXPECT_EQ(menu.d.PendingAnswers(), 0u);
        EXPECT_EQ(m, macro.Macro(c.line));
        EXPECT_EQ(Read(menu.s.LogFileName), Read(macro.s.LogFileName));
        EXPECT_EQ(m.messages,
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

// The dialog proposes 0 and 1 every time and refuses a text that is no
// number and a step not above 0; Cancel makes nothing.
TEST_F(VectorStepPartitionDrift, DialogRefusesUntilValid) {
    drift::World w(0);
    w.s.LogFileName = Root() + "/dialog.log";
    Give(w, true);
    const drift::Outcome o = w.Menu("FirstThresholdandStep1", "x\t2|1.5\t0|1.5\t-1|-5\t5");
    EXPECT_EQ(w.d.PendingAnswers(), 0u);
    EXPECT_EQ(o.messages, (std::vector<std::string>{"Input First Threshold.", "Input Step (>0).",
                                                    "Input Step (>0)."}));
    EXPECT_EQ(o.partition, "1. From Vector V1 [-5.0000, 5.0000] (4): 2 4 2 3");
    EXPECT_EQ(w.f.Clustering.Text, "1. From Vector V1 [-5.0000, 5.0000] (4)");
    w.Menu("FirstThresholdandStep1", "<ok>");
    EXPECT_EQ(w.s.CurrentPartition->vsebina, "2. From Vector V1 [0.0000, 1.0000] (4)");
    w.Menu("FirstThresholdandStep1", "<cancel>");
    EXPECT_EQ(w.s.CurrentPartition->vsebina, "2. From Vector V1 [0.0000, 1.0000] (4)");
}

} // namespace
} // namespace vanzo
