// An allocator for large working arrays read at random places: it asks the
// system to back them with huge pages, so that such reads miss the address
// translation caches less often. Small arrays come from the ordinary heap.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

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
// Room for size entries in table, whose whole huge pages are advised
// (AdviseHugePages) before anything is written there: for a large table
// that is then filled from end to end.
template <class T, class A> void ReserveOnHugePages(std::vector<T, A>& table, std::size_t size) {
    table.reserve(size);
    AdviseHugePages(table.data(), table.capacity() * sizeof(T));
}

template <class T> struct HugePageAllocator {
    using value_type = T;
    HugePageAllocator() = default;
    template <class U> HugePageAllocator(const HugePageAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(AcquireHugePages(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { ReleaseHugePages(p, n * sizeof(T)); }
    template <class U> bool operator==(const HugePageAllocator<U>&) const { return true; }
};

// The same, for working tables that are written in full before they are
// read: resize leaves the new numbers unset, as zeroing them first would be
// a pass over memory for nothing.
template <class T> struct UnsetHugePageAllocator : HugePageAllocator<T> {
    UnsetHugePageAllocator() = default;
    template <class U> UnsetHugePageAllocator(const UnsetHugePageAllocator<U>&) {}
    template <class U> void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        std::construct_at(p, std::forward<Args>(args)...);
    }
};
template <class T> using UnsetTable = std::vector<T, UnsetHugePageAllocator<T>>;

// Gives back a block of AcquireHugePages.
struct HugeBlockRelease {
    std::size_t bytes = 0;
    void operator()(void* p) const { ReleaseHugePages(p, bytes); }
};

template <class T> using HugeBlock = std::unique_ptr<T[], HugeBlockRelease>;

// A block of count T in huge pages, not initialised: a fresh small page
// costs a page fault at its first write, and in a virtual machine that
// fault can cost more than writing the page.
template <class T> HugeBlock<T> AcquireHugeBlock(std::size_t count) {
    const std::size_t bytes = std::max<std::size_t>(count, 1) * sizeof(T);
    return HugeBlock<T>(static_cast<T*>(AcquireHugePages(bytes)), HugeBlockRelease{bytes});
}

} // namespace vanzo
