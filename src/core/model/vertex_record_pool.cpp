/*
 * Hands out records from a block per thread and counts, in the block's header, its live records
 * plus one for the pool still filling it. Allocate advances through the block and starts another
 * when a record does not fit, while Release finds the block from the record's address. Whoever
 * takes the count to zero returns the block, so records may outlive their pool.
 */
#include "core/model/vertex_record_pool.h"

#include "platform/huge_pages.h"

#include <atomic>
#include <cassert>
#include <cstdint>
#include <new>

namespace vanzo {

namespace {

constexpr std::size_t BlockBytes = std::size_t{2} << 20;
// The block's header: its records and, while a pool fills it, one more.
struct BlockHeader {
    std::atomic<std::size_t> owners;
};
constexpr std::size_t HeaderBytes = 64;

// The pools open on this thread and the block they fill.
struct OpenPools {
    int depth = 0;
    std::byte* block = nullptr;
    std::size_t used = 0;
};
thread_local OpenPools open;

void Drop(std::byte* block) {
    auto* header = reinterpret_cast<BlockHeader*>(block);
    if (header->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        header->~BlockHeader();
        ReleaseHugePages(block, BlockBytes);
    }
}

} // namespace

VertexRecordPool::VertexRecordPool() {
    ++open.depth;
}

VertexRecordPool::~VertexRecordPool() {
    if (--open.depth > 0 || open.block == nullptr)
        return;
    Drop(open.block);
    open.block = nullptr;
    open.used = 0;
}

void* VertexRecordPool::Allocate(std::size_t bytes, std::size_t alignment) {
    OpenPools& pool = open;
    assert(pool.depth > 0 && bytes <= BlockBytes - HeaderBytes && alignment <= HeaderBytes);
    // Rounds up to the alignment: with 100 bytes used and alignment 16, the record starts at 112.
    std::size_t at = (pool.used + alignment - 1) / alignment * alignment;
    if (pool.block == nullptr || at + bytes > BlockBytes) {
        if (pool.block != nullptr)
            Drop(pool.block);
        pool.block = static_cast<std::byte*>(AcquireHugePages(BlockBytes));
        ::new (pool.block) BlockHeader{1};
        at = HeaderBytes;
    }
    reinterpret_cast<BlockHeader*>(pool.block)->owners.fetch_add(1, std::memory_order_relaxed);
    pool.used = at + bytes;
    return pool.block + at;
}

// Clearing the low 21 bits of the address gives the block's start, which relies on blocks being
// aligned to their 2 MiB size.
void VertexRecordPool::Release(void* record) {
    Drop(
        reinterpret_cast<std::byte*>(reinterpret_cast<std::uintptr_t>(record) & ~(BlockBytes - 1)));
}

} // namespace vanzo
