// Relating two vectors of equal dimension: the Pearson correlation and the
// linear regression of the second on the first. A vertex is used when
// IgnoreMissing is on or neither of its values is missing.
#pragma once

#include "core/model/objects.h"

#include <string>

namespace vanzo {

struct Session;

// Reports r (also kept as the reported constant, Infinity when it cannot be
// computed); makes no vector.
void PearsonCorrelation(Session& s, const vec& a, const vec& b);

// Fits y = a + b x; makes the estimates and then the errors (current).
// False, with a Report line, when x or y does not vary.
bool LinearRegression(Session& s, const vec& x, const vec& y);

// Whether vertex i of a and b is used by the two-vector statistics.
bool UsedPair(const Session& s, const vec& a, const vec& b, vint i);

} // namespace vanzo
