/*
 * Runs SettleKamadaKawai on a small hand-made state and judges it by an energy worked out here,
 * apart from the optimiser. The state is changed in place, so repeated calls go on from where the
 * last one ended.
 */
#include "layout/kamada_kawai_optimizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace vanzo {

namespace {

// A path of 6 vertices folded back on itself, and vertex 7 alone.
struct FoldedPath {
    static constexpr vint n = 7;
    KamadaKawaiState st;
    // Counts from 0, with the pair (i, j) at (i - 1) * n + j - 1, while the coordinates and fixed
    // leave entry 0 unused. The row and column of vertex 7 stay zero, which stands for no path.
    std::vector<double> inv = std::vector<double>(n * n, 0);
    FoldedPath() {
        st.Lx = st.Ly = 0.1;
        st.x = {0, 0.1, 0.2, 0.3, 0.25, 0.15, 0.05, 0.9};
        st.y = {0, 0.1, 0.1, 0.1, 0.12, 0.13, 0.12, 0.9};
        st.fixed.assign(n + 1, 0);
        for (vint i = 1; i < n; ++i)
            for (vint j = 1; j < n; ++j)
                if (i != j)
                    inv[static_cast<std::size_t>((i - 1) * n + j - 1)] = 1.0 / std::abs(i - j);
    }
    double Energy() const {
        double e = 0;
        for (vint i = 1; i <= n; ++i)
            for (vint j = i + 1; j <= n; ++j) {
                const double r = inv[static_cast<std::size_t>((i - 1) * n + j - 1)];
                if (r > 0) {
                    // The wanted distance is Lx / r: for vertices 2 and 5, r is 1/3 and the
                    // distance 0.3. Near pairs weigh more through r * r.
                    const double a = std::hypot(st.x[i] - st.x[j], st.y[i] - st.y[j]);
                    e += r * r * (a - st.Lx / r) * (a - st.Lx / r);
                }
            }
        return e;
    }
};

TEST(SettleKamadaKawai, EverySweepLowersTheEnergyAndUnfoldsThePath) {
    FoldedPath p;
    p.st.fixed[1] = 1;
    const double start = p.Energy();
    double before = start;
    for (int sweep = 0; sweep < 200; ++sweep) {
        // One sweep a call, so that the energy can be compared after each; the 1e-12 below allows
        // for rounding.
        SettleKamadaKawai(p.st, p.n, p.inv.data(), 1, 0, [] { return false; });
        const double after = p.Energy();
        ASSERT_LE(after, before + 1e-12) << "sweep " << sweep;
        before = after;
    }
    EXPECT_LT(before, 1e-3 * start);
    // Unfolded: each vertex one unit further from the fixed end.
    for (vint v = 2; v <= 6; ++v)
        EXPECT_NEAR(std::hypot(p.st.x[v] - 0.1, p.st.y[v] - 0.1), 0.1 * (v - 1), 0.01);
    EXPECT_EQ(p.st.x[1], 0.1);
    EXPECT_EQ(p.st.y[1], 0.1);
    // Nothing pulls the lone vertex.
    EXPECT_EQ(p.st.x[7], 0.9);
    EXPECT_EQ(p.st.y[7], 0.9);
}

TEST(SettleKamadaKawai, StopsWhenSettledOrInterrupted) {
    FoldedPath p;
    int asked = 0;
    SettleKamadaKawai(p.st, p.n, p.inv.data(), 1000, 1e-9, [&] { return ++asked == 2; });
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(p.st.interrupted);
    FoldedPath q;
    asked = 0;
    // The comma expression counts the question and answers no. Fewer than 1000 questions, against
    // a limit of 100000, show that the run ended by settling.
    SettleKamadaKawai(q.st, q.n, q.inv.data(), 100000, 1e-4, [&] { return ++asked, false; });
    EXPECT_FALSE(q.st.interrupted);
    EXPECT_LT(asked, 1000);
}

} // namespace

} // namespace vanzo
