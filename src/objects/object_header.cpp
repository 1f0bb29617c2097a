/*
 * Finds out how many values an object file announces and whether that number is plausible before
 * storage is made for it. ScanObjectHeader reads up to the *Vertices line, or to the end when
 * there is none, and the two checks then weigh the count against memory and file size. The last
 * function reports a mismatch after reading.
 */
#include "objects/object_header.h"

#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "objects/object_file_common.h"
#include "platform/memstatus.h"

#include <cstdint>

namespace vanzo {

namespace {

// Stops at the first non-digit: "12abc" gives 12, and "abc" or empty text gives 0. Once n exceeds
// Infinity further digits are skipped, and the result is capped there.
vint LeadingDigits(std::string_view text) {
    std::int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        if (n <= static_cast<std::int64_t>(Infinity))
            n = n * 10 + (c - '0');
    }
    return static_cast<vint>(n > static_cast<std::int64_t>(Infinity) ? Infinity : n);
}

vint HeaderCount(std::string_view line, bool vectorHeader) {
    // Skips the 9 characters of "*VERTICES", which the caller has already matched, so substr
    // cannot throw. "*Vertices 25" leaves " 25" and gives 25.
    std::string_view rest = line.substr(9);
    if (vectorHeader) {
        std::size_t p = 1;
        return LeadingDigits(ReadToken(rest, p));
    }
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    return LeadingDigits(rest);
}

} // namespace

ObjectHeader ScanObjectHeader(const Session& s, ObjectInput& in, bool vectorHeader) {
    ObjectHeader header;
    // A project input may still hold the line that ended the previous object; left in place, a
    // *Vertices line would end the loop at once.
    in.Line().clear();
    vint count = 0;
    while (!in.AtEnd() && !StartsWithUpper(in.Line(), "*VERTICES")) {
        in.Next();
        const std::string& line = in.Line();
        if (line.empty())
            continue;
        if (line.front() == '%') {
            ReportCommentLine(s, line, in.Ansi());
            continue;
        }
        ++count;
        if (StartsWithUpper(line, "*VERTICES")) {
            header.n = HeaderCount(line, vectorHeader);
            header.noHeader = false;
        }
    }
    // Without a header, the lines that are neither empty nor comments are the count. The input is
    // then at its end, so the values need a second pass.
    if (header.noHeader)
        header.n = count;
    return header;
}

bool ValuesFitInMemory(vint n, std::size_t valueBytes, std::size_t objects) {
    const MemoryStatus m = QueryMemoryStatus();
    const std::int64_t available = m.availablePhysical + m.availablePaging;
    if (available <= 0)
        return true; // unknown: the allocation itself decides
    // Computed in double so that large counts do not overflow. For n = 999, 8 bytes and 2 objects
    // it is 1000 * 8 * 2 = 16000 bytes.
    const double needed = (static_cast<double>(n) + 1) * static_cast<double>(valueBytes) *
                          static_cast<double>(objects);
    return needed <= static_cast<double>(available);
}

bool CountBackedByFile(vint n, std::int64_t fileBytes) {
    // A value takes at least one byte of text, so a larger count cannot be backed by the file.
    // Small counts and unknown sizes pass.
    return fileBytes < 0 || n <= ShortObjectValues || static_cast<std::int64_t>(n) <= fileBytes;
}

void ReportShortOrLongObject(const Session& s, vint read, vint n, vint surplus) {
    if (read < n)
        s.Hooks.Report(" Note: Only " + IntToString(read) + " of " + IntToString(n) +
                       " values read, the others are 0.");
    if (surplus > 0)
        s.Hooks.Report(" Note: " + IntToString(surplus) + " values after the first " +
                       IntToString(n) + " were not read.");
}

} // namespace vanzo
