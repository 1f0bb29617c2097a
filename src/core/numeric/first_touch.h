// Fresh memory from the system costs a page fault per page at its first
// write. Touching the pages of a large new array side by side spreads that
// cost over threads before single-threaded work scatters writes over it.
#pragma once

#include "core/numeric/side_by_side.h"

#include <cstddef>

namespace vanzo {

inline constexpr std::size_t TouchedPage = 4096;

// Writes a zero byte into every page of p[0 .. bytes): only for memory whose
// contents are not yet set.
inline void TouchPagesSideBySide(unsigned char* p, std::size_t bytes, std::size_t parts) {
    const std::size_t pages = (bytes + TouchedPage - 1) / TouchedPage;
    if (parts < 2 || pages < 256)
        parts = 1;
    SideBySide(parts, [&](std::size_t part) {
        for (std::size_t page = pages * part / parts; page < pages * (part + 1) / parts; ++page)
            p[page * TouchedPage] = 0;
    });
}

} // namespace vanzo
