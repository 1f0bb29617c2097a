#include "layout/energy_layouts.h"

#include "layout_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <tuple>

namespace vanzo {

namespace {

class EnergyTest : public LayoutTest {};

TEST_F(EnergyTest, KamadaKawaiSpreadsACycleEvenly) {
    Cycle(8);
    form.L.Free1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 KAMADA");
    EXPECT_TRUE(InUnitSquare());
    // Neighbours on the cycle lie at nearly one distance, opposite vertices
    // about as far apart as a regular octagon puts them.
    std::vector<double> sides;
    for (vint v = 1; v <= 8; ++v)
        sides.push_back(Distance(v, v % 8 + 1));
    const auto [lo, hi] = std::minmax_element(sides.begin(), sides.end());
    EXPECT_LT(*hi / *lo, 1.1);
    EXPECT_NEAR(Distance(1, 5) / sides[0], 1 / std::sin(3.141592653589793 / 8), 0.15);
}

TEST_F(EnergyTest, NothingWithoutLinesOrOverTheDrawingLimit) {
    Network(4);
    form.L.Free1.OnClick();
    form.L.Frucht2D1.OnClick();
    form.L.TileComponents1.OnClick();
    EXPECT_TRUE(LogLines().empty());
    Cycle(5);
    s.Options.MaxVerticesToDraw = 4;
    EXPECT_FALSE(RunEnergyLayout(form, EnergyLayoutKind::KamadaFree));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(EnergyTest, FixedEndsKeepTheirCornersAndAreNotLogged) {
    Chain(6);
    form.L.FixFirstLast1.OnClick();
    EXPECT_TRUE(LogLines().empty());
    EXPECT_TRUE(form.L.FixFirstLast1.Checked);
    // Fixed at (0.15, 0.85) and (0.85, 0.15), then one scale for both axes.
    EXPECT_NEAR(V(1).x, 1 - V(1).y, 1e-9);
    EXPECT_NEAR(V(6).x, 1 - V(6).y, 1e-9);
    EXPECT_LT(V(1).x, V(6).x);
    // The path runs from one corner to the other.
    for (vint v = 1; v < 6; ++v)
        EXPECT_LT(V(v).x, V(v + 1).x + 1e-9);
}

TEST_F(EnergyTest, FixOneVertexAsksUntilAVertexOrCancel) {
    Chain(4);
    dialogs.AddAnswers({"9", "<cancel>"});
    form.L.FixMiddle1.OnClick();
    const auto before = Places();
    dialogs.AddAnswer("2");
    form.L.FixMiddle1.OnClick();
    EXPECT_NE(Places(), before);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(EnergyTest, FixSelectedVerticesKeepsClusterMembersInPlace) {
    Chain(5);
    for (vint v = 1; v <= 5; ++v) {
        V(v).x = 0.1 * v;
        V(v).y = 0.3;
    }
    form.L.FixSelected1.OnClick();
    EXPECT_EQ(Messages().back(), "Network and Partition of equal size needed.");
    Partition({1, 0, 0, 0, 2});
    form.L.FixSelected1.OnClick();
    EXPECT_DOUBLE_EQ(V(1).x, 0.1);
    EXPECT_DOUBLE_EQ(V(5).x, 0.5);
    EXPECT_NE(V(3).y, 0.3);
    // Every vertex in a cluster above 0: the warning and no optimisation.
    Partition({1, 1, 1, 1, 1});
    form.L.FixSelected1.OnClick();
    EXPECT_EQ(Messages().back(), "No vertices in cluster 0 - positions of all vertices are fixed!");
    // The user's partition keeps its values.
    EXPECT_EQ(s.CurrentPartition->p[1], 1);
}

TEST_F(EnergyTest, RefusalsGiveMessagesAndNoLogLine) {
    // Only loops: no two vertices at a finite distance.
    Graph(3, {{1, 1}, {2, 2}});
    EXPECT_FALSE(RunEnergyLayout(form, EnergyLayoutKind::KamadaFree));
    EXPECT_EQ(Messages().back(), "No two vertices are joined by a path: nothing to lay out.");
    // The distance matrix is checked before it is allocated.
    Cycle(40);
    s.MemoryBudget = 1000;
    EXPECT_FALSE(RunEnergyLayout(form, EnergyLayoutKind::KamadaFree));
    EXPECT_EQ(Messages().back(),
              "Not enough memory for the distance matrix of the layout (40 x 40).");
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(EnergyTest, InterruptsStopTheLayoutWhichStillFinishes) {
    Cycle(30);
    form.L.InterruptPeriod = 0;
    clock.Advance(std::chrono::seconds(5));
    // The timer starts at the run; a clock that moves on each redraw makes
    // every check due.
    form.Present = [this](const DrawSurface&) { clock.Advance(std::chrono::seconds(2)); };
    form.L.StopAfterFirstInterrupt1.Checked = true;
    EXPECT_TRUE(RunEnergyLayout(form, EnergyLayoutKind::KamadaFree));
    EXPECT_EQ(LastLog(), "E 1 KAMADA");
    EXPECT_TRUE(InUnitSquare());
    // A No to the question ends it too; a "#" typed in the Report as well.
    form.L.StopAfterFirstInterrupt1.Checked = false;
    dialogs.AddAnswer("no");
    EXPECT_TRUE(RunEnergyLayout(form, EnergyLayoutKind::Fruchterman2D));
    EXPECT_EQ(LastLog(), "E 1 FRUCHT");
    EXPECT_EQ(Messages().back(), "Still want to continue?");
    s.StopRequested = true;
    form.L.InterruptNo1.OnClick();
    EXPECT_TRUE(RunEnergyLayout(form, EnergyLayoutKind::Fruchterman3D));
}

TEST_F(EnergyTest, FruchtermanReingoldIn2DAnd3D) {
    Cycle(12);
    form.L.Frucht2D1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 FRUCHT");
    EXPECT_TRUE(InUnitSquare());
    for (vint v = 1; v <= 12; ++v)
        EXPECT_DOUBLE_EQ(V(v).z, 0.5);
    // Lines are shorter than the distance across the cycle.
    EXPECT_LT(Distance(1, 2), Distance(1, 7));
    form.L.Frucht3D1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 FRUCHT3D");
    bool zMoved = false;
    for (vint v = 1; v <= 12; ++v)
        zMoved = zMoved || V(v).z != 0.5;
    EXPECT_TRUE(zMoved);
}

TEST_F(EnergyTest, FruchtermanReingoldOnALargeNetworkGroupsDistantVertices) {
    // Above 1,000 vertices the repulsion of distant vertices is grouped.
    const vint n = 1500;
    Cycle(n);
    ASSERT_TRUE(RunEnergyLayout(form, EnergyLayoutKind::Fruchterman2D));
    EXPECT_TRUE(InUnitSquare());
    double lines = 0, across = 0;
    for (vint v = 1; v <= n; ++v) {
        lines += Distance(v, v % n + 1) / n;
        across += Distance(v, (v + n / 2 - 1) % n + 1) / n;
    }
    EXPECT_LT(lines * 5, across);
}

TEST_F(EnergyTest, FactorKeepsThePreviousValueForZeroAndAsksAgainWhenNegative) {
    dialogs.AddAnswers({"-1", "2.5"});
    form.L.Factor1.OnClick();
    EXPECT_DOUBLE_EQ(form.L.FruchtFaktor, 2.5);
    EXPECT_EQ(form.L.Factor1.Caption, "Factor: 2.50");
    dialogs.AddAnswer("0");
    form.L.Factor1.OnClick();
    EXPECT_DOUBLE_EQ(form.L.FruchtFaktor, 2.5);
    EXPECT_EQ(form.L.Factor1.Caption, "Factor: 2.50");
}

TEST_F(EnergyTest, TileComponentsPutsFiveComponentsInTwoRows) {
    // Components of sizes 5, 4, 3, 2 and 1 (vertex 15 alone).
    Graph(15,
          {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 7}, {7, 8}, {8, 9}, {10, 11}, {11, 12}, {13, 14}});
    form.L.TileComponents1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 TILE");
    EXPECT_TRUE(InUnitSquare());
    // Three columns: components 1..3 in the first row, 4 and 5 in the second.
    EXPECT_LT(std::max({V(1).y, V(6).y, V(10).y}), std::min(V(13).y, V(15).y));
    EXPECT_LT(V(1).x, V(6).x);
    EXPECT_LT(V(6).x, V(10).x);
    EXPECT_LT(V(13).x, V(15).x);
}

TEST_F(EnergyTest, SeparateComponentsLaysEachOutAndTilesThem) {
    // One line and isolated vertices: the pair one above the other.
    Graph(5, {{2, 4}});
    form.L.SeparateComponents1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 KAMADACOMP");
    EXPECT_NEAR(V(2).x, V(4).x, 1e-9);
    EXPECT_NE(V(2).y, V(4).y);
    EXPECT_TRUE(InUnitSquare());
    EXPECT_FALSE(form.L.Component1.Visible);
    // Two cycles: each laid out on its own.
    Graph(10, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 6}});
    EXPECT_TRUE(RunEnergyLayout(form, EnergyLayoutKind::KamadaComponents));
    EXPECT_LT(Distance(1, 2), Distance(1, 7));
}

// Kamada-Kawai by components and inside clusters takes the line values as
// distances (dissimilarities) or their inverses (similarities): on the path
// 1-2-3-4 with values 1, 1, 4 the last step is four times the first, or a
// quarter of it. Vertices 5-8 form a second path, joined to the first by
// the line 4-5 only between the clusters. A cluster is scaled alike in x
// and y; a component is stretched to its tile in x and y apart, so there
// only the order of the steps is kept.
TEST_F(EnergyTest, PartsTakeUnequalLineValuesAsDistancesOrSimilarities) {
    struct Case {
        EnergyLayoutKind kind;
        bool similarities;
        double ratio; // Distance(3, 4) / Distance(1, 2)
    };
    constexpr auto Components = EnergyLayoutKind::KamadaComponents;
    constexpr auto Clusters = EnergyLayoutKind::KamadaInsideClusters;
    const Case cases[] = {{Components, false, 4},
                          {Components, true, 0.25},
                          {Clusters, false, 4},
                          {Clusters, true, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.similarities);
        net1& net = Network(8);
        const std::tuple<vint, vint, double> lines[] = {{1, 2, 1}, {2, 3, 1}, {3, 4, 4},
                                                        {5, 6, 1}, {6, 7, 2}, {7, 8, 1}};
        for (const auto& [a, b, value] : lines)
            AddLine(s, net, a, b, 1, 1, value, true);
        for (vint v = 1; v <= 8; ++v) {
            V(v).x = 0.1 * v;
            V(v).y = 0.2 + 0.15 * (v % 3);
        }
        if (c.kind == Clusters) {
            AddLine(s, net, 4, 5, 1, 1, 1, true);
            Partition({1, 1, 1, 1, 2, 2, 2, 2});
        }
        (c.similarities ? form.Similarities2 : form.Dissimilarities1).OnClick();
        ASSERT_TRUE(RunEnergyLayout(form, c.kind));
        const double last = Distance(3, 4) / Distance(1, 2);
        const double middle = Distance(6, 7) / Distance(5, 6);
        if (c.kind == Clusters) {
            EXPECT_NEAR(last, c.ratio, c.ratio * 0.1);
            EXPECT_NEAR(Distance(2, 3) / Distance(1, 2), 1, 0.1);
            EXPECT_NEAR(middle, c.similarities ? 0.5 : 2, 0.2);
        } else if (c.similarities) {
            EXPECT_LT(last, 0.5);
            EXPECT_LT(middle, 0.8);
        } else {
            EXPECT_GT(last, 2);
            EXPECT_GT(middle, 1.25);
        }
    }
}

TEST_F(EnergyTest, InsideClustersShrinksEachClusterAroundItsCentre) {
    Graph(8, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {4, 5}});
    for (vint v = 1; v <= 8; ++v) {
        V(v).x = v <= 4 ? 0.2 : 0.8;
        V(v).y = 0.1 * v;
    }
    form.L.OptimizeInsideClusters1.OnClick();
    EXPECT_EQ(Messages().back(), "Network and Partition of equal size needed.");
    Partition({1, 1, 1, 1, 2, 2, 2, 2});
    form.L.OptimizeInsideClusters1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 KAMADAINSIDE 1");
    // The clusters stay apart, left and right.
    for (vint v = 1; v <= 4; ++v)
        EXPECT_LT(V(v).x, V(v + 4).x);
    // A cluster of four without lines inside cannot be laid out: a message.
    Partition({1, 2, 1, 2, 1, 2, 1, 2});
    EXPECT_TRUE(RunEnergyLayout(form, EnergyLayoutKind::KamadaInsideClusters));
    EXPECT_EQ(Messages().back(),
              "2 clusters have no lines inside: their vertices were not laid out.");
}

TEST_F(EnergyTest, SelectedGroupMovesOnlyTheAreaAndKeepsItThere) {
    Chain(6);
    const double xs[] = {0.1, 0.2, 0.3, 0.6, 0.7, 0.8};
    for (vint v = 1; v <= 6; ++v) {
        V(v).x = xs[v - 1];
        V(v).y = 0.2 + 0.01 * v;
    }
    form.ZoomWindow = ZoomRect{0, 0.5, 0, 0.5};
    form.L.SelectedGroupOnly1.OnClick();
    EXPECT_TRUE(LogLines().empty());
    // Vertex 4 is an outside neighbour: fixed. 5 and 6 are not in the group.
    EXPECT_DOUBLE_EQ(V(4).x, 0.6);
    EXPECT_DOUBLE_EQ(V(5).x, 0.7);
    for (vint v = 1; v <= 3; ++v) {
        EXPECT_GE(V(v).x, 0);
        EXPECT_LE(V(v).x, 0.5);
        EXPECT_GE(V(v).y, 0);
        EXPECT_LE(V(v).y, 0.5);
    }
    EXPECT_EQ(form.ZoomWindow, (ZoomRect{0, 0.5, 0, 0.5}));
}

TEST_F(EnergyTest, AClickWhileALayoutRunsIsIgnored) {
    Cycle(10);
    // A click that arrives with the window events let through mid-layout.
    int nested = 0;
    form.ProcessMessages = [&] {
        ++nested;
        form.L.Frucht2D1.OnClick();
    };
    form.L.InterruptPeriod = 0;
    clock.Advance(std::chrono::seconds(1));
    form.Present = [this](const DrawSurface&) { clock.Advance(std::chrono::seconds(1)); };
    form.L.StopAfterFirstInterrupt1.Checked = true;
    form.L.Free1.OnClick();
    EXPECT_GT(nested, 0);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"E 1 KAMADA"});
    form.L.Frucht2D1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 FRUCHT");
}

