// Large blocks at an address that is a multiple of a given power of two,
// taken from the system directly: no heap header lies in a page of its own
// before the block, and no page of the block is touched before it is used.
#pragma once

#include <cstddef>

namespace vanzo {

// bytes bytes at a multiple of alignment (a power of two); throws
// std::bad_alloc when the system has no room.
void* AcquireAlignedPages(std::size_t bytes, std::size_t alignment);
// Gives back a block of AcquireAlignedPages with the same bytes and alignment.
void ReleaseAlignedPages(void* block, std::size_t bytes, std::size_t alignment);

} // namespace vanzo
