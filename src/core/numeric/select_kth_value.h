// The k-th smallest of the values below a limit, for medians and quantiles.
#pragma once

#include "core/base/edition.h"

#include <vector>

namespace vanzo {

// The k-th smallest (k from 1) of values[1..n] that are below limit - 1; the
// others are skipped and values is not changed. Requires 1 <= k <= the
// number of such values.
double SelectKthValue(const std::vector<double>& values, vint k, vint n, double limit);

} // namespace vanzo
