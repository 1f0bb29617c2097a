// Generalized cores: for a vertex function p (degrees, sums or maxima of
// line values, by direction), the p-core number of every vertex — the
// largest t such that the vertex lies in a subnetwork where p, counted
// inside it, is at least t everywhere. Peeled with a min-heap on p.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <functional>
#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode GeneralizedCoreCode{'V', "PCORE"};

// The kinds 1..12: 1-4 degrees (input, output, all, input+output), 5-7
// sums, 8-10 maxima, 11 max(input degree, output degree), 12 max(input
// sum, output sum).
std::string GeneralizedCoreWord(int kind);

// core[1..n] := the p-core numbers. progress(step), when set, now and then.
void ComputeGeneralizedCoreNumbers(const net1& net, int kind, RealArray& core,
                                   const std::function<void(vint)>& progress = {});

// The command on the current network: a new current vector.
void GeneralizedCoreCommand(Session& s, int kind);

} // namespace vanzo
