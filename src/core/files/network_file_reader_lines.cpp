#include "core/files/network_file_reader_lines.h"

#include "core/numeric/watched_side_by_side.h"
#include "core/text/text_helpers.h"
#include "platform/message_pump.h"
#include "platform/textfile.h"
#include "platform/utf8.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace vanzo {

namespace {

// A piece is worth a thread of its own from this size on.
constexpr std::size_t MinPieceBytes = 256 * 1024;

// The bytes equal to c, sixteen at a time where the processor allows: a
// piece of megabytes is counted before it is read.
std::size_t CountOf(std::string_view bytes, char c) {
    std::size_t count = 0;
    std::size_t k = 0;
#if defined(__x86_64__)
    // Each lane counts up to 255 matches, then the lanes are added up.
    const __m128i wanted = _mm_set1_epi8(c);
    const __m128i zero = _mm_setzero_si128();
    while (k + 16 <= bytes.size()) {
        __m128i lanes = zero;
        for (int round = 0; round < 255 && k + 16 <= bytes.size(); ++round, k += 16) {
            const __m128i chunk =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + k));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(chunk, wanted));
        }
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        count += static_cast<std::size_t>(_mm_cvtsi128_si64(sums)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    }
#endif
    return count + static_cast<std::size_t>(
                       std::count(bytes.begin() + static_cast<std::ptrdiff_t>(k), bytes.end(), c));
}

// Lines of a piece for the size of its first block of records: its LFs, or
// its CRs in a file with CR line ends (more lines only cost a further block).
std::size_t ExpectedLines(std::string_view bytes) {
    const std::size_t lf = CountOf(bytes, '\n');
    if (lf > 0)
        return lf;
    return CountOf(bytes, '\r');
}

// The position after the line end that ends at or after from (CR LF is one
// line end); bytes.size() when there is none.
std::size_t AfterLineEnd(std::string_view bytes, std::size_t from) {
    for (std::size_t q = from; q < bytes.size(); ++q) {
        if (bytes[q] == '\n')
            return q + 1;
        if (bytes[q] == '\r')
            return q + 1 < bytes.size() && bytes[q + 1] == '\n' ? q + 2 : q + 1;
    }
    return bytes.size();
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A vertex number of digits only, short enough not to overflow.
bool ReadDigits(const char*& at, const char* end, vint& v) {
    constexpr int MaxDigits = std::numeric_limits<vint>::digits10;
    const char* q = at;
    vint value = 0;
    for (int k = 0; q != end && *q >= '0' && *q <= '9'; ++q, ++k) {
        if (k == MaxDigits)
            return false;
        value = value * 10 + (*q - '0');
    }
    if (q == at)
        return false;
    v = value;
    at = q;
    return true;
}

// The common arc or edge line «from to [value]», the vertex numbers digits
// in range, blanks or TABs between the items and nothing after the value,
// read straight from the file's bytes with its line end. Gives what
// ReadDataLine gives for such a line; false, with nothing read, for any
// other line.
template <class Add>
bool ReadPlainArcLine(const char*& at, const char* end, const DataLineContext& c, Add&& add) {
    const char* q = at;
    vint from = 0;
    vint to = 0;
    if (!ReadDigits(q, end, from) || q == end || !IsBlank(*q))
        return false;
    while (q != end && IsBlank(*q))
        ++q;
    if (!ReadDigits(q, end, to) || q == end || from < 1 || from > c.n || to < 1 || to > c.n)
        return false;
    double value = 1.0;
    if (IsBlank(*q)) {
        while (q != end && IsBlank(*q))
            ++q;
        const char* word = q;
        bool digits = true;
        for (; q != end && !IsBlank(*q) && *q != '\r' && *q != '\n'; ++q) {
            if (static_cast<unsigned char>(*q) >= 0x80)
                return false;
            digits = digits && *q >= '0' && *q <= '9';
        }
        const auto length = static_cast<std::size_t>(q - word);
        if (digits && length > 0 && length <= 15) {
            std::int64_t whole = 0;
            for (const char* d = word; d != q; ++d)
                whole = whole * 10 + (*d - '0');
            value = static_cast<double>(whole);
        } else if (length > 0) {
            if (RealOutOfRange(std::string_view(word, length)))
                return false; // ReadDataLine reports it
            value = LeadingReal(std::string_view(word, length));
        }
    }
    if (q == end || (*q != '\r' && *q != '\n'))
        return false;
    q += *q == '\r' && q + 1 != end && q[1] == '\n' ? 2 : 1;
    if (std::fabs(value) > c.threshold)
        add(from, to, c.lineMark, c.relation, value, c.section == SectionEdges, std::string_view());
    at = q;
    return true;
}

void ReadPiece(std::string_view bytes, const DataLineContext& c, const TextFileReader& file,
               DataLinePiece& out) {
    out.batch = LineBatch(ExpectedLines(bytes));
    std::string decodedLine;
    std::string decodedLabel;
    auto add = [&](vint from, vint to, int mark, std::int32_t relation, double value, bool isEdge,
                   std::string_view label) {
        out.batch.Add(from, to, mark, relation, value, isEdge, label);
        if (IsWithinMode(from, to, c.n1))
            out.withinMode = true;
    };
    const bool arcsOrEdges = c.section == SectionArcs || c.section == SectionEdges;
    const char* const end = bytes.data() + bytes.size();
    const char* begin = bytes.data();
    while (begin != end) {
        if (arcsOrEdges && ReadPlainArcLine(begin, end, c, add)) {
            ++out.lineCount;
            out.bytes = static_cast<std::size_t>(begin - bytes.data());
            continue;
        }
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
        const char* searched = lf != nullptr ? lf : end;
        const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', searched - begin));
        const char* lineEnd = cr != nullptr ? cr : lf;
        if (lineEnd == nullptr)
            break; // no line end: not a complete line
        const char* next = lineEnd + 1;
        if (cr != nullptr && next != end && *next == '\n')
            ++next;
        std::string_view line(begin, static_cast<std::size_t>(lineEnd - begin));
        if (HasNonAscii(line)) {
            decodedLine = file.DecodedLine(line);
            line = decodedLine;
        }
        // A list line with an error may have given some of its lines; the
        // line-at-a-time reader reads it again and fails, and the network
        // goes with its lines.
        if (IsBlankOrSectionLine(line) || line[0] == '*' || line[0] == '%' ||
            ReadDataLine(line, c, decodedLabel, add) != DataLineError::None) {
            out.stopped = true;
            return;
        }
        ++out.lineCount;
        begin = next;
        out.bytes = static_cast<std::size_t>(begin - bytes.data());
    }
}

} // namespace

