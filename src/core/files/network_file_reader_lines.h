// The data lines of the arcs, edges, arc-list and edge-list sections of a
// network file: one grammar for the reader that takes a line at a time and
// for the block reader that cuts a block of lines into pieces and reads them
// in parallel threads.
#pragma once

#include "core/base/edition.h"
#include "core/files/pending_lines.h"
#include "core/text/strict_numbers.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

class TextFileReader;

// The sections of a network file.
enum NetworkFileSection : int {
    SectionNone = 0,
    SectionVertices = 1,
    SectionArcs = 2,
    SectionEdges = 3,
    SectionArcsList = 4,
    SectionEdgesList = 5,
    SectionMatrix = 6
};

// What a data line is read with.
struct DataLineContext {
    int section = SectionArcs; // arcs, edges, arc lists or edge lists
    std::int32_t relation = 1; // the current relation
    vint n = 0;                // vertex count
    vint n1 = 0;               // first-mode size, 0 for one-mode networks
    double threshold = 0;      // lines whose |value| is not above it are dropped
    int lineMark = 1;          // mark of arc and edge lines: 1 shares equal labels, -1 not
    bool decodeRefs = false;   // labels are decoded from "&#...;" (8-bit files)
};

// BadValue: a value word whose number lies beyond the range of reals
// ("1e400", 400 digits), which would otherwise drop the line unseen.
enum class DataLineError { None, NotInteger, OutOfRange, BadValue };

// True when a line of a two-mode network (n1 > 0) has both ends in one mode.
inline bool IsWithinMode(vint from, vint to, vint n1) {
    return n1 > 0 && ((from <= n1 && to <= n1) || (from > n1 && to > n1));
}

// The warning for an error of a data line.
const char* DataLineErrorText(DataLineError error);

namespace data_lines {

inline DataLineError VertexNumber(std::string_view token, vint n, vint& v) {
    if (!TryStringToInteger(token, v))
        return DataLineError::NotInteger;
    if (v < 1 || v > n)
        return DataLineError::OutOfRange;
    return DataLineError::None;
}

} // namespace data_lines

// Reads one data line and calls add(from, to, mark, relation, value, isEdge,
// label) for each line it gives, in order; the label views the line or
// decoded. Returns the first error; the lines of a list line before it have
// been given.
template <class Add>
DataLineError ReadDataLine(std::string_view line, const DataLineContext& c, std::string& decoded,
                           Add&& add) {
    using data_lines::VertexNumber;
    std::size_t p = 1;
    std::string_view first = ReadTokenView(line, p);
    std::int32_t relation = c.relation;
    const std::size_t colon = first.find(':');
    if (colon != std::string_view::npos) {
        std::int32_t r = 0;
        if (TryStringToInteger(first.substr(0, colon), r))
            relation = r;
        first = ReadTokenView(line, p);
    }
    const bool list = c.section == SectionArcsList || c.section == SectionEdgesList;
    if (list && !first.empty() && first[0] == '+')
        first.remove_prefix(1); // the sign of a list's first vertex does not count
    vint from = 0;
    if (const DataLineError e = VertexNumber(first, c.n, from); e != DataLineError::None)
        return e;
    vint to = 0;
    if (!list) {
        if (const DataLineError e = VertexNumber(ReadTokenView(line, p), c.n, to);
            e != DataLineError::None)
            return e;
        const std::string_view word = ReadWordView(line, p);
        if (RealOutOfRange(word))
            return DataLineError::BadValue;
        const double value = word.empty() ? 1.0 : LeadingReal(word);
        if (std::fabs(value) > c.threshold) {
            std::string_view label;
            if (FullVertexData) {
                if (p <= line.size()) {
                    label = line.substr(p - 1);
                    if (label.find('&') != std::string_view::npos) {
                        decoded = DecodeFileText(label, !c.decodeRefs);
                        label = decoded;
                    }
                }
            }
            add(from, to, c.lineMark, relation, value, c.section == SectionEdges, label);
        }
        return DataLineError::None;
    }
    for (;;) {
        const std::string_view token = ReadTokenView(line, p);
        if (token.empty())
            return DataLineError::None;
        if (const DataLineError e = VertexNumber(token, c.n, to); e != DataLineError::None)
            return e;
        add(from, to, 1, relation, 1.0, c.section == SectionEdgesList, std::string_view());
    }
}

// The data lines of one piece of a block.
struct DataLinePiece {
    LineBatch batch;
    std::int64_t lineCount = 0; // lines read
    std::size_t bytes = 0;      // their bytes, line ends included
    // Reading stopped before a line that the line-at-a-time reader must read:
    // a blank or section line, one beginning with "*" or "%", an error.
    bool stopped = false;
    bool withinMode = false; // a line has both ends in one mode of a two-mode network
};

// The length of the complete lines at the start of bytes (those followed by
// a line end; a CR at the very end may yet be followed by its LF).
std::size_t CompleteLinesLength(std::string_view bytes);

// Reads the complete lines of block, decoded as file decodes them, in up to
// threads pieces read side by side; the pieces come in the order of their
// lines. Each piece stops at its first line that is not a data line of the
// context's section, and the pieces after a stopped one are to be ignored.
std::vector<DataLinePiece> ReadDataLineBlock(std::string_view block, const DataLineContext& c,
                                             const TextFileReader& file, std::size_t threads);

} // namespace vanzo
