#include "core/numeric/thread_team.h"
#include "layout/pivot_distances.h"
#include "layout/pivot_products.h"

#include "layout_fixture.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>

#include <algorithm>
#include <cstdint>

namespace vanzo {

namespace {

class PivotProductsTest : public LayoutTest {
protected:
    enum class Shape { Whole, Apart, Joined };
    // A random tree on n vertices with extra random lines; Apart: the last
    // ten vertices form a path of their own; Joined: two such networks with
    // a path of forty vertices between them.
    LayoutGraph RandomGraph(vint n, Shape shape) {
        Random r(11);
        std::vector<std::pair<vint, vint>> e;
        const auto tree = [&](vint first, vint size) {
            for (vint v = 1; v < size; ++v)
                e.push_back({first + static_cast<vint>(r.Below(v)), first + v});
            for (vint i = 0; i < size / 2; ++i)
                e.push_back({first + static_cast<vint>(r.Below(size)),
                             first + static_cast<vint>(r.Below(size))});
        };
        const auto path = [&](vint from, vint to) {
            for (vint v = from; v < to; ++v)
                e.push_back({v, v + 1});
        };
        if (shape == Shape::Joined) {
            const vint half = (n - 40) / 2;
            tree(1, half);
            path(half, half + 41);
            tree(half + 41, n - half - 40);
        } else {
            const vint size = shape == Shape::Apart ? n - 10 : n;
            tree(1, size);
            path(size + 1, n);
        }
        Graph(n, e);
        return WholeLayoutGraph(*s.CurrentNetwork);
    }
};

// Pivot counts that take one, two and four words a pass, and two passes;
// the searches push and pull in turn (and push again and pull again across
// the joining path), on the larger network in slices side by side; levels
// stored in rows (under masks or blended where the processor has them) and
// straight into the tiles. Every level is the plain search's.
TEST_F(PivotProductsTest, LevelsAreThoseOfOneSearchAPivot) {
    struct Case {
        vint n;
        std::size_t k, parts;
    };
    for (const PivotStores stores : {PivotStores::Best, PivotStores::Plain})
        for (const Shape shape : {Shape::Whole, Shape::Apart, Shape::Joined})
            for (const Case c : {Case{700, 37, 1}, Case{700, 100, 1}, Case{700, 150, 1},
                                 Case{700, 300, 1}, Case{40000, 100, 4}, Case{40000, 150, 3}}) {
                const vint n = c.n;
                const std::size_t k = c.k;
                const LayoutGraph g = RandomGraph(n, shape);
                std::vector<vint> pivots;
                for (std::size_t i = 0; i < k; ++i)
                    pivots.push_back(static_cast<vint>(i * 7 % static_cast<std::size_t>(n)) + 1);
                PivotLevels<std::uint8_t> d;
                ThreadTeam team(c.parts);
                ASSERT_TRUE(PivotDistances(
                    g, pivots, d, team, [](std::size_t) {}, stores));
                EXPECT_EQ(d.anyUnreached, shape == Shape::Apart);
                std::vector<std::int32_t> dist;
                std::vector<vint> queue;
                std::size_t longest = 0;
                for (std::size_t i = 0; i < k; ++i) {
                    HopDistances(g, pivots[i], dist, queue);
                    for (vint v = 1; v <= n; ++v) {
                        const std::int32_t want = dist[static_cast<std::size_t>(v)];
                        const std::uint8_t got = d.At(i, static_cast<std::size_t>(v - 1));
                        if (want < 0)
                            ASSERT_EQ(got, Unreached<std::uint8_t>) << k << " " << i << " " << v;
                        else
                            ASSERT_EQ(got, want) << k << " " << i << " " << v;
                        if (want > 0)
                            longest = std::max(longest, static_cast<std::size_t>(want));
                    }
                }
                EXPECT_EQ(d.longest, longest);
            }
}

// The searches' graph of the whole network (built straight from the lines'
// ring) has the layouts' graph's neighbours in the same order, loops once
// and parallel lines each time, and its records.
TEST_F(PivotProductsTest, SearchGraphHasTheNeighboursOfTheWhole) {
    const LayoutGraph whole = RandomGraph(3000, Shape::Apart);
    const LayoutGraph hop = HopLayoutGraph(*s.CurrentNetwork);
    EXPECT_EQ(hop.n, whole.n);
    EXPECT_EQ(hop.start, whole.start);
    EXPECT_EQ(hop.adjacency, whole.adjacency);
    EXPECT_EQ(WholeRecords(*s.CurrentNetwork), whole.record);
}

Eigen::Map<const Eigen::MatrixXd> View(const DenseMatrix& m) {
    return {m.data.data(), static_cast<Eigen::Index>(m.rows), static_cast<Eigen::Index>(m.cols)};
}

DenseMatrix Dense(const Eigen::MatrixXd& m) {
    DenseMatrix d(static_cast<std::size_t>(m.rows()), static_cast<std::size_t>(m.cols()));
    std::copy_n(m.data(), m.size(), d.data.data());
    return d;
}

// The sums and the projection of levels in L against the products of the
// squared distances in doubles: exactly equal in integers (8-bit levels),
// equal up to rounding in doubles (wider levels).
template <class L> void CheckSums(const LayoutGraph& g, std::size_t k, bool exact) {
    const vint n = g.n;
    std::vector<vint> pivots;
    for (std::size_t i = 0; i < k; ++i)
        pivots.push_back(static_cast<vint>(i * 3 + 1));
    PivotLevels<L> d;
    ThreadTeam alone(1);
    ASSERT_TRUE(PivotDistances(g, pivots, d, alone, [](std::size_t) {}));
    Eigen::MatrixXd D2(static_cast<Eigen::Index>(k), n);
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t v = 0; v < static_cast<std::size_t>(n); ++v) {
            const double l = d.At(i, v);
            D2(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(v)) = l * l;
        }
    const Eigen::MatrixXd Y = Eigen::MatrixXd::Random(n, 2);
    const Eigen::MatrixXd U = Eigen::MatrixXd::Random(static_cast<Eigen::Index>(k), 3);
    const PivotSums sums = SumPivotProducts(d, Dense(Y), alone);
    const Eigen::MatrixXd G = D2 * D2.transpose();
    const Eigen::VectorXd S = D2.rowwise().sum();
    const Eigen::Map<const Eigen::VectorXd> gotS(sums.S.data(),
                                                 static_cast<Eigen::Index>(sums.S.size()));
    if (exact) {
        EXPECT_EQ(View(sums.G), G) << k;
        EXPECT_EQ(gotS, S) << k;
    } else {
        EXPECT_LT((View(sums.G) - G).norm(), 1e-12 * G.norm()) << k;
        EXPECT_LT((gotS - S).norm(), 1e-12 * S.norm()) << k;
    }
    EXPECT_LT((View(sums.P) - D2 * Y).norm(), 1e-9 * (D2 * Y).norm()) << k;
    DenseMatrix X;
    ProjectOnPivots(d, Dense(U), X, alone);
    EXPECT_LT((View(X) - D2.transpose() * U).norm(), 1e-9 * (D2.transpose() * U).norm()) << k;
}

// The sums in integers (short distances, every vertex reached) equal the
// products of the squared distances in doubles, and so does the layout's
// projection; over whole and partial tiles of vertices, with pivot counts
// that are and are not a multiple of the products' row blocks. Wider
// levels take the sums in doubles, block by block.
TEST_F(PivotProductsTest, IntegerSumsEqualTheProductsOfTheSquares) {
    const LayoutGraph g = RandomGraph(300, Shape::Whole);
    for (std::size_t k : {3, 4, 37, 100}) {
        CheckSums<std::uint8_t>(g, k, true);
        CheckSums<std::uint16_t>(g, k, false);
    }
}

} // namespace

} // namespace vanzo
