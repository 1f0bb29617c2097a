// The edition a program runs as, and what follows from it.
// VANZO_VINT_BITS is the width of vertex numbers this translation unit is
// compiled for (cmake/editions.cmake): 32 for Vanzo and VanzoMox, which share
// one compilation and tell themselves apart at run time, 64 for VanzoTox,
// whose traits are constants.
#pragma once

#include <cstdint>

#ifndef VANZO_VINT_BITS
// A file built once for all editions must not include this header: re-run
// cmake and it moves to the width libraries (docs/build.md).
#error "VANZO_VINT_BITS must be defined (32 or 64)"
#endif

namespace vanzo {

// A line value counts as present when it is above Epsilon.
inline constexpr double Epsilon = 1e-07;

#if VANZO_VINT_BITS == 64

// Vertex numbers, dimensions, counts and cluster numbers.
using vint = std::int64_t;

inline constexpr int Edition = 3;
inline constexpr vint Infinity = static_cast<vint>(9999999999LL);
inline constexpr vint MissingValue = Infinity - 1;
// Only the standard edition keeps vertex records (labels, coordinates,
// descriptions) and line labels.
inline constexpr bool FullVertexData = false;
// The large editions: no vertex records, no drawing, VertexIDs instead of permutations.
inline constexpr bool LargeEdition = true;
inline constexpr const char* EditionProgramName = "VanzoTox";

#elif VANZO_VINT_BITS == 32

using vint = std::int32_t;

// What Vanzo (1) and VanzoMox (2) do differently.
struct EditionTraits {
    int edition;
    vint infinity;
    vint missingValue;
    bool fullVertexData;
    bool largeEdition;
    const char* programName;
};

constexpr EditionTraits NarrowEditionTraits(int edition) {
    return edition == 1 ? EditionTraits{1, 999999999, 999999998, true, false, "Vanzo"}
                        : EditionTraits{2, 1999999999, 1999999998, false, true, "VanzoMox"};
}

namespace edition_detail {
// Defined once per program, constant-initialised (app/edition_traits.cpp); a
// test program picks it before any other initialiser runs.
extern EditionTraits current;
} // namespace edition_detail

// The names below read the program's traits; they are not constants here,
// so `if constexpr` on them does not compile: test them with a plain `if`.
inline const int& Edition = edition_detail::current.edition;
inline const vint& Infinity = edition_detail::current.infinity;
inline const vint& MissingValue = edition_detail::current.missingValue;
inline const bool& FullVertexData = edition_detail::current.fullVertexData;
inline const bool& LargeEdition = edition_detail::current.largeEdition;
inline const char* const& EditionProgramName = edition_detail::current.programName;

#else
#error "VANZO_VINT_BITS must be 32 or 64"
#endif

} // namespace vanzo
