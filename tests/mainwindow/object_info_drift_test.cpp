// Partition > Info and Vector > Info beside their INFOCLU and INFOVEC lines:
// the same report's log line from the same answers, the network named only
// by the "1" variant, and the question proposing the answers accepted last.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

const char* const PartitionNetwork = "Network of same dimension as partition must be selected!";
const char* const VectorNetwork = "Network of same dimension as vector must be selected!";

enum class InfoGiven { Nothing, Objects, EmptyObjects };

struct InfoOutcome {
    drift::Outcome shared;
    std::vector<std::string> log;
    bool operator==(const InfoOutcome&) const = default;
};

class ObjectInfoDrift : public TempFolderTest {
protected:
    // Network 1 of `n` vertices (none for 0), partition 1 and vector 1 of 4
    // (or 0) vertices; the program's frame logs and warns.
    drift::World& Make(vint n, InfoGiven given) {
        worlds_.emplace_back(std::make_unique<drift::World>(n));
        drift::World& w = *worlds_.back();
        w.s.LogFileName = Root() + "/w" + std::to_string(worlds_.size()) + ".log";
        InstallFrameHooks(w.s);
        if (given == InfoGiven::Nothing)
            return w;
        const vint size = given == InfoGiven::Objects ? 4 : 0;
        w.Partition(size, 2);
        NewVector(w.s, w.s.VectorList, w.s.CurrentVector, size);
        for (vint v = 1; v <= size; ++v)
            w.s.CurrentVector->p[static_cast<std::size_t>(v)] = static_cast<double>(v);
        return w;
    }
    InfoOutcome Result(drift::World& w) {
        InfoOutcome o;
        o.shared = w.Result();
        o.log = drift::LoggedLines(Read(w.s.LogFileName));
        return o;
    }

    std::vector<std::unique_ptr<drift::World>> worlds_;
};

