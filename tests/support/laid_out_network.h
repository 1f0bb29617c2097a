// The laid-out network the Draw window's speed is measured on (the Qt speed
// test and bench/draw_redraw_qt): n vertices on a jittered grid of the unit
// square, and m lines, each from a random vertex to one at most three grid
// steps away, as a layout puts neighbours; every other line an edge when
// `alsoEdges`, else all arcs.
#pragma once

#include "core/model/network.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vanzo {

inline void BuildLaidOutNetwork(ObjectStore& s, Random& random, vint n, std::int64_t m,
                                bool alsoEdges) {
    NewCurrentNetwork(s, n, 0);
    net1& net = *s.CurrentNetwork;
    const vint side = static_cast<vint>(std::ceil(std::sqrt(static_cast<double>(n))));
    for (vint v = 1; v <= n; ++v) {
        const vint r = (v - 1) / side, c = (v - 1) % side;
        net.vd[static_cast<std::size_t>(v)]->x = (c + 0.2 + 0.6 * random.NextDouble()) / side;
        net.vd[static_cast<std::size_t>(v)]->y = (r + 0.2 + 0.6 * random.NextDouble()) / side;
    }
    for (std::int64_t k = 0; k < m; ++k) {
        const vint a = 1 + static_cast<vint>(random.Below(n));
        const vint r =
            std::clamp<vint>((a - 1) / side + static_cast<vint>(random.Below(7)) - 3, 0, side - 1);
        const vint c =
            std::clamp<vint>((a - 1) % side + static_cast<vint>(random.Below(7)) - 3, 0, side - 1);
        const vint b = std::min<vint>(n, r * side + c + 1);
        AddLine(net, a, b, 1, 1, 1.0, alsoEdges && k % 2 == 0);
    }
}

} // namespace vanzo
