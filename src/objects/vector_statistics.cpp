/*
 * Relates two vectors position by position through their means and the sums of products of
 * deviations from them. SumPairs makes a first pass for count, sums and variation; the correlation
 * and the regression then make a second pass once the means are known. UsedPair decides in each
 * pass which positions take part, so that the means and the products cover the same pairs. The
 * loops run to the first vector's dimension and index both, so the second must be at least as
 * long.
 */
#include "objects/vector_statistics.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/vector_command.h"
#include "objects/vector_object.h"

#include <cmath>

namespace vanzo {

namespace {

// Values that differ from the first used value by no more than this count as equal.
constexpr double VariationThreshold = 0.0001;

// m counts the used pairs, not the dimension. A pair is compared with the first used one, so a
// flag can be set only from the second used pair on, and a set flag implies that m is at least 2.
struct PairSums {
    vint m = 0;
    double sumA = 0;
    double sumB = 0;
    bool aVaries = false;
    bool bVaries = false;
};

PairSums SumPairs(const Session& s, const vec& a, const vec& b) {
    PairSums r;
    double firstA = 0;
    double firstB = 0;
    for (vint i = 1; i <= a.dimen; ++i) {
        if (!UsedPair(s, a, b, i))
            continue;
        // The reference is the first used pair, not position 1, which may hold a missing value.
        if (r.m == 0) {
            firstA = a.p[i];
            firstB = b.p[i];
        }
        ++r.m;
        r.sumA += a.p[i];
        r.sumB += b.p[i];
        // Compared with the first value rather than the previous one, so slow drift counts: 1,
        // 1.00006, 1.00012 varies, because the last differs from the first by 0.00012.
        if (std::fabs(a.p[i] - firstA) > VariationThreshold)
            r.aVaries = true;
        if (std::fabs(b.p[i] - firstB) > VariationThreshold)
            r.bVaries = true;
    }
    return r;
}

} // namespace

bool UsedPair(const Session& s, const vec& a, const vec& b, vint i) {
    // The test goes by size: a value at or above MissingValue counts as missing, and NaN, which
    // fails the comparison, is left out too.
    return s.Options.IgnoreMissing || (a.p[i] < static_cast<double>(MissingValue) &&
                                       b.p[i] < static_cast<double>(MissingValue));
}

void PearsonCorrelation(Session& s, const vec& a, const vec& b) {
    // Set up front, so that a result of an earlier command does not survive when no coefficient
    // can be computed.
    s.ReportedConstant = s.ReportedConstants[0] = static_cast<double>(Infinity);
    const PairSums sums = SumPairs(s, a, b);
    BeginCommandWithoutWorking(s, "Pearson Correlation Coefficient");
    ReportLine(s, "First vector:  " + a.vsebina);
    ReportLine(s, "Second vector: " + b.vsebina);
    ReportLine(s, "");
    if (sums.aVaries && sums.bVaries && sums.m > 0) {
        const double meanA = sums.sumA / static_cast<double>(sums.m);
        const double meanB = sums.sumB / static_cast<double>(sums.m);
        double ab = 0;
        double aa = 0;
        double bb = 0;
        for (vint i = 1; i <= a.dimen; ++i) {
            if (!UsedPair(s, a, b, i))
                continue;
            const double da = a.p[i] - meanA;
            const double db = b.p[i] - meanB;
            ab += da * db;
            aa += da * da;
            bb += db * db;
        }
        // For a = (1, 2, 3) and b = (2, 4, 6) the sums are ab = 4, aa = 2 and bb = 8, so r = 4 /
        // sqrt(16) = 1.
        const double r = ab / std::sqrt(aa * bb);
        s.ReportedConstant = s.ReportedConstants[0] = r;
        ReportLine(s, "Pearson Correlation Coefficient: " + RealToString(r, 0, 5));
        ReportLine(s, "Number of vertices used: " + IntToString(sums.m));
        AppendLogLine(s, Info2VecCode.Head(NumberOf(a)) + NumberOf(a) + " " + NumberOf(b) +
                             SizeText(a.dimen));
    } else {
        ReportLine(s, "Pearson Correlation Coefficient cannot be computed.");
    }
    EndCommand(s);
}

bool LinearRegression(Session& s, const vec& x, const vec& y) {
    BeginCommand(s, "Fitting two vectors using linear regression");
    const PairSums sums = SumPairs(s, x, y);
    // No separate test of m is needed before the divisions below: without used pairs neither flag
    // is set. Variation in x also keeps xx, the divisor of the slope, from being 0.
    if (!sums.aVaries || !sums.bVaries) {
        ReportLine(s, "Linear Regression cannot be computed!");
        EndCommandWithTime(s);
        return false;
    }
    const vint n = x.dimen;
    const double meanX = sums.sumA / static_cast<double>(sums.m);
    const double meanY = sums.sumB / static_cast<double>(sums.m);
    double xy = 0;
    double xx = 0;
    for (vint i = 1; i <= n; ++i) {
        if (!UsedPair(s, x, y, i))
            continue;
        xy += (x.p[i] - meanX) * (y.p[i] - meanY);
        xx += (x.p[i] - meanX) * (x.p[i] - meanX);
    }
    // For x = (1, 2, 3) and y = (1, 2, 6) the means are 2 and 3, xy = 5 and xx = 2, so b = 2.5 and
    // a = -2; the estimates are 0.5, 3, 5.5 and the errors 0.5, -1, 0.5.
    const double b = xy / xx;
    const double a = meanY - b * meanX;
    // Made only after the variation test, so a failed fit adds no vectors. The errors have to be
    // made last to end up as the current vector.
    vec& e = MakeVector(s, n);
    vec& r = MakeVector(s, n);
    for (vint i = 1; i <= n; ++i) {
        if (UsedPair(s, x, y, i)) {
            e.p[i] = meanY + b * (x.p[i] - meanX);
            r.p[i] = y.p[i] - e.p[i];
        } else {
            // Unused positions are filled as well, so both results keep the dimension of x and
            // line up with it.
            e.p[i] = r.p[i] = static_cast<double>(MissingValue);
        }
    }
    const std::string xn = NumberOf(x);
    const std::string yn = NumberOf(y);
    const std::string suffix = " (" + IntToString(n) + ")";
    e.vsebina = NumberOf(e) + ". Linear Regression Estimates of V" + yn + " by V" + xn + suffix;
    r.vsebina = NumberOf(r) + ". Linear Regression Errors of V" + yn + " by V" + xn + suffix;
    ReportLine(s, "First vector: " + x.vsebina);
    ReportLine(s, "Second vector: " + y.vsebina);
    // The slope's own minus sign stands in place of the "+"; a slope that
    // rounds to "0.00000" keeps the "+".
    const std::string slope = RealToString(b, 0, 5);
    ReportLine(s, "Linear Regression: V" + yn + "=" + RealToString(a, 0, 5) +
                      (slope.front() == '-' ? "" : "+") + slope + "*V" + xn);
    AppendLogLine(s, LinRegCode.Head(NumberOf(r)) + xn + " " + yn + suffix);
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
