/*
 * Clicks the menu items of the circular and layer layouts and checks the vertex places, log lines
 * and messages they leave. Answers for dialogs must be queued before the click that asks for them,
 * and the layers are placed only while PartitionShown is set. CrossedLayersTest starts from two
 * layers with crossing lines and judges an optimisation mainly by how far the total line length
 * falls.
 */
#include "layout/circular_layouts.h"
#include "layout/layers_layout.h"

#include "core/report/report_window.h"
#include "layout_fixture.h"

#include <gtest/gtest.h>

namespace vanzo {

namespace {

class CircularTest : public LayoutTest {};

double Radius(const datav& d) {
    return std::hypot(d.x - 0.5, d.y - 0.5);
}

TEST_F(CircularTest, RandomAndPermutationOrdersKeepTheCircle) {
    Cycle(6);
    form.L.Random2.OnClick();
    EXPECT_EQ(LastLog(), "E 1 RANDOMCIRCULAR");
    for (vint v = 1; v <= 6; ++v) {
        EXPECT_NEAR(Radius(V(v)), 0.4, 1e-12);
        EXPECT_DOUBLE_EQ(V(v).z, 0.5);
    }
    // Without a permutation of the network's size nothing happens.
    form.L.usingPermutation1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 RANDOMCIRCULAR");
    Permutation({3, 1, 2, 6, 5, 4});
    form.L.usingPermutation1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 PERMUTCIRCULAR 1");
    // Circle position 1 is (0.1, 0.5): the permutation's first vertex.
    EXPECT_NEAR(V(3).x, 0.1, 1e-12);
    EXPECT_NEAR(V(3).y, 0.5, 1e-12);
}

TEST_F(CircularTest, ConcentricCirclesBySize) {
    Network(16);
    // The vector counts from 0 and vertices from 1, so vertices 1 to 10 are in cluster 1, 11 to 15
    // in cluster -3 and 16 in cluster 7. The bigger cluster gets the wider circle: radius 0.475
    // for ten vertices, half of it for five, and the centre for the single one.
    std::vector<vint> part(16, 1);
    for (int i = 10; i < 15; ++i)
        part[static_cast<std::size_t>(i)] = -3; // a negative cluster number counts too
    part[15] = 7;
    Partition(part);
    form.L.Concentric1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 PARTCIRCCONC 1");
    EXPECT_NEAR(Radius(V(1)), 0.475, 1e-12);
    EXPECT_NEAR(Radius(V(11)), 0.2375, 1e-12);
    EXPECT_DOUBLE_EQ(V(16).x, 0.5);
    EXPECT_DOUBLE_EQ(V(16).y, 0.5);
}

TEST_F(CircularTest, DifferentCentersKeepClustersApart) {
    Network(6);
    for (vint v = 1; v <= 6; ++v) {
        V(v).x = v <= 3 ? 0.1 : 0.9;
        V(v).y = 0.5;
    }
    Partition({1, 1, 1, 2, 2, 2});
    form.L.DifferentCenters1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 PARTCIRCULAR 1");
    EXPECT_TRUE(InUnitSquare());
    // Each cluster a small circle: within a cluster closer than across.
    EXPECT_LT(Distance(1, 2), 0.3 * Distance(1, 4));
    EXPECT_NEAR(Distance(1, 2), Distance(4, 5), 1e-9);
}

class LayersTest : public LayoutTest {};

TEST_F(LayersTest, LayersInYPlaceRanksAndLayers) {
    Graph(5, {{1, 4}, {2, 4}, {3, 5}});
    Partition({2, 2, 2, 5, 5});
    form.PartitionShown = true;
    form.L.InyDirection1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 LAYERSNY 1");
    // Three vertices divide the width from 0.05 to 0.95 into four steps of 0.225: 0.05 + 0.225 =
    // 0.275, then 0.5 and 0.725.
    EXPECT_NEAR(V(1).x, 0.275, 1e-12);
    EXPECT_NEAR(V(2).x, 0.5, 1e-12);
    EXPECT_NEAR(V(3).x, 0.725, 1e-12);
    EXPECT_NEAR(V(1).y, 0.05, 1e-12);
    EXPECT_NEAR(V(4).y, 0.95, 1e-12);
    // One cluster only: every vertex at 0.05.
    Partition({4, 4, 4, 4, 4});
    form.L.InzDirectionRandom1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 LAYERSRZ 2");
    for (vint v = 1; v <= 5; ++v)
        EXPECT_NEAR(V(v).z, 0.05, 1e-12);
    // Not shown: nothing.
    form.PartitionShown = false;
    form.L.InyDirectionRandom1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 LAYERSRZ 2");
}

TEST_F(LayersTest, ALoopIsALineInsideALayer) {
    Graph(3, {{1, 2}});
    Partition({1, 2, 2});
    // Vertices 2 and 3 share cluster 2, but no line joins them; the one line runs between
    // clusters.
    EXPECT_TRUE(NoLineInsideLayers(form));
    AddLine(s, *s.CurrentNetwork, 3, 3, 1, 1, 1, true);
    EXPECT_FALSE(NoLineInsideLayers(form));
}

// Two layers whose lines cross: the optimisations uncross them.
class CrossedLayersTest : public LayersTest {
protected:
    void SetUp() override {
        LayersTest::SetUp();
        // Both layers stand in vertex order, so 1 lies opposite 4 while its line goes to 6. With x
        // at 0.275, 0.5 and 0.725 and 0.9 between the layers, the lines measure about 1.006 + 0.9
        // + 1.006 = 2.912 in x and y. Uncrossed they take 2.7, which leaves room for the drop of
        // 0.1 that OnTheGridInX asks for.
        Graph(6, {{1, 6}, {2, 5}, {3, 4}});
        Partition({1, 1, 1, 2, 2, 2});
        form.PartitionShown = true;
        form.L.InyDirection1.OnClick();
    }
    double Length() const { return Distanceof(1, 6) + Distanceof(2, 5) + Distanceof(3, 4); }
    double Distanceof(vint a, vint b) const { return Distance(a, b); }
};

TEST_F(CrossedLayersTest, OnTheGridInX) {
    const double before = Length();
    dialogs.AddAnswer("1\t2");
    form.L.OptimizeinXComplete1.OnClick();
    EXPECT_LT(Length(), before - 0.1);
    EXPECT_TRUE(Reported(" Initial total length: " + RealToString(before, 0, 6)));
    EXPECT_TRUE(Reported(" Final total length: " + RealToString(Length(), 0, 6)));
    EXPECT_TRUE(Reported("   100% finished (2 layers)."));
    // Nothing left to gain: "Not changed!".
    dialogs.AddAnswer("1\t2");
    form.L.OptimizeinXComplete1.OnClick();
    EXPECT_EQ(Messages().back(), "Not changed!");
}

TEST_F(CrossedLayersTest, ByExchangesWhenALineLiesInsideALayer) {
    // Both ends lie in the second cluster, so NoLineInsideLayers no longer holds. Length leaves
    // this line out and still measures the three lines between the layers.
    AddLine(s, *s.CurrentNetwork, 4, 5, 1, 1, 1, true);
    const double before = Length();
    dialogs.AddAnswers({"3\t2", "1\t2"});
    form.L.OptimizeinXForward1.OnClick();
    EXPECT_EQ(Messages().front(), "Input First Cluster [1..2].");
    EXPECT_LT(Length(), before);
}

TEST_F(CrossedLayersTest, InTheXYPlane) {
    form.L.Type3D1.OnClick();
    EXPECT_TRUE(form.L.OptimizeinXY1.Visible);
    EXPECT_FALSE(form.L.OptimizeinX1.Visible);
    // SetUp put the layers along y; laying them along z frees x and y for the optimisation. The
    // starting length has to be measured after this click.
    form.L.InzDirection1.OnClick();
    const double before = Length();
    // The distance 0 in this answer is refused with a message, and the second answer serves the
    // repeated question.
    dialogs.AddAnswer("1\t2\t0");
    dialogs.AddAnswer("1\t2\t2");
    form.L.OptimizeinXYComplete1.OnClick();
    EXPECT_EQ(Messages().front(),
              "Input distance from given position to check\n(number larger than 0).");
    // Layers in z: each upper vertex comes near above its partner.
    EXPECT_LT(Length(), 0.5 * before);
}

TEST_F(CrossedLayersTest, AveragingAndTiling) {
    dialogs.AddAnswer("1\t2\t2");
    form.L.AveragingxForward1.OnClick();
    EXPECT_TRUE(Reported(std::string(78, '=')));
    EXPECT_TRUE(InUnitSquare());
    form.L.TileinxDirection1.OnClick();
    // Tiled: the vertices of a layer hold different slots.
    EXPECT_NE(V(1).x, V(2).x);
    EXPECT_NE(V(2).x, V(3).x);
    form.L.TileinxyPlane1.OnClick();
    // In the plane two slots may share a row or a column, so only equal x and equal y together
    // would mean one slot.
    EXPECT_FALSE(V(4).x == V(5).x && V(4).y == V(5).y);
}

} // namespace

} // namespace vanzo
