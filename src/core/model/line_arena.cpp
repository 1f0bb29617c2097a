#include "core/model/line_arena.h"

#include "core/model/network.h"

namespace vanzo {

namespace {
// Blocks grow from small (many small networks stay small) to a fixed size
// of 32 whole segments, 2 MiB.
constexpr std::size_t FirstBlockLines = 64;
std::size_t LargestBlockLines() {
    return 32 * LinesPerSegment;
}
} // namespace

lines* LineArena::Allocate() {
    ++live_;
    if (free_ != nullptr) {
        lines* line = free_;
        free_ = line->nextl;
        return line;
    }
    if (blocks_.empty() || usedInLast_ == blockSizes_.back()) {
        const std::size_t size = blocks_.empty()
                                     ? FirstBlockLines
                                     : std::min(blockSizes_.back() * 2, LargestBlockLines());
        blocks_.push_back(NewLineBlock(size));
        blockSizes_.push_back(size);
        usedInLast_ = 0;
    }
    return LineInBlock(blocks_.back(), usedInLast_++);
}

void LineArena::Adopt(LineBlock block, std::size_t size, std::size_t used) {
    live_ += used;
    if (blocks_.empty()) {
        // The only block: Allocate must not hand out its records again, so
        // it counts as full and the next record starts a new block.
        blocks_.push_back(std::move(block));
        blockSizes_.push_back(size);
        usedInLast_ = size;
        return;
    }
    // Before the last block, whose free records Allocate goes on handing out.
    blocks_.insert(blocks_.end() - 1, std::move(block));
    blockSizes_.insert(blockSizes_.end() - 1, size);
}

void LineArena::Free(lines* line) {
    --live_;
    line->nextl = free_;
    free_ = line;
}

void LineArena::FreeChain(lines* newest, lines* oldest, std::size_t count) {
    live_ -= count;
    oldest->nextl = free_;
    free_ = newest;
}

void LineArena::Clear() {
    blocks_.clear();
    blockSizes_.clear();
    usedInLast_ = 0;
    free_ = nullptr;
    live_ = 0;
}

std::size_t LineArena::BytesReserved() const {
    std::size_t total = 0;
    for (std::size_t s : blockSizes_)
        total += LineBlockBytes(s);
    return total;
}

} // namespace vanzo
