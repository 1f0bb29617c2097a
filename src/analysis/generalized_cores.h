// Generalized cores: for a vertex function p (degrees, sums or maxima of
// line values, by direction), the p-core number of every vertex — the
// largest t such that the vertex lies in a subnetwork where p, counted
// inside it, is at least t everywhere. Peeled with a min-heap on p.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode GeneralizedCoreCode{'V', "PCORE"};

// The vertex functions p, numbered as the macro line, the menu items and the
// log line number them: degrees, sums and maxima of line values by
// direction, and the larger of the input and the output degree or sum.
enum class GeneralizedCoreKind {
    InputDegree = 1,
    OutputDegree = 2,
    AllDegree = 3,
    InputOutputDegree = 4,
    InputSum = 5,
    OutputSum = 6,
    AllSum = 7,
    InputMax = 8,
    OutputMax = 9,
    AllMax = 10,
    MaxInputOutputDegree = 11,
    MaxInputOutputSum = 12,
};

// The kind numbered k (1..12); none for any other number.
std::optional<GeneralizedCoreKind> GeneralizedCoreKindNumbered(std::int64_t k);
// The kind's number.
constexpr int GeneralizedCoreNumber(GeneralizedCoreKind kind) {
    return static_cast<int>(kind);
}

std::string GeneralizedCoreWord(GeneralizedCoreKind kind);

// core[1..n] := the p-core numbers. progress(step), when set, now and then.
void ComputeGeneralizedCoreNumbers(const net1& net, GeneralizedCoreKind kind, RealArray& core,
                                   const std::function<void(vint)>& progress = {});

// The command on the current network: a new current vector.
void GeneralizedCoreCommand(Session& s, GeneralizedCoreKind kind);

} // namespace vanzo
