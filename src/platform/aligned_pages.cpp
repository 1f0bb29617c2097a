/*
 * Supplies aligned blocks in two ways: on Linux from private anonymous mappings cut to size,
 * elsewhere from the aligned operator new. Acquire and release belong together as a pair within
 * each branch, and release depends on getting the values that acquire was given.
 */
#include "platform/aligned_pages.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vanzo {

#if defined(__linux__)

namespace {

std::size_t PageRounded(std::size_t bytes) {
    // With pages of 4096 bytes, 5000 becomes 8192 and 8192 stays.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

} // namespace

// More than asked is mapped, then the pages before the aligned start and
// after the block's end are given back.
void* AcquireAlignedPages(std::size_t bytes, std::size_t alignment) {
    const std::size_t length = PageRounded(bytes);
    const std::size_t mapped = length + alignment;
    void* p = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const auto begin = reinterpret_cast<std::uintptr_t>(p);
    // A mapping at 5 MiB with an alignment of 2 MiB gives a block at 6 MiB; 1 MiB is returned
    // before it and 1 MiB after it.
    const std::uintptr_t aligned = (begin + alignment - 1) / alignment * alignment;
    if (aligned > begin)
        munmap(p, aligned - begin);
    const std::uintptr_t end = begin + mapped;
    if (end > aligned + length)
        munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    return reinterpret_cast<void*>(aligned);
}

// Rounding bytes again gives the length that was kept.
void ReleaseAlignedPages(void* block, std::size_t bytes, std::size_t) {
    munmap(block, PageRounded(bytes));
}

#else

void* AcquireAlignedPages(std::size_t bytes, std::size_t alignment) {
    return ::operator new (bytes, std::align_val_t{alignment});
}

// The aligned operator delete must get the alignment used for the allocation.
void ReleaseAlignedPages(void* block, std::size_t, std::size_t alignment) {
    ::operator delete (block, std::align_val_t{alignment});
}

#endif

} // namespace vanzo
