// The Info report of a vector: range, missing values, an optional listing
// of the highest or lowest values, sum, mean, median, standard deviation,
// four quantiles and a frequency table by intervals.
#pragma once

#include "core/model/objects.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vanzo {

struct Session;

// The value that asks for count and first.
inline constexpr int AskHighestLowest = 1000000000;

// count > 0 lists the highest values, count < 0 the lowest, 0 none; |count|
// is the last rank and first the first listed. Values below limit - 1 are
// used; the median and the quantiles are computed only for vectors below
// largeNetworkLimit.
struct VectorInfoOptions {
    int count = 0;
    int first = 1;
    double limit = 0;
    vint largeNetworkLimit = 0;
};

// The frequency table of the used values by the intervals of the dividing
// values t: (..., t[0]], (t[0], t[1]], ..., (t[k-1], max].
struct VectorFrequencies {
    std::vector<double> thresholds;
    double max = 0;
    std::vector<vint> frequency; // per interval, k + 1 entries
    vint total = 0;
};

struct VectorInfo {
    vint n = 0, used = 0, missing = 0; // the rest is filled only when used > 0
    double lowest = 0, highest = 0;
    double sum = 0, mean = 0, deviation = 0;
    bool small = false; // the median and the quantiles are computed
    double median = 0;
    double quantiles[4] = {}; // 2.5%, 5%, 95% and 97.5%
    struct Ranked {
        std::int64_t rank;
        vint vertex;
        double value;
    };
    std::vector<Ranked> listed; // up to the first value that is not used
    std::optional<VectorFrequencies> frequencies;
};

VectorInfo ComputeVectorInfo(const vec& v, const VectorInfoOptions& options);
VectorFrequencies ComputeVectorFrequencies(const vec& v, double limit,
                                           std::vector<double> thresholds, double max);

// The Report block; "Only missing values!" (and no log line) when no value
// is used. Log, after "P <k> SELECT" when a permutation is current:
//   "V <vec> INFOVEC1 <vec> <net>  <count> <first> <intervals>" when a
//   network of the vector's dimension is current, else
//   "V <vec> INFOVEC2 <vec> <count> <first> <intervals>",
// the intervals being the session's dividing-values text (LineBuffer).
// Reported constants 1-9: lowest, highest, mean, median, standard
// deviation, the 2.5%, 5%, 95% and 97.5% quantiles.
void ReportVectorInfo(Session& s, const vec& v, const VectorInfoOptions& options,
                      const VectorInfo& info);

// The command of Vector > Info and INFOVEC1/INFOVEC2: a vector whose
// values all equal the first gives only a message; first =
// AskHighestLowest asks count and first; the intervals of the frequency
// table are LineBuffer when it is not empty, else asked and kept there.
void VectorInfoCommand(Session& s, const vec& v, int count, int first);

// The q-quantile (q in 0..1) of the m used values of values[1..n] (those
// below limit - 1), interpolated between order statistics.
double ComputeVectorQuantile(const std::vector<double>& values, vint n, vint m, double limit,
                             double q);

} // namespace vanzo
