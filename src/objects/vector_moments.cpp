/*
 * Picks the used values out of a vector, then derives sum, mean and standard deviation from that
 * list, each building on the one before.
 */
#include "objects/vector_moments.h"

#include "core/frame/session.h"

#include <cmath>

namespace vanzo {

double UsedValueLimit(const Session& s) {
    return s.Options.IgnoreMissing ? 1.79769313486231e308 : static_cast<double>(Infinity);
}

std::vector<double> UsedValues(const Session& s, const vec& v) {
    const double limit = UsedValueLimit(s);
    std::vector<double> used;
    // With IgnoreMissing on, subtracting 1 is lost in rounding at that size, so the test is simply
    // below the largest real.
    for (vint i = 1; i <= v.dimen; ++i)
        if (v.p[static_cast<std::size_t>(i)] < limit - 1)
            used.push_back(v.p[static_cast<std::size_t>(i)]);
    return used;
}

double SumOfValues(const std::vector<double>& values) {
    double sum = 0;
    for (double x : values)
        sum += x;
    return sum;
}

double MeanOfValues(const std::vector<double>& values) {
    return SumOfValues(values) / static_cast<double>(values.size());
}

double StdDeviationOfValues(const std::vector<double>& values) {
    const double mean = MeanOfValues(values);
    double squares = 0;
    for (double x : values)
        squares += (x - mean) * (x - mean);
    // For 2 and 4 the mean is 3 and squares is 2; divided by 2 values, the root is 1.
    return std::sqrt(squares / static_cast<double>(values.size()));
}

} // namespace vanzo
