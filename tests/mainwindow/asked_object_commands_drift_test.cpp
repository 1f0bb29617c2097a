// Create Random Cluster, Vector > Make Partition > by Intervals > Selected
// Thresholds and Vertex Labels matching Regular Expression beside their
// macro lines: the same words, the same log line and the same new object
// from the same objects; and the questions a played line asks again.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/model/vertex_lists.h"
#include "core/text/number_text.h"
#include "objects/hierarchy_walk.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

// What a path left besides the shared outcome: the current cluster's title
// and size, and the log's command lines.
struct AskedOutcome {
    drift::Outcome shared;
    std::string cluster;
    std::vector<std::string> log;
    bool operator==(const AskedOutcome&) const = default;
};

void PrintTo(const AskedOutcome& o, std::ostream* out) {
    drift::PrintTo(o.shared, out);
    *out << ", cluster " << o.cluster << ", log";
    for (const std::string& line : o.log)
        *out << " | " << line;
    for (const std::string& m : o.shared.messages)
        *out << " / " << m;
}

enum class Given { Nothing, Network, Vector, EqualVector };

class AskedObjectCommandsDrift : public TempFolderTest {
protected:
    // Network 1 of 5 labelled vertices v1..v5; a vector of 4 values
    // (0, 10, 2, 7), or of 2 equal values. The program's frame logs.
    void Give(drift::World& w, Given given, const std::string& log) {
        Session& s = w.s;
        s.LogFileName = Root() + "/" + log + ".log";
        InstallFrameHooks(s);
        if (given == Given::Network)
            NewCurrentNetwork(s, 5, 0);
        if (given == Given::Vector || given == Given::EqualVector) {
            const std::vector<double> values = given == Given::Vector
                                                   ? std::vector<double>{0, 10, 2, 7}
                                                   : std::vector<double>{4, 4};
            NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(values.size()));
            for (std::size_t i = 0; i < values.size(); ++i)
                s.CurrentVector->p[i + 1] = values[i];
        }
    }

    AskedOutcome Result(drift::World& w) {
        AskedOutcome o;
        o.shared = w.Result();
        // The members are drawn from a clock-seeded generator: their count.
        if (const skupina* c = w.s.CurrentCluster) {
            int members = 0;
            ForEachRingMember(c->k, [&members](vint) { ++members; });
            o.cluster = c->vsebina + ": " + std::to_string(members);
        }
        o.log = drift::LoggedLines(Read(w.s.LogFileName));
        return o;
    }
};

TEST_F(AskedObjectCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* item;
        std::string answers; // to the item's dialogs, "|" between two
        std::string line;    // "" for none: the item was cancelled
        Given given;
        std::string message; // shown by both paths, "" for none
        std::string logged;  // by both paths, "" for nothing
    };
    const std::string top = IntToString(Infinity - 2);
    const Case cases[] = {
        // A cluster of 3 of the network's 5 vertices ("N" on the line).
        {"CreateRandomCluster1", "5\t3", "S 1 RANDOMCLS N (3)", Given::Network, "",
         "S 1 RANDOMCLS 5 (3)"},
        {"CreateRandomCluster1", "5\t6|<cancel>", "S 1 RANDOMCLS 5 (6)", Given::Nothing,
         "Input Number of Random Vertices [1..5].", ""},
        {"CreateRandomCluster1", "0\t1|<cancel>", "S 1 RANDOMCLS 0 (1)", Given::Nothing,
         "Input Maximum Value (Dimension of Network) [1.." + top + "].", ""},
        {"CreateRandomCluster1", "<cancel>", "", Given::Nothing, "", ""},
        // A thresholds text the menu typed and the line carries.
        {"SelectedThresholds2", "#4", "C 1 MAKEVECPAR 1 [#4] (4)", Given::Vector, "",
         "C 1 MAKEVECPAR 1 [#4] (4)"},
        {"SelectedThresholds2", "1.5 3", "C 1 MAKEVECPAR 1 [1.5 3] (4)", Given::Vector, "",
         "C 1 MAKEVECPAR 1 [1.5 3] (4)"},
        {"SelectedThresholds2", "<cancel>", "", Given::Vector, "", ""},
        {"SelectedThresholds2", "", "C 1 MAKEVECPAR 1 [#4] (4)", Given::Nothing, "", ""},
        {"RegularExpressiononVertexLabels1", "", "C 1 REGEXPC 1 ^v (5)", Given::Nothing, "", ""},
        {"RegularExpressiononVertexLabels1", "<cancel>", "", Given::Network, "", ""},
        {"RegularExpressiononVertexLabels1", "^v[2-4]", "C 1 REGEXPC 1 ^v[2-4] (5)", Given::Network,
         "", "C 1 REGEXPC 1 ^v[2-4] (5)"},
        // A pattern that does not compile: the item warns and asks again.
        {"RegularExpressiononVertexLabels1", "a(b|<cancel>", "C 1 REGEXPC 1 a(b (5)",
         Given::Network, "Enter a valid regular expression.", ""},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        drift::World menuWorld(0), macroWorld(0);
        Give(menuWorld, c.given, "menu" + std::to_string(run));
        Give(macroWorld, c.given, "macro" + std::to_string(run++));
        // A replayed answer is never taken by the menu item.
        menuWorld.s.LineBuffer = "#2";
        menuWorld.Menu(c.item, c.answers);
        if (!c.line.empty())
            macroWorld.Macro(c.line);
        const AskedOutcome menu = Result(menuWorld);
        const AskedOutcome macro = Result(macroWorld);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        EXPECT_EQ(menu.shared.messages, c.message.empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{c.message});
        EXPECT_EQ(menu.log, c.logged.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{c.logged});
        if (!c.line.empty()) {
            EXPECT_EQ(menu, macro);
        }
    }
}

