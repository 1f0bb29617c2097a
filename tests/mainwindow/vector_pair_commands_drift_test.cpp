// The Vectors menu's items and the macro lines of the first vector with the
// second, side by side: the same vectors from the same two, and on vectors
// that do not fit each path's own words and nothing made. The item takes the
// vector the second selector shows, none while it is hidden.
#include "mainwindow/network_vector_world.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vanzo {
namespace {

using namespace network_vector_world;

// Vectors 1 {1, 2}, 2 {5} (a scalar), 3 {3, 4, 6}, 4 {3, 7}, 5 {2, 2}.
void GivenVectors(World& w) {
    const std::vector<std::vector<double>> given = {{1, 2}, {5}, {3, 4, 6}, {3, 7}, {2, 2}};
    for (const std::vector<double>& values : given) {
        w.WithVector(values);
        w.s.CurrentVector->vsebina = std::to_string(w.s.CurrentVector->oznaka_tabele) + ". Given";
    }
}

vec* Numbered(const Session& s, int number) {
    for (vec* v = s.VectorList; v != nullptr; v = v->nasl)
        if (v->oznaka_tabele == number)
            return v;
    return nullptr;
}

// The first vector current, the second shown in the second selector; the
// coordinate items' questions are no messages.
Outcome ClickWith(World& w, const char* item, int first, int second,
                  std::vector<std::string> answers = {}) {
    w.s.CurrentVector = Numbered(w.s, first);
    w.f.Drugivekt.Visible = true;
    w.f.Drugivekt.Text = Numbered(w.s, second)->vsebina;
    Outcome o = w.Menu(item, std::move(answers));
    std::erase_if(o.messages, [](const std::string& m) {
        return m == "Denormalize from Vanzo Draw window size?" ||
               m == "Normalize for Vanzo Draw window size?";
    });
    return o;
}

constexpr const char* Elementwise = "Select two Vectors of same dimensions\n(or one Scalar) first.";
constexpr const char* LineElementwise =
    "Vectors must be of same dimensions\n(or one Vector and one Scalar).";
constexpr const char* Statistics = "Select two vectors of same dimensions first!";
constexpr const char* Coordinates = "Select two vectors of same dimensions first.";
constexpr const char* LineSameDimensions = "Vectors must be of same dimensions!";

TEST(VectorPairCommandsDrift, MenuAndMacroAgree) {
    struct PairCase {
        const char* item;
        int first, second;
        const char* answer; // to the item's question, "" when it asks none
        const char* line;
        const char* menuMessage; // "" when it runs
        const char* lineMessage;
        std::size_t made; // vectors
    };
    const PairCase Cases[] = {
        {"AddVectors1", 1, 2, "", "V 6 ADDV 1 2 (2)", "", "", 1},
        {"Subtract1", 2, 1, "", "V 6 SUBV 2 1 (2)", "", "", 1},
        {"MultiplyVectors1", 1, 4, "", "V 6 MULV 1 4 (2)", "", "", 1},
        {"DivideFirstbySecond1", 4, 1, "", "V 6 DIVV 4 1 (2)", "", "", 1},
        {"MinV1V21", 1, 2, "", "V 6 MINV 1 2 (2)", "", "", 1},
        {"MaxV1V21", 1, 2, "", "V 6 MAXV 1 2 (2)", "", "", 1},
        {"AddVectors1", 1, 3, "", "V 6 ADDV 1 3 (2)", Elementwise, LineElementwise, 0},
        {"MaxV1V21", 3, 4, "", "V 6 MAXV 3 4 (3)", Elementwise, LineElementwise, 0},
        {"FuseVectors1", 1, 3, "", "V 6 FUSEV 1 3 (5)", "", "", 1},
        {"LinearRegression1", 1, 4, "", "V 7 LINREG 1 4 (2)", "", "", 2},
        {"LinearRegression1", 1, 3, "", "V 7 LINREG 1 3 (2)", Statistics, LineSameDimensions, 0},
        // A vector that does not vary: the Report says so, nothing is made.
        {"LinearRegression1", 1, 5, "", "V 7 LINREG 1 5 (2)", "", "", 0},
        {"Info2", 1, 4, "", "V 1 INFO2VEC 1 4 (2)", "", "", 0},
        {"Info2", 1, 3, "", "V 1 INFO2VEC 1 3 (2)", Statistics, LineSameDimensions, 0},
        {"CartesianPolar2", 1, 4, "no", "V 7 CARTPOL 1 4 (2)", "", "", 2},
        {"CartesianPolar2", 1, 4, "yes", "V 7 CARTPOLN 1 4 (2)", "", "", 2},
        {"PolarCartesian1", 4, 1, "no", "V 7 POLCART 4 1 (2)", "", "", 2},
        {"PolarCartesian1", 4, 1, "yes", "V 7 POLCARTN 4 1 (2)", "", "", 2},
        {"CartesianPolar2", 1, 3, "", "V 7 CARTPOL 1 3 (2)", Coordinates, LineSameDimensions, 0},
        {"PolarCartesian1", 3, 1, "", "V 7 POLCARTN 3 1 (3)", Coordinates, LineSameDimensions, 0},
    };
    for (const PairCase& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld(State::None), macroWorld(State::None);
        GivenVectors(menuWorld);
        GivenVectors(macroWorld);
        std::vector<std::string> answers;
        if (*c.answer)
            answers.push_back(c.answer);
        const Outcome menu = ClickWith(menuWorld, c.item, c.first, c.second, answers);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        EXPECT_EQ(menu.messages, Messages(c.menuMessage));
        EXPECT_EQ(macro.messages, Messages(c.lineMessage));
        EXPECT_EQ(menu.vectors.size(), 5 + c.made);
        EXPECT_EQ(menu.vectors, macro.vectors);
        EXPECT_EQ(menu.titles, macro.titles);
        EXPECT_EQ(menuWorld.s.ReportedConstant, macroWorld.s.ReportedConstant);
        // The menu shows what it made: one new vector, or the list refilled.
        if (c.made > 0) {
            EXPECT_EQ(menuWorld.f.Vector.Text, menuWorld.s.CurrentVector->vsebina);
            EXPECT_EQ(menuWorld.f.Vector.Items.size(), c.made == 1 ? 1u : menu.vectors.size());
        } else {
            EXPECT_TRUE(menuWorld.f.Vector.Items.empty());
        }
    }
}

// A hidden second selector names no vector: each item says so in its words,
// and the coordinate items ask nothing.
TEST(VectorPairCommandsDrift, HiddenSecondVectorIsNone) {
    World w(State::None);
    GivenVectors(w);
    w.s.CurrentVector = Numbered(w.s, 1);
    w.f.Drugivekt.Text = Numbered(w.s, 4)->vsebina;
    w.f.Drugivekt.Visible = false;
    for (const char* item : {"AddVectors1", "FuseVectors1", "Info2", "CartesianPolar2"})
        w.f.Item(item).OnClick();
    EXPECT_EQ(w.d.MessageTexts(),
              (std::vector<std::string>{Elementwise, "Select two Vectors first.", Statistics,
                                        Coordinates}));
    EXPECT_EQ(w.Result().vectors.size(), 5u);
}

// Cartesian -> Polar asks whether to denormalize from the Draw window's
// square and refills the vector selector.
TEST(VectorPairCommandsDrift, CoordinateTransformsAskAndRefill) {
    World w(State::None);
    w.WithVector({0.5, 0.1});
    w.s.CurrentVector->vsebina = "1. y";
    w.WithVector({0.9, 0.5});
    w.s.CurrentVector->vsebina = "2. x";
    w.f.Drugivekt.Visible = true;
    w.f.Drugivekt.Text = "1. y";
    const Outcome o = w.Menu("CartesianPolar2", {"yes"});
    ASSERT_EQ(o.vectors.size(), 4u);
    EXPECT_NEAR(w.s.CurrentVector->p[2], 90, 1e-12);
    EXPECT_EQ(w.f.Vector.Items.size(), 4u);
    EXPECT_EQ(w.f.Vector.Text, w.s.CurrentVector->vsebina);
    EXPECT_NE(w.s.CurrentVector->vsebina.find(". Denormalized Polar angle"), std::string::npos);
}

} // namespace
} // namespace vanzo
