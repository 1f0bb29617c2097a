/*
 * Splits requests at 2 MiB: smaller ones go to aligned operator new, larger ones to aligned_alloc
 * plus a madvise hint. The byte count alone picks the matching release call.
 */
#include "platform/huge_pages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vanzo {

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

// Rounds up to a whole multiple: 3 MiB becomes 4 MiB, 4 MiB stays.
std::size_t Rounded(std::size_t bytes) {
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

} // namespace

void* AcquireHugePages(std::size_t bytes) {
    if (bytes < HugePage)
        return ::operator new (bytes, std::align_val_t{64});
    void* p = std::aligned_alloc(HugePage, Rounded(bytes));
    if (p == nullptr)
        throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    madvise(p, Rounded(bytes), MADV_HUGEPAGE); // only advice: ignored where not supported
#endif
    return p;
}

void ReleaseHugePages(void* p, std::size_t bytes) {
    if (bytes < HugePage)
        ::operator delete (p, std::align_val_t{64});
    else
        std::free(p);
}

void AdviseHugePages([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    const auto begin = reinterpret_cast<std::uintptr_t>(p);
    // The start rounds up and the end down: 1 MiB to 7 MiB gives 2 MiB to 6 MiB.
    const std::uintptr_t from = Rounded(begin);
    const std::uintptr_t to = (begin + bytes) / HugePage * HugePage;
    if (from < to)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

} // namespace vanzo
