// The steps every partition, permutation and VertexID command shares: the
// new object that becomes current at once, its title and its one log line.
#pragma once

#include "core/model/objects.h"

#include <string>

namespace vanzo {

struct Session;

// A new partition (permutation) of n values, all 0, appended to its list and
// made the current partition (permutation).
clu1& NewPartitionResult(Session& s, vint n);
clu1& NewPermutationResult(Session& s, vint n);

// Title "<k>. <what> (<n>)" and the log line "<kind> <k> <rest> (<n>)",
// k the object's number and n its dimension.
void TitleAndLog(Session& s, clu1& o, char kind, const std::string& what, const std::string& rest);
// The log line alone, for an object of dimension n numbered k.
void LogResult(Session& s, char kind, std::int64_t k, const std::string& rest, std::int64_t n);

// "C<k>" and the like: a kind letter and an object's number.
std::string Named(char letter, const clu1& o);

// The values 1..n of an object as one array (entry 0 unused).
inline vint At(const clu1& o, vint i) {
    return o.p[static_cast<std::size_t>(i)];
}

// Whether a value stands for a missing one (the missing value and above).
inline bool IsMissing(vint v) {
    return v >= MissingValue;
}

} // namespace vanzo
