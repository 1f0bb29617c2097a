// The menu items and the macro lines of the commands on the current vector
// and on the current network with its vectors and partitions, side by side
// on the same states: the same messages (where the menu item ends without a
// word, the line says why), and the same partitions, vectors and direction.
#include "core/base/vertex_array.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "mainwindow/main_window.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

enum class State {
    None,    // no network
    Plain,   // network 1: 6 vertices, lines and a loop, no vertex records
    Records, // the same with labels, shapes and coordinates
    TwoMode, // a two-mode network of 3 + 3 vertices with records
};

struct Outcome {
    std::vector<std::string> messages;
    std::optional<std::vector<vint>> partition;
    std::vector<std::vector<double>> vectors; // all, first made first
    std::string titles;
    int direction = 0;
};

struct World {
    explicit World(State state) {
        f.Created();
        ctx.random = &f.Rng;
        if (state == State::None)
            return;
        NewCurrentNetwork(s, 6, state == State::TwoMode ? 3 : 0);
        net1& net = *s.CurrentNetwork;
        for (const auto& [u, w, value] :
             {std::tuple{1, 4, 2.0}, {2, 4, 3.0}, {2, 5, -1.0}, {3, 6, 4.0}, {1, 6, 0.5}})
            AddLine(s, net, u, w, 1, 1, value, false);
        if (state != State::TwoMode)
            AddLine(s, net, 5, 5, 1, 1, 7.0, false);
        if (state == State::Plain) {
            net.vd.clear();
            return;
        }
        const char* labels[] = {"a", "b", "a", "c", "b", "a"};
        const char* shapes[] = {"box", "ellipse", "box", "box", "ellipse", "diamond"};
        net.vd.assign(VertexSlot(6) + 1, nullptr);
        for (vint v = 1; v <= 6; ++v) {
            auto d = std::make_shared<datav>();
            d->id = labels[v - 1];
            d->opis = std::make_shared<std::string>(shapes[v - 1]);
            d->x = 0.1 * static_cast<double>(v);
            d->y = 1 - 0.1 * static_cast<double>(v);
            d->koord = {static_cast<double>(v * v)};
            net.vd[VertexSlot(v)] = std::move(d);
        }
    }
    // A vector of these values becomes current.
    void WithVector(const std::vector<double>& values) {
        NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentVector->p[i + 1] = values[i];
    }
    Outcome Result() const {
        Outcome o;
        o.messages = d.MessageTexts();
        if (s.CurrentPartition != nullptr) {
            const clu1& p = *s.CurrentPartition;
            o.partition.emplace(p.p.begin() + 1, p.p.begin() + 1 + p.dimen);
            o.titles = p.vsebina;
        }
        for (const vec* v = s.VectorList; v != nullptr; v = v->nasl) {
            o.vectors.emplace_back(v->p.begin() + 1, v->p.begin() + 1 + v->dimen);
            o.titles += " / " + v->vsebina;
        }
        o.direction = s.DirectionMode;
        return o;
    }
    // The answers of the dialogs in turn.
    Outcome Menu(const std::string& item, std::vector<std::string> answers = {}) {
        d.AddAnswers(answers);
        f.Item(item).OnClick();
        return Result();
    }
    Outcome Macro(const std::string& line) {
        DispatchMacroLine(ctx, CommandRowsOfKind(line[0]), line, {});
        return Result();
    }

    Session s;
    ScriptedDialogs d{{}};
    TForm1 f{s, d};
    MacroContext ctx{s};
};

struct Case {
    const char* item;
    const char* line;
    State state;
    const char* menuMessage;  // "" when the item runs or ends without a word
    const char* macroMessage; // "" when the line runs
};

std::vector<std::string> Messages(const char* text) {
    return *text ? std::vector<std::string>{text} : std::vector<std::string>{};
}

// Values as computed: a power goes through a logarithm.
void ExpectValues(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-12) << i;
}

constexpr const char* NoLabels = "Network with vertex labels needed.";
constexpr const char* NoCoordinates = "Network with vertex coordinates needed.";
constexpr const char* NotTwoMode = "Selected network is not a 2-Mode network.";