TEST_F(ObjectInfoDrift, MenuAndMacroAgree) {
    struct Case {
        const char* item;
        const char* answers; // to the item's dialogs, "|" between two
        const char* line;
        vint network; // the current network's vertices, 0 for none
        InfoGiven given;
        const char* logged; // the last log line of both paths, "" for none
    };
    const Case Cases[] = {
        // A network of the objects' dimension: the "1" variant names it.
        {"Clustering3", "2\t3", "C 1 INFOCLU1 1 1 3 1 2 (4)", 4, InfoGiven::Objects,
         "C 1 INFOCLU1 1 1 3 1 2 (4)"},
        {"Clustering3", "1\t2 -5", "C 1 INFOCLU1 1 1 -5 2 1 (4)", 4, InfoGiven::Objects,
         "C 1 INFOCLU1 1 1 -5 2 1 (4)"},
        // A network of another size, or none: the other variant.
        {"Clustering3", "1\t0", "C 1 INFOCLU2 1 0 1 1 (4)", 6, InfoGiven::Objects,
         "C 1 INFOCLU2 1 0 1 1 (4)"},
        {"Clustering3", "1\t0", "C 1 INFOCLU2 1 0 1 1 (4)", 0, InfoGiven::Objects,
         "C 1 INFOCLU2 1 0 1 1 (4)"},
        {"Vector3", "0|#2", "V 1 INFOVEC1 1 1  0 1 #2", 4, InfoGiven::Objects,
         "V 1 INFOVEC1 1 1  0 1 #2"},
        {"Vector3", "2|#2", "V 1 INFOVEC2 1 2 1 #2", 6, InfoGiven::Objects,
         "V 1 INFOVEC2 1 2 1 #2"},
        // Without the object neither path reports.
        {"Clustering3", "", "C 1 INFOCLU2 1 0 1 1 (4)", 4, InfoGiven::Nothing, ""},
        {"Vector3", "", "V 1 INFOVEC2 1 0 1 #2", 4, InfoGiven::Nothing, ""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        drift::World& menuWorld = Make(c.network, c.given);
        drift::World& macroWorld = Make(c.network, c.given);
        menuWorld.Menu(c.item, c.answers);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        macroWorld.Macro(c.line);
        const InfoOutcome menu = Result(menuWorld);
        const InfoOutcome macro = Result(macroWorld);
        EXPECT_TRUE(menu.shared.messages.empty());
        EXPECT_EQ(menu.shared, macro.shared);
        EXPECT_EQ(menu.log.empty() ? "" : menu.log.back(), std::string(c.logged));
        EXPECT_EQ(macro.log.empty() ? "" : macro.log.back(), std::string(c.logged));
    }
}

// A line of the "1" variant whose network is of another size or not in
// memory says so in a plain box and reports nothing; the other variant
// reads no network, whatever its numbers.
TEST_F(ObjectInfoDrift, OnlyTheNetworkVariantNamesANetwork) {
    struct Case {
        const char* line;
        vint network;
        const char* message; // "" for none
        const char* logged;  // "" for nothing
    };
    const Case Cases[] = {
        {"C 1 INFOCLU1 1 1 0 1 1 (4)", 6, PartitionNetwork, ""},
        {"C 1 INFOCLU1 1 7 0 1 1 (4)", 4, PartitionNetwork, ""},
        {"V 1 INFOVEC1 1 1 0 1", 6, VectorNetwork, ""},
        {"V 1 INFOVEC1 1 7 0 1", 4, VectorNetwork, ""},
        // Token 4 is the count here, not a network: 7 names none.
        {"C 1 INFOCLU2 1 7 1 1 (4)", 4, "", "C 1 INFOCLU1 1 1 7 1 1 (4)"},
        // The intervals are the rest of the line, "#1" when there are none.
        {"V 1 INFOVEC2 1 0 1", 6, "", "V 1 INFOVEC2 1 0 1 #1"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line);
        drift::World& w = Make(c.network, InfoGiven::Objects);
        w.Macro(c.line);
        const InfoOutcome o = Result(w);
        EXPECT_EQ(o.shared.messages,
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(o.log.empty() ? "" : o.log.back(), std::string(c.logged));
    }
}

// The items end without a word on an object without vertices, where a line
// still reports; the partition's question proposes the answers accepted
// last, Cancel reports nothing; the vector's question is asked every time,
// whatever a replayed line left.
TEST_F(ObjectInfoDrift, ItemsAskAndKeepTheirAnswers) {
    drift::World& empty = Make(4, InfoGiven::EmptyObjects);
    empty.Menu("Clustering3");
    empty.Menu("Vector3");
    EXPECT_EQ(empty.d.Records().size(), 0u);
    EXPECT_TRUE(Result(empty).log.empty());
    empty.Macro("C 1 INFOCLU2 1 0 1 1 (0)");
    EXPECT_EQ(Result(empty).log.back(), "C 1 INFOCLU2 1 0 1 1 (0)");

    drift::World& w = Make(4, InfoGiven::Objects);
    w.Menu("Clustering3", "3\t2 -5");
    EXPECT_EQ(w.f.Remembered.PartitionInfoMinFrequency, 3);
    EXPECT_EQ(w.f.Remembered.PartitionInfoCount, -5);
    EXPECT_EQ(w.f.Remembered.PartitionInfoFirst, 2);
    w.Menu("Clustering3", "<ok>");
    EXPECT_EQ(Result(w).log.back(), "C 1 INFOCLU1 1 1 -5 2 3 (4)");
    const std::size_t logged = Result(w).log.size();
    w.Menu("Clustering3", "<cancel>");
    EXPECT_EQ(Result(w).log.size(), logged);
    EXPECT_EQ(w.f.Remembered.PartitionInfoCount, -5);

    for (int run = 0; run < 2; ++run) {
        w.s.LineBuffer = "#3"; // as a replayed line leaves it
        w.Menu("Vector3", "0|#2");
        EXPECT_EQ(w.d.PendingAnswers(), 0u) << run;
        EXPECT_EQ(w.s.LineBuffer, "#2");
    }
}

} // namespace
} // namespace vanzo
