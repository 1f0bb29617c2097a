#include "layout/pivot_mds.h"

#include "layout_fixture.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace vanzo {

namespace {

class PivotMdsTest : public LayoutTest {};

// Every vertex of a 10 x 100 grid a pivot: enough work for the searches and
// products to run side by side, and more than one word of pivots per
// vertex. The layout must be the classical one of the grid's hop distances
// (C the double-centred squared distances), up to scale and shift.
TEST_F(PivotMdsTest, EveryVertexAPivotGivesTheClassicalLayout) {
    constexpr int rows = 10, cols = 100, n = rows * cols;
    std::vector<std::pair<vint, vint>> edges;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const vint v = r * cols + c + 1;
            if (c + 1 < cols)
                edges.push_back({v, v + 1});
            if (r + 1 < rows)
                edges.push_back({v, v + cols});
        }
    Graph(n, edges);
    ASSERT_TRUE(PivotMdsCommand(form, n, false));

    Eigen::MatrixXd C(n, n);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            const double d = std::abs(a / cols - b / cols) + std::abs(a % cols - b % cols);
            C(a, b) = d * d;
        }
    C.rowwise() -= C.colwise().mean();
    C.colwise() -= C.rowwise().mean();
    C *= -0.5;
    Eigen::MatrixXd got(n, 2);
    for (vint v = 1; v <= n; ++v)
        got.row(v - 1) << V(v).x, V(v).y;
    got.rowwise() -= got.colwise().mean();
    // With every vertex a pivot C is symmetric, and each axis of the layout
    // an eigenvector of C C^T = C^2, the first of the larger eigenvalue.
    double previous = 0;
    for (int a = 0; a < 2; ++a) {
        const Eigen::VectorXd axis = got.col(a).normalized();
        const Eigen::VectorXd image = C * (C * axis);
        const double value = axis.dot(image);
        EXPECT_GT(value, 0);
        EXPECT_LT((image - value * axis).norm() / value, 1e-4) << "axis " << a;
        if (a == 1) {
            EXPECT_LT(value, previous);
        }
        previous = value;
    }
    EXPECT_LT(std::abs(got.col(0).normalized().dot(got.col(1).normalized())), 1e-6);
}

// A path longer than 65,535 lines: the hop levels pass 16 bits, and the
// first axis still orders the vertices along the path.
TEST_F(PivotMdsTest, PathsLongerThanSixteenBitsOfLevels) {
    // Every vertex is at least 70,000 lines away from one end.
    constexpr vint n = 140000;
    std::vector<std::pair<vint, vint>> edges;
    for (vint v = 1; v < n; ++v)
        edges.push_back({v, v + 1});
    Graph(n, edges);
    ASSERT_TRUE(PivotMdsCommand(form, 10, false));
    const double sign = V(n).x > V(1).x ? 1 : -1;
    for (vint v = 1; v < n; ++v)
        ASSERT_LT(sign * V(v).x, sign * V(v + 1).x) << v;
}

} // namespace

// The work reads the network: the records keep their places, and the result
// holds the coordinates of the components laid out, largest first, with the
// steps told to the progress hook for each one. A refusal at the plan and a
// stop before the second component end the work there.
TEST_F(PivotMdsTest, TheWorkReadsTheNetworkAndTellsItsSteps) {
    // A cycle of 8 (vertices 1..8), a path of 6 (9..14) and an isolated 15.
    std::vector<std::pair<vint, vint>> edges;
    for (vint v = 1; v <= 8; ++v)
        edges.push_back({v, v % 8 + 1});
    for (vint v = 9; v < 14; ++v)
        edges.push_back({v, v + 1});
    const net1& net = Graph(15, edges);
    for (vint v = 1; v <= 15; ++v)
        V(v).x = V(v).y = V(v).z = 0.25;
    Random random(3);
    std::vector<std::pair<PivotMdsStep, std::int64_t>> steps;
    PivotMdsOptions o;
    o.pivots = 5;
    o.random = &random;
    o.progress = [&](PivotMdsStep step, std::int64_t count) {
        if (steps.empty() || steps.back().first != step)
            steps.emplace_back(step, count);
    };
    const PivotMds all = ComputePivotMds(net, o);
    ASSERT_TRUE(all.ran);
    EXPECT_EQ(all.plan.components, 3);
    EXPECT_EQ(all.plan.largest, 8);
    EXPECT_EQ(all.plan.pivots, 5);
    EXPECT_EQ(all.laidOut, 3);
    EXPECT_EQ(all.sizes, (std::vector<vint>{0, 8, 6, 1}));
    EXPECT_EQ(all.components[1], 1);
    EXPECT_EQ(all.components[9], 2);
    EXPECT_EQ(all.components[15], 3);
    EXPECT_EQ(all.x[15], 0.5);
    EXPECT_EQ(all.y[15], 0.5);
    for (vint v = 1; v <= 15; ++v)
        EXPECT_EQ(V(v).x, 0.25) << v;
    // Each of the two larger components: its searches, products and
    // iterations.
    using S = PivotMdsStep;
    ASSERT_GE(steps.size(), 14u);
    EXPECT_EQ(steps[0], std::make_pair(S::Start, std::int64_t{5}));
    EXPECT_EQ(steps[1].first, S::Searches);
    EXPECT_EQ(steps[2], std::make_pair(S::AllSearches, std::int64_t{5}));
    EXPECT_EQ(steps[3].first, S::Products);
    EXPECT_EQ(steps.back().first, S::Finished);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), std::make_pair(S::Start, std::int64_t{5})), 2);

    o.proceed = [](const PivotMdsPlan&) { return false; };
    steps.clear();
    EXPECT_FALSE(ComputePivotMds(net, o).ran);
    EXPECT_TRUE(steps.empty());

    o.proceed = {};
    int asked = 0;
    o.stopAsked = [&] { return ++asked > 1; };
    const PivotMds first = ComputePivotMds(net, o);
    ASSERT_TRUE(first.ran);
    EXPECT_EQ(first.laidOut, 1);
}

} // namespace vanzo
