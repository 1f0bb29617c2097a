/*
 * Turns the values of a vector into cluster numbers, either by comparing them with a list of
 * thresholds read from text or by dividing their range into steps of equal width. Both ways write
 * entries 1 to n of a partition the caller supplies, so vector and partition must each hold n
 * values.
 */
#include "objects/vector_partitions.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_check.h"
#include "core/text/token_readers.h"
#include "objects/vector_texts.h"

#include <cmath>
#include <limits>
#include <optional>

namespace vanzo {

void PartitionFromVectorThresholds(const Session& s, const vec& v, clu1& partition, vint n,
                                   const std::string& text) {
    for (vint j = 1; j <= n; ++j)
        partition.p[j] = 1;
    std::size_t pos = 1;
    vint k = 2;
    for (;;) {
        const std::string token = ReadQuotedTokenSigned(text, pos);
        const std::optional<double> t = token.empty() ? std::nullopt : ParseRealNumber(token);
        // The first token that is empty or not a number ends the list, and whatever follows it is
        // not read.
        if (!t)
            break;
        // Each threshold overwrites the result of the ones before: with "1 3 5", the value 4 gets
        // 2, then 3, and keeps 3.
        for (vint j = 1; j <= n; ++j) {
            if (SkippedAsMissing(s, v.p[j]))
                partition.p[j] = MissingValue;
            else if (v.p[j] > *t)
                partition.p[j] = k;
        }
        ++k;
    }
}

bool PartitionFromVectorStep(Session& s, const vec& v, clu1& partition, vint n, double first,
                             double step) {
    if (step == 0) {
        ShowWarning(s, "Step must not be 0!");
        return false;
    }
    // Checked before anything is written, so a refusal leaves the partition as it was.
    constexpr double low = static_cast<double>(std::numeric_limits<vint>::min());
    constexpr double high = static_cast<double>(std::numeric_limits<vint>::max());
    for (vint i = 1; i <= n; ++i) {
        if (SkippedAsMissing(s, v.p[i]))
            continue;
        // With first = 10 and step = 5, the value 17 gives 2.4 and cluster 2, while 7 gives 0.4
        // and cluster 0. The writing loop below must use the same formula, or this check no longer
        // covers it.
        const double c = std::trunc((v.p[i] - first) / step + 1);
        // Negated so that NaN, for which both comparisons are false, is refused too; converting it
        // to vint would be undefined.
        if (!(c >= low && c < high)) {
            ShowWarning(s, "Step too small: cluster numbers too large for a Partition!");
            return false;
        }
    }
    for (vint i = 1; i <= n; ++i) {
        if (SkippedAsMissing(s, v.p[i]))
            partition.p[i] = MissingValue;
        else
            partition.p[i] = static_cast<vint>(std::trunc((v.p[i] - first) / step + 1));
    }
    return true;
}

} // namespace vanzo