TEST(NetworkVectorCommandsDrift, MenuAndMacroAgree) {
    const Case Cases[] = {
        {"VertexLabels1", "C 1 NAMEC 1 (6)", State::Records, "", ""},
        {"VertexLabels1", "C 1 NAMEC 1 (6)", State::Plain, "", NoLabels},
        {"VertexShapes1", "C 1 SHAPEC 1 (6)", State::Records, "", ""},
        {"VertexShapes1", "C 1 SHAPEC 1 (6)", State::Plain, "", NoLabels},
        {"N2Mode5", "C 1 TWOMODEC 1 (6)", State::TwoMode, "", ""},
        {"N2Mode5", "C 1 TWOMODEC 1 (6)", State::Records, NotTwoMode, NotTwoMode},
        {"BowTie11", "C 1 BOWTIE 1 (6)", State::Plain, "", ""},
        {"Input22", "V 1 LINESUM 1 0 (6)", State::Plain, "", ""},
        {"Output23", "V 1 LINESUM 1 1 (6)", State::Plain, "", ""},
        {"All25", "V 1 LINESUM 1 2 (6)", State::TwoMode, "", ""},
        {"Input23", "V 1 LINEMIN 1 0 (6)", State::Plain, "", ""},
        {"Output24", "V 1 LINEMIN 1 1 (6)", State::Plain, "", ""},
        {"All27", "V 1 LINEMAX 1 2 (6)", State::Plain, "", ""},
        {"Min4", "V 1 LINEMAX 1 0 (6)", State::Plain, "", ""},
        {"x1", "V 1 GETCOORD 1 1 (6)", State::Records, "", ""},
        {"y1", "V 1 GETCOORD 1 2 (6)", State::Records, "", ""},
        {"z1", "V 1 GETCOORD 1 3 (6)", State::Records, "", ""},
        {"x1", "V 1 GETCOORD 1 1 (6)", State::Plain, "", NoCoordinates},
        {"aLL7", "V 1 GETALLCOORD 1 4 (6)", State::Records, "", ""},
        {"aLL7", "V 1 GETALLCOORD 1 4 (6)", State::Plain, "", NoCoordinates},
        {"Getdiagonal1", "V 1 GETLOOPS 1 (6)", State::Plain, "", ""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld(c.state), macroWorld(c.state);
        const Outcome menu = menuWorld.Menu(c.item);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Messages(c.menuMessage));
        EXPECT_EQ(macro.messages, Messages(c.macroMessage));
        EXPECT_EQ(menu.partition, macro.partition);
        EXPECT_EQ(menu.vectors, macro.vectors);
        EXPECT_EQ(menu.titles, macro.titles);
        EXPECT_EQ(menu.direction, macro.direction);
        const bool runs = !*c.macroMessage;
        EXPECT_EQ(menu.partition.has_value() || !menu.vectors.empty(), runs);
        // The menu shows what it made.
        if (runs && menu.partition) {
            EXPECT_EQ(menuWorld.f.Clustering.Text, menuWorld.s.CurrentPartition->vsebina);
        }
        if (runs && !menu.vectors.empty()) {
            EXPECT_EQ(menuWorld.f.Vector.Text, menuWorld.s.CurrentVector->vsebina);
        }
    }
}

