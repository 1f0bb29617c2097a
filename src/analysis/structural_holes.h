// Burt's constraint: the proportional strength of every tie, the dyadic
// constraint of every tie and the aggregate constraint of every vertex, as
// two new networks and a vector. The current network is copied, never
// changed.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode StructuralHolesCode{'V', "STRHOLES"};

// On the current network. Every tie becomes a pair of opposite arcs; the
// parallel arcs of different relations between two vertices are one
// neighbour (their values add up), so each arc of the pair carries the full
// proportional strength and constraint, and a neighbour adds to the
// aggregate once. A vertex whose tie values sum to 0 has proportional
// strengths 0. The constraint network and the vector become current.
void ComputeStructuralHoles(Session& s);

} // namespace vanzo
