// Small-world random networks: a ring lattice of n vertices each joined to
// its k next neighbours, of which every line is left out with probability p
// and replaced by a line between a random pair not yet joined.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vanzo {

struct Session;
class Random;

inline constexpr CommandCode SmallWorldCode{'N', "SMALLWORLD"};

// The pair of number x in the order (2,1), (3,1), (3,2), (4,1), ... counted
// from 0, found with an integer square root (exact for every x).
void TriangularIndexToPair(std::int64_t x, std::int64_t& a, std::int64_t& b);

// The most neighbours on each side a ring of n vertices can take.
std::int64_t MostLinkedNeighbours(std::int64_t n);

// The refusal of the dialog's checks, nothing when n, k and p are valid. An
// odd n with k = (n - 1) / 2 asks for the complete network, which the
// replacements cannot draw from, and is refused.
std::optional<std::string> SmallWorldRefusal(std::int64_t n, std::int64_t k, double p);

// The dialog "Small World Random Network"; k and p proposed and kept.
bool SmallWorldCommand(Session& s, Random& random, vint fallback, std::int64_t& k, double& p);
// False when the parameters are refused (a replayed line is checked as the
// dialog checks it) or do not fit in memory.
bool GenerateSmallWorld(Session& s, Random& random, vint n, std::int64_t k, double p);

} // namespace vanzo
