// The start of a partition, permutation, VertexID or vector object: the lines
// up to its "*Vertices n" header, and the note on a short or long object.
#pragma once

#include "core/base/edition.h"
#include "core/text/ascii_text.h" // StartsWithUpper

#include <cstddef>
#include <string_view>

namespace vanzo {

struct Session;
class ObjectInput;

struct ObjectHeader {
    vint n = 0;           // number of values; 0 when there are none
    bool noHeader = true; // no "*Vertices" line: n counts the value lines
};

// Reads lines from the current position up to the "*Vertices" line, showing
// "%" comments in the Report. n is the number after "*Vertices": its leading
// digits, after blanks (vectorHeader false), or the leading digits of the
// first token after it (vectorHeader true). A file without that line is read
// to its end and n is the number of its non-empty lines other than comments.
ObjectHeader ScanObjectHeader(const Session& s, ObjectInput& in, bool vectorHeader = false);

// True when `objects` arrays of n + 1 values of valueBytes each fit into the
// memory the system has available (a header may announce any n).
bool ValuesFitInMemory(vint n, std::size_t valueBytes, std::size_t objects = 1);

// False when a header's count of n values is more than a file of fileBytes
// bytes can hold (each value takes a byte at least) and more than
// ShortObjectValues, up to which a short object is still made (its missing
// values 0): such a header is refused before anything is allocated. An
// unknown size (-1) passes.
inline constexpr vint ShortObjectValues = 1 << 20;
bool CountBackedByFile(vint n, std::int64_t fileBytes);

// Report notes for an object whose file held fewer values than it announced
// (the rest are 0) or more (those were not kept).
void ReportShortOrLongObject(const Session& s, vint read, vint n, vint surplus);

} // namespace vanzo