// What the commands compute, on the network with records.
TEST(NetworkVectorCommandsDrift, ResultsOfTheLines) {
    struct Expected {
        const char* line;
        std::vector<std::vector<double>> vectors;
        std::vector<vint> partition;
    };
    const Expected Cases[] = {
        {"V 1 LINESUM 1 0", {{0, 0, 0, 5, 6, 4.5}}, {}},
        {"V 1 LINESUM 1 1", {{2.5, 2, 4, 0, 7, 0}}, {}},
        {"V 1 GETCOORD 1 2", {{0.9, 0.8, 0.7, 0.6, 0.5, 0.4}}, {}},
        {"V 1 GETLOOPS 1", {{0, 0, 0, 0, 7, 0}}, {}},
        {"V 1 GETALLCOORD 1 0",
         {{0.1, 0.2, 0.3, 0.4, 0.5, 0.6},
          {0.9, 0.8, 0.7, 0.6, 0.5, 0.4},
          {0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
          {1, 4, 9, 16, 25, 36}},
         {}},
        {"C 1 NAMEC 1", {}, {1, 2, 1, 3, 2, 1}},
    };
    for (const Expected& c : Cases) {
        SCOPED_TRACE(c.line);
        World w(State::Records);
        const Outcome o = w.Macro(c.line);
        ASSERT_EQ(o.vectors.size(), c.vectors.size());
        for (std::size_t i = 0; i < c.vectors.size(); ++i)
            ExpectValues(o.vectors[i], c.vectors[i]);
        if (!c.partition.empty()) {
            EXPECT_EQ(o.partition, c.partition);
        }
    }
}

// Without a network the line-value items say so; the others end without a
// word. None makes anything.
TEST(NetworkVectorCommandsDrift, WithoutANetwork) {
    for (const char* item : {"VertexLabels1", "VertexShapes1", "N2Mode5", "BowTie11", "Input22",
                             "All26", "Output25", "x1", "aLL7", "Getdiagonal1"}) {
        World w(State::None);
        const Outcome o = w.Menu(item);
        const bool says = std::string(item) == "Input22" || std::string(item) == "All26" ||
                          std::string(item) == "Output25";
        EXPECT_EQ(o.messages, Messages(says ? "Network needed." : "")) << item;
        EXPECT_FALSE(o.partition.has_value()) << item;
        EXPECT_TRUE(o.vectors.empty()) << item;
    }
}

// A line's axis out of 1..3 is refused before anything is made.
TEST(NetworkVectorCommandsDrift, AxisOutOfRange) {
    World w(State::Records);
    const Outcome o = w.Macro("V 1 GETCOORD 1 4");
    EXPECT_EQ(o.messages, Messages("Coordinate must be 1 (x), 2 (y) or 3 (z)."));
    EXPECT_TRUE(o.vectors.empty());
}

// The transforms by a constant: the item asks it in the one-field box,
// proposed the same every time; the line carries it.
TEST(VectorCommandsDrift, ConstantsMenuAndMacroAgree) {
    struct ConstantCase {
        const char* item;
        const char* answer; // "<ok>": the proposal
        const char* line;
        std::vector<double> values;
        const char* message; // "" when the command runs
        std::vector<double> made;
    };
    const ConstantCase Cases[] = {
        {"Multiplyby1", "3", "V 2 MUL1VEC 1 by 3 (2)", {2, -4}, "", {6, -12}},
        {"Multiplyby1", "<ok>", "V 2 MUL1VEC 1 by 1 (2)", {2, -4}, "", {2, -4}},
        {"Divideby1", "-4", "V 2 DIV1VEC 1 by -4 (2)", {2, -4}, "", {-0.5, 1}},
        {"Divideby1", "0", "V 2 DIV1VEC 1 by 0 (2)", {2, -4}, "", {}},
        {"AddConstant2", "-1.5", "V 2 ADDCONSTVEC 1 -1.5 (2)", {2, -4}, "", {0.5, -5.5}},
        {"AddConstant2", "<ok>", "V 2 ADDCONSTVEC 1 0 (2)", {2, -4}, "", {2, -4}},
        {"Power1", "2", "V 2 POWER1VEC 1 to 2 (2)", {2, 3}, "", {4, 9}},
        {"Power1",
         "10",
         "V 2 POWER1VEC 1 to 10 (1)",
         {30},
         "Number in vector or exponent too large!",
         {}},
        {"Power1",
         "2",
         "V 2 POWER1VEC 1 to 2 (2)",
         {2, -3},
         "All components must be positive numbers!",
         {}},
    };
    for (const ConstantCase& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld(State::None), macroWorld(State::None);
        menuWorld.WithVector(c.values);
        macroWorld.WithVector(c.values);
        const Outcome menu = menuWorld.Menu(c.item, {c.answer});
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, Messages(c.message));
        EXPECT_EQ(macro.messages, Messages(c.message));
        EXPECT_EQ(menu.vectors, macro.vectors);
        EXPECT_EQ(menu.titles, macro.titles);
        ASSERT_EQ(menu.vectors.size(), c.made.empty() ? 1u : 2u);
        if (!c.made.empty()) {
            ExpectValues(menu.vectors[1], c.made);
            EXPECT_EQ(menuWorld.f.Vector.Text, menuWorld.s.CurrentVector->vsebina);
        } else {
            EXPECT_TRUE(menuWorld.f.Vector.Items.empty());
        }
    }
}

