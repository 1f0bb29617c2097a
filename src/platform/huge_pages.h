// An allocator for large working arrays read at random places: it asks the
// system to back them with huge pages, so that such reads miss the address
// translation caches less often. Small arrays come from the ordinary heap.
#pragma once

#include <cstddef>
#include <new>

namespace vanzo {

// Memory of bytes bytes, aligned for huge pages when it is large; release
// it with ReleaseHugePages(p, bytes).
void* AcquireHugePages(std::size_t bytes);
void ReleaseHugePages(void* p, std::size_t bytes);
// Asks the system to back the whole huge pages inside [p, p + bytes) of
// memory allocated elsewhere with huge pages: a large block written once
// from end to end then costs a page fault per huge page, not per page.
// Only advice; does nothing where it is not supported.
void AdviseHugePages(void* p, std::size_t bytes);

template <class T> struct HugePageAllocator {
    using value_type = T;
    HugePageAllocator() = default;
    template <class U> HugePageAllocator(const HugePageAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(AcquireHugePages(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { ReleaseHugePages(p, n * sizeof(T)); }
    template <class U> bool operator==(const HugePageAllocator<U>&) const { return true; }
};

} // namespace vanzo
