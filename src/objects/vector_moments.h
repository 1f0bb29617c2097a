// The used values of a vector and their sum, mean and standard deviation,
// shared by the scalar commands and the vector's Info report so that both
// give the same figures.
#pragma once

#include "core/model/objects.h"

#include <vector>

namespace vanzo {

struct Session;

// Values below this less 1 are used: with IgnoreMissing every value below
// the largest real, else every value below the missing value.
double UsedValueLimit(const Session& s);
// The used values of v in vertex order.
std::vector<double> UsedValues(const Session& s, const vec& v);

// Summed in the order given.
double SumOfValues(const std::vector<double>& values);
// Requires at least one value.
double MeanOfValues(const std::vector<double>& values);
// Divisor: the number of values (not one less). Requires at least one.
double StdDeviationOfValues(const std::vector<double>& values);

} // namespace vanzo
