// Burt's constraint: the proportional strength of every tie, the dyadic
// constraint of every tie and the aggregate constraint of every vertex, as
// two new networks and a vector. The current network is copied, never
// changed.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode StructuralHolesCode{'V', "STRHOLES"};

// On the current network. Every tie becomes a pair of opposite arcs; the
// parallel arcs of different relations between two vertices are one
// neighbour (their values add up), so each arc of the pair carries the full
// proportional strength and constraint, and a neighbour adds to the
// aggregate once. A vertex whose tie values sum to 0 has proportional
// strengths 0. The constraint network and the vector become current.
void StructuralHolesCommand(Session& s);

// The work on a network whose ties are pairs of opposite arcs without loops
// or repeats (the command's prepared copy). Tie k runs from a vertex to
// neighbour[k]; the ties of vertex v are k = start[v] .. start[v + 1] - 1,
// by increasing neighbour. progress(done) is called after each of the 2n
// steps.
struct StructuralHoles {
    std::vector<std::int64_t> start; // entries 1..n + 1
    std::vector<vint> neighbour;
    std::vector<double> proportional; // p(i,j) of tie k
    std::vector<double> constraint;   // c(i,j) of tie k
    std::vector<double> aggregate;    // entries 1..n
};
StructuralHoles ComputeStructuralHoles(const net1& prepared,
                                       const std::function<void(vint done)>& progress = {});

} // namespace vanzo