const char* DataLineErrorText(DataLineError error) {
    return error == DataLineError::NotInteger || error == DataLineError::BadValue
               ? "Error in arcs/edges definition!"
               : "Error: Dimension does not match!";
}

std::size_t CompleteLinesLength(std::string_view bytes) {
    for (std::size_t k = bytes.size(); k-- > 0;) {
        if (bytes[k] == '\n')
            return k + 1;
        if (bytes[k] == '\r' && k + 1 < bytes.size())
            return k + 1;
    }
    return 0;
}

std::vector<DataLinePiece> ReadDataLineBlock(std::string_view block, const DataLineContext& c,
                                             const TextFileReader& file, std::size_t threads) {
    block = block.substr(0, CompleteLinesLength(block));
    const std::size_t wanted =
        std::clamp<std::size_t>(block.size() / MinPieceBytes, 1, std::max<std::size_t>(threads, 1));
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t k = 1; k <= wanted && start < block.size(); ++k) {
        const std::size_t stop =
            k == wanted ? block.size()
                        : AfterLineEnd(block, std::max(start, block.size() / wanted * k));
        parts.push_back(block.substr(start, stop - start));
        start = stop;
    }
    std::vector<DataLinePiece> pieces(parts.size());
    // One piece (one usable processor, or a short block) is read on the
    // calling thread: a thread of its own would only take turns with it.
    if (parts.size() == 1) {
        ReadPiece(parts[0], c, file, pieces[0]);
        return pieces;
    }
    // The pieces are read on threads of their own, the calling thread
    // meanwhile letting the windows' messages through. Nothing stops the
    // reading.
    std::atomic<bool> stop{false};
    WatchedSideBySide(
        parts.size(), stop, [&](std::size_t k) { ReadPiece(parts[k], c, file, pieces[k]); },
        [] {
            PassMessagesWhenDue();
            return true;
        });
    return pieces;
}

} // namespace vanzo
