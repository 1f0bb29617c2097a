// The default vertex records of a large network, made together: while a
// VertexRecordPool is open on a thread (pools opened within it share its
// blocks), the records that thread makes with
// PooledVertexRecord come one after the other from blocks of 2 MiB (huge
// pages where the system allows it), with no heap header or rounding a
// record and a page fault a huge page rather than a small page. Each record
// keeps its own count of owners, so use_count still tells a record shared
// with another network; a block goes back to the system with its last record.
#pragma once

#include "core/model/network.h"

#include <cstddef>
#include <memory>

namespace vanzo {

class VertexRecordPool {
public:
    VertexRecordPool();
    ~VertexRecordPool();
    VertexRecordPool(const VertexRecordPool&) = delete;
    VertexRecordPool& operator=(const VertexRecordPool&) = delete;

    // Memory for one record of bytes bytes (at most alignment 64) from the
    // open pool of this thread.
    static void* Allocate(std::size_t bytes, std::size_t alignment);
    // Gives back a record of any pool, on any thread.
    static void Release(void* record);
};

template <class T> struct VertexRecordAllocator {
    using value_type = T;
    VertexRecordAllocator() = default;
    template <class U> VertexRecordAllocator(const VertexRecordAllocator<U>&) {}
    T* allocate(std::size_t n) {
        return static_cast<T*>(VertexRecordPool::Allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t) { VertexRecordPool::Release(p); }
    template <class U> bool operator==(const VertexRecordAllocator<U>&) const { return true; }
};

// A new record from the pool open on this thread.
inline datavp PooledVertexRecord() {
    return std::allocate_shared<datav>(VertexRecordAllocator<datav>());
}

} // namespace vanzo
