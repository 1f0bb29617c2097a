// The edition this translation unit is compiled for, and what follows from it.
// VANZO_EDITION is 1 (Vanzo), 2 (VanzoMox) or 3 (VanzoTox); see cmake/editions.cmake.
#pragma once

#include <cstdint>

#ifndef VANZO_EDITION
// A file built once for all editions must not include this header: re-run
// cmake and it moves to the edition libraries (docs/build.md).
#error "VANZO_EDITION must be defined (1, 2 or 3)"
#endif

namespace vanzo {

inline constexpr int Edition = VANZO_EDITION;
static_assert(Edition >= 1 && Edition <= 3, "VANZO_EDITION must be 1, 2 or 3");

// Vertex numbers, dimensions, counts and cluster numbers: 64 bits in VanzoTox.
#if VANZO_EDITION == 3
using vint = std::int64_t;
#else
using vint = std::int32_t;
#endif

inline constexpr vint Infinity = Edition == 1   ? vint{999999999}
                                 : Edition == 2 ? vint{1999999999}
                                                : static_cast<vint>(9999999999LL);
inline constexpr vint MissingValue = Infinity - 1;
// A line value counts as present when it is above Epsilon.
inline constexpr double Epsilon = 1e-07;
// Only the standard edition keeps vertex records (labels, coordinates,
// descriptions) and line labels.
inline constexpr bool FullVertexData = Edition == 1;
// The large editions: no vertex records, no drawing, VertexIDs instead of permutations.
inline constexpr bool LargeEdition = Edition != 1;

inline constexpr const char* EditionProgramName = Edition == 1   ? "Vanzo"
                                                  : Edition == 2 ? "VanzoMox"
                                                                 : "VanzoTox";

} // namespace vanzo
