#include "platform/huge_pages.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vanzo {

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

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

} // namespace vanzo