// Without a vector the items end before they ask.
TEST(VectorCommandsDrift, ConstantsWithoutAVectorAskNothing) {
    for (const char* item : {"Multiplyby1", "Divideby1", "AddConstant2", "Power1"}) {
        World w(State::None);
        w.f.Item(item).OnClick();
        EXPECT_TRUE(w.d.Records().empty()) << item;
        EXPECT_EQ(w.s.VectorList, nullptr) << item;
    }
}

// Each item asks under its caption and prompt (Power's prompt ends with a
// blank), proposing the same value every time: nothing is remembered.
TEST(VectorCommandsDrift, ConstantsAreAskedUnderTheirTextsAndProposedEveryTime) {
    World w(State::None);
    w.WithVector({2, 4});
    w.Menu("Multiplyby1", {"3"});
    w.Menu("Multiplyby1", {"<ok>"});
    w.Menu("Power1", {"<cancel>"});
    const Outcome o = w.Result();
    ASSERT_EQ(o.vectors.size(), 3u);
    EXPECT_EQ(o.vectors[2], (std::vector<double>{6, 12}));
    const auto& records = w.d.Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].caption, "Multiply by");
    EXPECT_EQ(records[0].text, "Multiply vector by");
    EXPECT_EQ(records[2].caption, "Power");
    EXPECT_EQ(records[2].text, "Exponent ");
}

// A played macro asks each constant again, proposing the line's; Cancel ends
// the line with nothing made. Outside a played macro the line asks nothing.
TEST(VectorCommandsDrift, APlayedMacroAsksTheConstantAgain) {
    struct ReaskCase {
        const char* line;
        const char* answer;
        const char* caption;
        const char* prompt;
        std::vector<double> made; // empty: nothing
    };
    const ReaskCase Cases[] = {
        {"V 2 MUL1VEC 1 by 3", "<ok>", "Multiply by", "Multiply vector by", {6, 12}},
        {"V 2 MUL1VEC 1 by 3", "5", "Multiply by", "Multiply vector by", {10, 20}},
        {"V 2 DIV1VEC 1 by 2", "<cancel>", "Divide by", "Divide vector by", {}},
        {"V 2 ADDCONSTVEC 1 1", "<ok>", "Add Constant", "Constant to add to vector values", {3, 5}},
        {"V 2 POWER1VEC 1 to 2", "<ok>", "Power", "Exponent", {4, 16}},
    };
    for (const ReaskCase& c : Cases) {
        SCOPED_TRACE(c.line);
        World w(State::None);
        w.WithVector({2, 4});
        w.s.MacroMode = true;
        w.d.AddAnswer(c.answer);
        const Outcome o = w.Macro(c.line);
        ASSERT_EQ(w.d.Records().size(), 1u);
        EXPECT_EQ(w.d.Records()[0].caption, c.caption);
        EXPECT_EQ(w.d.Records()[0].text, c.prompt);
        ASSERT_EQ(o.vectors.size(), c.made.empty() ? 1u : 2u);
        if (!c.made.empty()) {
            ExpectValues(o.vectors[1], c.made);
        }
    }
    World w(State::None);
    w.WithVector({2, 4});
    const Outcome o = w.Macro("V 2 MUL1VEC 1 by 3");
    EXPECT_TRUE(w.d.Records().empty());
    ASSERT_EQ(o.vectors.size(), 2u);
}

} // namespace
} // namespace vanzo
