// Storage of the lines of one network: blocks of line records and a free list,
// so that adding a line never costs an allocation of its own and disposing a
// network frees its lines a block at a time.
#pragma once

#include "core/model/line_block.h"

#include <cstddef>
#include <vector>

namespace vanzo {

struct lines;

class LineArena {
public:
    LineArena() = default;
    LineArena(const LineArena&) = delete;
    LineArena& operator=(const LineArena&) = delete;

    // A record whose fields are not set; the caller sets every field.
    lines* Allocate();
    // Takes over a block of size records made elsewhere (lines filled in
    // order by a reader), of which the first used are lines of the network;
    // the others are never handed out.
    void Adopt(LineBlock block, std::size_t size, std::size_t used);
    // Returns a record to the free list (its nextl link is reused for that).
    void Free(lines* line);
    // Returns count records at once, as Free would one by one from oldest to
    // newest: they are linked by nextl from newest to oldest, and oldest's
    // link is set here.
    void FreeChain(lines* newest, lines* oldest, std::size_t count);
    // Frees every record at once.
    void Clear();

    // Records handed out and not freed.
    std::size_t LiveCount() const { return live_; }
    // Bytes held in blocks.
    std::size_t BytesReserved() const;

private:
    std::vector<LineBlock> blocks_;
    std::vector<std::size_t> blockSizes_;
    std::size_t usedInLast_ = 0;
    lines* free_ = nullptr;
    std::size_t live_ = 0;
};

} // namespace vanzo
