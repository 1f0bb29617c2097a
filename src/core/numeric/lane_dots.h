// Dot products of the rows of a square matrix with a few vectors, summed in
// eight lanes in one fixed order, so that every processor gets the same
// doubles; with AVX2 where the processor has it (chosen when the program
// runs). For a power iteration on a small matrix.
#pragma once

#include <cstddef>

namespace vanzo {

// y[c][i] = sum over t of a[i * n + t] * x[c][t], for c < count and i < n:
// lane l sums the terms t = l, l + 8, ... in order, and the lanes are added
// as ((0 + 4) + (2 + 6)) + ((1 + 5) + (3 + 7)).
void LaneRowDots(const double* a, std::size_t n, const double* const* x, std::size_t count,
                 double* const* y);

} // namespace vanzo