// A clock that moves 60 ms at each reading: every other look at it finds the
// 100 ms of the event pump gone.
class MovingClock final : public Clock {
public:
    std::chrono::system_clock::time_point Now() const override { return {}; }
    std::int64_t MonotonicMilliseconds() const override { return ms_ += 60; }

private:
    mutable std::int64_t ms_ = 0;
};

TEST_F(EnergyTest, WindowEventsGoThroughWhileTheDistancesAreTaken) {
    MovingClock moving;
    s.clock = &moving;
    form.L.InterruptNo1.OnClick();
    // Hop counts (values forgotten) and the closed line values.
    for (char mode : {'n', 'd'}) {
        SCOPED_TRACE(mode);
        Graph(12,
              {{1, 2},
               {2, 3},
               {3, 4},
               {4, 5},
               {5, 6},
               {6, 7},
               {7, 8},
               {8, 9},
               {9, 10},
               {10, 11},
               {11, 12},
               {12, 1},
               {1, 7}},
              2);
        AddLine(s, *s.CurrentNetwork, 3, 9, 1, 1, 5, true);
        form.Options.LineValues = static_cast<LineValueKind>(mode);
        int beforeFirstPicture = 0;
        bool painted = false;
        form.ProcessMessages = [&] { beforeFirstPicture += painted ? 0 : 1; };
        form.Present = [&](const DrawSurface&) { painted = true; };
        EXPECT_TRUE(RunEnergyLayout(form, EnergyLayoutKind::KamadaFree));
        EXPECT_TRUE(painted);
        EXPECT_GE(beforeFirstPicture, 5);
    }
    s.clock = &clock;
}

TEST_F(EnergyTest, SteppingLaysOutEachNetworkItReaches) {
    Cycle(5);
    Cycle(6);
    s.CurrentNetwork = s.NetworkList;
    form.Network3.OnClick();
    form.KamadaKawai1.OnClick();
    form.Next1.OnClick();
    EXPECT_EQ(s.CurrentNetwork->oznaka_tabele, 2);
    EXPECT_EQ(LastLog(), "E 2 KAMADACOMP");
    form.FruchtRein3D1.OnClick();
    form.Previous1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 FRUCHT3D");
}

} // namespace

} // namespace vanzo
