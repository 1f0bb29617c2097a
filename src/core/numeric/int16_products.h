// Products of rows of 16-bit integers (a block of rows, row i at
// a + i * width): their Gram matrix summed exactly, and their products with
// doubles. They use the widest vector instructions the processor has,
// chosen when the program runs, so that it still runs on every processor.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vanzo {

// The block's rows and width are multiples of these (zeros in the padding).
inline constexpr std::size_t Int16RowsMultiple = 4;
inline constexpr std::size_t Int16WidthMultiple = 16;

// gram[i * rows + j] += sum over t of a[i][t] * a[j][t] for j <= i. Every
// partial sum of a row pair's products must fit in 32 bits:
// width * (largest |entry|)^2 < 2^31.
void AddGramInt16(const std::int16_t* a, std::size_t rows, std::size_t width, std::int64_t* gram);

// out[i * cols + c] += sum over t of a[i][t] * y[c * width + t].
void AddRowDotsInt16(const std::int16_t* a, std::size_t rows, std::size_t width, const double* y,
                     std::size_t cols, double* out);

// x[c * width + t] = sum over i of a[i][t] * u[i * cols + c].
void MixRowsInt16(const std::int16_t* a, std::size_t rows, std::size_t width, const double* u,
                  std::size_t cols, double* x);

} // namespace vanzo