// The item proposes what it accepted last: the number of vertices and,
// without a network, the maximum; the last pattern.
TEST_F(AskedObjectCommandsDrift, ItemsProposeTheirLastValues) {
    drift::World w(0);
    Give(w, Given::Nothing, "proposals");
    w.Menu("CreateRandomCluster1", "7\t2");
    EXPECT_EQ(w.f.Remembered.RandomClusterMaximum, "7");
    EXPECT_EQ(w.f.Remembered.RandomClusterSize, 2);
    w.Menu("CreateRandomCluster1", "<ok>");
    NewCurrentNetwork(w.s, 5, 0);
    w.Menu("RegularExpressiononVertexLabels1", "v[12]");
    w.Menu("RegularExpressiononVertexLabels1", "<ok>");
    EXPECT_EQ(w.d.Records().back().caption, "Vertex Labels matching Regular Expression");
    EXPECT_EQ(Result(w).log,
              (std::vector<std::string>{"S 1 RANDOMCLS 7 (2)", "S 2 RANDOMCLS 7 (2)",
                                        "C 1 REGEXPC 1 v[12] (5)", "C 2 REGEXPC 1 v[12] (5)"}));
    EXPECT_EQ(w.f.Remembered.RegularExpression, "v[12]");
}

// While a macro is played, RANDOMCLS asks its maximum when the line gives
// it as a number, then the number; MAKEVECPAR asks thresholds that hold
// "?" in the dialog's own proposal. Cancel ends the line with nothing made.
TEST_F(AskedObjectCommandsDrift, PlayedLinesAskAgain) {
    struct Case {
        std::string line;
        Given given;
        std::string answers;
        std::vector<std::string> prompts; // the questions asked, in turn
        std::string logged;               // "" for nothing made
        std::string message;
    };
    const Case cases[] = {
        {"S 1 RANDOMCLS 5 (2)",
         Given::Nothing,
         "7|3",
         {"Maximum Value (Dimension of Network)", "Number of Random Vertices"},
         "S 1 RANDOMCLS 7 (3)",
         ""},
        {"S 1 RANDOMCLS N (2)",
         Given::Network,
         "4",
         {"Number of Random Vertices"},
         "S 1 RANDOMCLS 5 (4)",
         ""},
        {"S 1 RANDOMCLS 5 (2)",
         Given::Nothing,
         "<cancel>",
         {"Maximum Value (Dimension of Network)"},
         "",
         ""},
        {"S 1 RANDOMCLS 5 (2)",
         Given::Nothing,
         "3|9",
         {"Maximum Value (Dimension of Network)", "Number of Random Vertices"},
         "",
         "Input Number of Random Vertices [1..3]."},
        {"C 1 MAKEVECPAR 1 [?] (4)",
         Given::Vector,
         "1.5",
         {"0.00000 <= x1 <= x2 <= ... <= xn <= 10.00000"},
         "C 1 MAKEVECPAR 1 [1.5] (4)",
         ""},
        {"C 1 MAKEVECPAR 1 [?] (4)",
         Given::Vector,
         "<cancel>",
         {"0.00000 <= x1 <= x2 <= ... <= xn <= 10.00000"},
         "",
         ""},
        {"C 1 MAKEVECPAR 1 [?] (2)",
         Given::EqualVector,
         "",
         {},
         "",
         "All vector values are equal to 4.0000."},
        {"C 1 MAKEVECPAR 1 [1.5, 3] (4)",
         Given::Vector,
         "",
         {},
         "C 1 MAKEVECPAR 1 [1.5, 3] (4)",
         ""},
        // No "]": the line fails, saying nothing.
        {"C 1 MAKEVECPAR 1 [1.5 (4)", Given::Vector, "", {}, "", ""},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        drift::World w(0);
        Give(w, c.given, "played" + std::to_string(run++));
        w.s.MacroMode = true;
        for (std::size_t at = 0; at < c.answers.size();) {
            const std::size_t end = std::min(c.answers.find('|', at), c.answers.size());
            w.d.AddAnswer(c.answers.substr(at, end - at));
            at = end + 1;
        }
        const drift::Outcome out = w.Macro(c.line);
        std::vector<std::string> prompts;
        for (const auto& r : w.d.Records())
            if (r.kind == DialogKind::Input)
                prompts.push_back(r.text);
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(out.messages, c.message.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.message});
        const AskedOutcome o = Result(w);
        EXPECT_EQ(o.log, c.logged.empty() ? std::vector<std::string>{}
                                          : std::vector<std::string>{c.logged});
    }
}

} // namespace
} // namespace vanzo
