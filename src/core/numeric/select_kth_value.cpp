/*
 * Copies the entries that pass the limit into a scratch vector and partly sorts that, in linear
 * time on average.
 */
#include "core/numeric/select_kth_value.h"

#include <algorithm>
#include <cassert>

namespace vanzo {

double SelectKthValue(const std::vector<double>& values, vint k, vint n, double limit) {
    std::vector<double> used;
    for (vint i = 1; i <= n; ++i)
        if (values[static_cast<std::size_t>(i)] < limit - 1)
            used.push_back(values[static_cast<std::size_t>(i)]);
    assert(k >= 1 && static_cast<std::size_t>(k) <= used.size());
    // Ranks start at 1, so k = 1 is offset 0.
    const auto kth = used.begin() + (k - 1);
    std::nth_element(used.begin(), kth, used.end());
    return *kth;
}

} // namespace vanzo
