#include "core/network_file_reader_lines.h"

#include "core/text_helpers.h"
#include "platform/textfile.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace vanzo {

namespace {

// A piece is worth a thread of its own from this size on.
constexpr std::size_t MinPieceBytes = 256 * 1024;

// Lines of a piece for the size of its first block of records: its LFs, or
// its CRs in a file with CR line ends (more lines only cost a further block).
std::size_t ExpectedLines(std::string_view bytes) {
    const auto lf = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    if (lf > 0)
        return lf;
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r'));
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

void ReadPiece(std::string_view bytes, const DataLineContext& c, const TextFileReader& file,
               DataLinePiece& out) {
    out.batch = LineBatch(ExpectedLines(bytes));
    std::string decodedLine;
    std::string decodedLabel;
    auto add = [&](vint from, vint to, int mark, std::int32_t relation, double value, bool isEdge,
                   std::string_view label) {
        out.batch.Add(from, to, mark, relation, value, isEdge, label);
        if (c.n1 > 0 && ((from <= c.n1 && to <= c.n1) || (from > c.n1 && to > c.n1)))
            out.withinMode = true;
    };
    const char* const end = bytes.data() + bytes.size();
    const char* begin = bytes.data();
    while (begin != end) {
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
    return error == DataLineError::NotInteger ? "Error in arcs/edges definition!"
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
    std::vector<std::thread> workers;
    for (std::size_t k = 1; k < parts.size(); ++k)
        workers.emplace_back(ReadPiece, parts[k], std::cref(c), std::cref(file),
                             std::ref(pieces[k]));
    if (!parts.empty())
        ReadPiece(parts[0], c, file, pieces[0]);
    for (std::thread& worker : workers)
        worker.join();
    return pieces;
}

} // namespace vanzo
