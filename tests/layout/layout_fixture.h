// A run with a Draw window and a network to lay out: lines are added by
// pairs, redraws are recorded, and DRAWWINDOW OFF keeps the layouts quick.
#pragma once

#include "draw/draw_fixture.h"

#include <cmath>
#include <utility>
#include <vector>

namespace vanzo {

class LayoutTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        form.L.random->Seed(7);
        form.L.random->FixClockSeeds(7);
    }
    net1& Graph(vint n, const std::vector<std::pair<vint, vint>>& edges, double value = 1) {
        net1& net = Network(n);
        for (auto [a, b] : edges)
            AddLine(s, net, a, b, 1, 1, value, true);
        return net;
    }
    // A cycle of n vertices; Chain: a path.
    net1& Cycle(vint n) {
        std::vector<std::pair<vint, vint>> e;
        for (vint v = 1; v <= n; ++v)
            e.push_back({v, v % n + 1});
        return Graph(n, e);
    }
    net1& Chain(vint n) {
        std::vector<std::pair<vint, vint>> e;
        for (vint v = 1; v < n; ++v)
            e.push_back({v, v + 1});
        return Graph(n, e);
    }
    datav& V(vint v) const { return *s.CurrentNetwork->vd[static_cast<std::size_t>(v)]; }
    double Distance(vint a, vint b) const { return std::hypot(V(a).x - V(b).x, V(a).y - V(b).y); }
    std::vector<std::pair<double, double>> Places() const {
        std::vector<std::pair<double, double>> p;
        for (vint v = 1; v <= s.CurrentNetwork->dimen; ++v)
            p.push_back({V(v).x, V(v).y});
        return p;
    }
    bool InUnitSquare() const {
        for (vint v = 1; v <= s.CurrentNetwork->dimen; ++v)
            if (!(V(v).x >= 0 && V(v).x <= 1 && V(v).y >= 0 && V(v).y <= 1))
                return false;
        return true;
    }
};

} // namespace vanzo
