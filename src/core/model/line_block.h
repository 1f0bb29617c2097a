// Blocks of line records. Records are stored in segments of LineSegmentBytes
// bytes, each at an address that is a multiple of that size: a header, then
// the records. A segment's header holds the labels of its records (standard
// edition only), a table made when one of them first gets a label, so that a
// network without line labels stores bare records and the label of a line is
// found from the line's address alone (core/model/network.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vanzo {

struct linelab;

inline constexpr std::size_t LineSegmentBytes = std::size_t{64} << 10;

struct LineSegmentHeader {
    linelab** labels = nullptr; // one label a record, or nullptr while none has one
    std::uint32_t records = 0;  // the records of this segment
    std::uint32_t segments = 0; // in the first segment of a block: the block's segments
};

// Gives back a block and the label tables of its segments.
struct LineBlockRelease {
    void operator()(std::byte* block) const;
};
// A block of line records: whole segments but for its last.
using LineBlock = std::unique_ptr<std::byte[], LineBlockRelease>;

// The bytes a block of records takes.
std::size_t LineBlockBytes(std::size_t records);
// A block of records (at least one), not initialised but for the segments'
// headers: pages are touched only when lines are made. With hugePages the
// whole huge pages inside the block are backed by huge pages where the
// system allows it (platform/huge_pages.h), for a block written from end to
// end: the advice comes before the headers touch its pages.
LineBlock NewLineBlock(std::size_t records, bool hugePages = false);
// Makes the label table of a segment, every record without a label.
void MakeSegmentLabels(LineSegmentHeader& segment);

} // namespace vanzo
