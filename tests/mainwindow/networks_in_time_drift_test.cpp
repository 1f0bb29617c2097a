// Network > Temporal Network > Generate in Time beside its TIME lines: the
// same networks, partitions and log line from the same time points; the
// items restrict the current partition of the network's size, a line what
// its code word names; a step below 1 is refused in the same words.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace vanzo {
namespace {

enum class TimeGiven { Nothing, Events, EventsAndPartition, EventsAndOtherPartition };

struct TimeOutcome {
    drift::Outcome shared;
    std::vector<std::string> log;
    std::size_t networks = 0;
    bool operator==(const TimeOutcome&) const = default;
};

class NetworksInTimeDrift : public TempFolderTest {
protected:
    drift::World& Make(TimeGiven given) {
        worlds_.emplace_back(std::make_unique<drift::World>(0));
        drift::World& w = *worlds_.back();
        w.s.LogFileName = Root() + "/w" + std::to_string(worlds_.size()) + ".log";
        InstallFrameHooks(w.s);
        if (given == TimeGiven::Nothing)
            return w;
        const std::string events = Root() + "/e.tim";
        std::ofstream(events, std::ios::binary)
            << "*Vertices 3\r\nTI 1\r\nAV 1 a\r\nAV 2 b\r\nAE 1 2\r\nTI 3\r\nAV 3 c\r\nHV 2\r\n";
        w.Macro("N 1 RDTIM \"" + events + "\" (3)");
        if (given == TimeGiven::EventsAndPartition)
            w.Partition(3, 1);
        if (given == TimeGiven::EventsAndOtherPartition)
            w.Partition(4, 1);
        return w;
    }
    TimeOutcome Result(drift::World& w) {
        TimeOutcome o;
        o.shared = w.Result();
        for (const net1* n = w.s.NetworkList; n != nullptr; n = n->nasl)
            ++o.networks;
        o.log = drift::LoggedLines(Read(w.s.LogFileName));
        return o;
    }

    std::vector<std::unique_ptr<drift::World>> worlds_;
};

TEST_F(NetworksInTimeDrift, MenuAndMacroAgree) {
    struct Case {
        const char* item;
        const char* answers; // to the item's dialogs, "|" between two
        const char* line;
        TimeGiven given;
        const char* message; // shown by both paths, "" for none
        const char* logged;  // the last log line of both paths begins so
    };
    const char* const Read = "N 1 RDTIM";
    const Case Cases[] = {
        {"All17", "1\t3\t2", "N 2 TIMEALLPARXXX 1 1 [1,3,2] (2)", TimeGiven::EventsAndPartition, "",
         "N 3 TIMEALLPARXXX 1 1 [1,3,2] (2)"},
        {"All17", "1\t3\t1", "N 2 TIMEALLXXXXXX 1 [1,3,1] (2)", TimeGiven::EventsAndOtherPartition,
         "", "N 4 TIMEALLXXXXXX 1 [1,3,1] (2)"},
        {"OnlyDifferent1", "1\t3\t1", "N 2 TIMEDIFXXXXXX 1 [1,3,1] (2)", TimeGiven::Events, "",
         "N 3 TIMEDIFXXXXXX 1 [1,3,1] (2)"},
        {"Interval1", "2\t3", "N 2 TIMEINTPARXXX 1 1 [2,3,1] (3)", TimeGiven::EventsAndPartition,
         "", "N 2 TIMEINTPARXXX 1 1 [2,3,1] (3)"},
        // A step below 1: the dialog's refusal, the run's on the line.
        {"All17", "1\t3\t0|<cancel>", "N 2 TIMEALLXXXXXX 1 [1,3,0] (2)", TimeGiven::Events,
         "Input Step (integer larger than 0).", Read},
        // No network: nothing on either path.
        {"All17", "", "N 2 TIMEALLXXXXXX 1 [1,3,1] (2)", TimeGiven::Nothing, "", ""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        drift::World& menuWorld = Make(c.given);
        drift::World& macroWorld = Make(c.given);
        menuWorld.Menu(c.item, c.answers);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        macroWorld.Macro(c.line);
        const TimeOutcome menu = Result(menuWorld);
        const TimeOutcome macro = Result(macroWorld);
        EXPECT_EQ(menu.shared.messages,
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(menu.shared, macro.shared);
        EXPECT_EQ(menu.networks, macro.networks);
        EXPECT_EQ(menu.log, macro.log);
        const std::string logged = menu.log.empty() ? "" : menu.log.back();
        EXPECT_EQ(logged.substr(0, std::string(c.logged).size()), c.logged);
    }
}

// A line restricts what its code word names: a partition of another size is
// refused in the run's words, one not in memory ends the line without a
// word; in the large editions a line does nothing and counts as done.
TEST_F(NetworksInTimeDrift, TheLineRestrictsWhatItsCodeNames) {
    drift::World& other = Make(TimeGiven::EventsAndOtherPartition);
    other.Macro("N 2 TIMEALLPARXXX 1 1 [1,3,1] (2)");
    EXPECT_EQ(Result(other).shared.messages,
              std::vector<std::string>{"Dimensions of partition and network do not match!"});
    EXPECT_EQ(Result(other).networks, 1u);

    drift::World& missing = Make(TimeGiven::Events);
    EXPECT_FALSE(DispatchMacroLine(missing.ctx, CommandRowsOfKind('N'),
                                   "N 2 TIMEALLPARXXX 1 5 [1,3,1] (2)", {}));
    EXPECT_TRUE(Result(missing).shared.messages.empty());
    EXPECT_EQ(Result(missing).networks, 1u);

    // The dialog asks again until the last time point is not below the first.
    drift::World& menu = Make(TimeGiven::Events);
    menu.Menu("All17", "3\t1\t1|2\t3\t1");
    EXPECT_EQ(Result(menu).shared.messages,
              std::vector<std::string>{"Input Last Time Point (larger than First Time Point)."});
    EXPECT_EQ(Result(menu).log.back(), "N 3 TIMEALLXXXXXX 1 [2,3,1] (2)");
    EXPECT_EQ(menu.d.Records().back().caption, "Generate Networks in Time Points");
    drift::World& interval = Make(TimeGiven::Events);
    interval.Menu("Interval1", "<cancel>");
    EXPECT_EQ(interval.d.Records().back().caption, "Generate Network within Interval");
    EXPECT_EQ(Result(interval).networks, 1u);
}

} // namespace
} // namespace vanzo
