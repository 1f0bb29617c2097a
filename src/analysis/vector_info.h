// The Info report of a vector: range, missing values, an optional listing
// of the highest or lowest values, sum, mean, median, standard deviation,
// four quantiles and a frequency table by intervals.
#pragma once

#include "core/objects.h"

namespace vanzo {

struct Session;

// The value that asks for count and first.
inline constexpr int AskHighestLowest = 1000000000;

// count > 0 lists the highest values, count < 0 the lowest, 0 none; |count|
// is the last rank and first the first listed; first = AskHighestLowest
// asks both. The intervals of the frequency table are the session's
// dividing-values text (LineBuffer) when it is not empty, else asked and
// kept there. A vector whose values all equal the first gives only a
// message. Log, after "P <k> SELECT" when a permutation is current:
//   "V <vec> INFOVEC1 <vec> <net>  <count> <first> <intervals>" when a
//   network of the vector's dimension is current, else
//   "V <vec> INFOVEC2 <vec> <count> <first> <intervals>".
// Reported constants 1-9: lowest, highest, mean, median, standard
// deviation, the 2.5%, 5%, 95% and 97.5% quantiles (median and quantiles
// only for vectors below the session's LargeNetworkLimit).
void ReportVectorInfo(Session& s, const vec& v, int count, int first);

// The q-quantile (q in 0..1) of the m used values of values[1..n] (those
// below limit - 1), interpolated between order statistics.
double ComputeVectorQuantile(const std::vector<double>& values, vint n, vint m, double limit,
                             double q);

} // namespace vanzo
