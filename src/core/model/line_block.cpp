/*
 * Lays out, acquires and releases the memory behind blocks of line records. NewLineBlock sizes a
 * block and writes a header at each segment start; the deleter later reads those headers to find
 * the label tables and to work out the size again. The size matters at both ends, because it
 * decides which allocator the block belongs to.
 */
#include "core/model/line_block.h"

#include "core/model/network.h"
#include "platform/aligned_pages.h"
#include "platform/huge_pages.h"

#include <algorithm>
#include <new>

namespace vanzo {

namespace {

// Blocks of this size or more start at a huge page, so that as many of
// their pages as can be are whole huge pages; they come from the system
// directly, whose heap would give each a page of its own for its header.
constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

// Rounds up; even no records take one segment, so that there is a header.
std::size_t Segments(std::size_t records) {
    return records == 0 ? 1 : (records + LinesPerSegment - 1) / LinesPerSegment;
}

std::byte* AcquireBlock(std::size_t bytes) {
    if (bytes >= HugePageBytes)
        return static_cast<std::byte*>(AcquireAlignedPages(bytes, HugePageBytes));
    return static_cast<std::byte*>(::operator new (bytes, std::align_val_t{LineSegmentBytes}));
}

void ReleaseBlock(std::byte* block, std::size_t bytes) {
    if (bytes >= HugePageBytes)
        ReleaseAlignedPages(block, bytes, HugePageBytes);
    else
        ::operator delete (block, std::align_val_t{LineSegmentBytes});
}

} // namespace

std::size_t LineBlockBytes(std::size_t records) {
    const std::size_t segments = Segments(records);
    // The last segment is cut to its records: 2 * LinesPerSegment + 5 records give 3 segments, the
    // last holding 5.
    const std::size_t last = records - (segments - 1) * LinesPerSegment;
    return (segments - 1) * LineSegmentBytes + sizeof(LineSegmentHeader) + last * sizeof(lines);
}

LineBlock NewLineBlock(std::size_t records, bool hugePages) {
    records = std::max<std::size_t>(records, 1);
    const std::size_t bytes = LineBlockBytes(records);
    std::byte* block = AcquireBlock(bytes);
    if (hugePages)
        AdviseHugePages(block, bytes);
    const std::size_t segments = Segments(records);
    for (std::size_t k = 0; k < segments; ++k) {
        auto* header = ::new (block + k * LineSegmentBytes) LineSegmentHeader;
        header->records = static_cast<std::uint32_t>(
            k + 1 < segments ? LinesPerSegment : records - k * LinesPerSegment);
        header->segments = k == 0 ? static_cast<std::uint32_t>(segments) : 0;
    }
    return LineBlock(block);
}

void LineBlockRelease::operator()(std::byte* block) const {
    const auto* first = reinterpret_cast<const LineSegmentHeader*>(block);
    const std::size_t segments = first->segments;
    std::size_t records = 0;
    for (std::size_t k = 0; k < segments; ++k) {
        const auto* header =
            reinterpret_cast<const LineSegmentHeader*>(block + k * LineSegmentBytes);
        records += header->records;
        delete[] header->labels;
    }
    // The sum equals the record count NewLineBlock used, so the byte size, and with it the choice
    // made in AcquireBlock, comes out the same.
    ReleaseBlock(block, LineBlockBytes(records));
}

void MakeSegmentLabels(LineSegmentHeader& segment) {
    // The empty parentheses set every entry to nullptr. The old pointer is overwritten, so labels
    // must still be nullptr here.
    segment.labels = new linelab*[segment.records]();
}

} // namespace vanzo
