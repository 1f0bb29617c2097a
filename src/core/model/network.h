// Networks and lines: the records net1, lines, datav and linelab, and the
// building blocks that make, search, change and copy networks. Every network
// is made by NewNetwork and every line by AddLine.
//
// Vertex numbers run 1..dimen; the per-vertex arrays hold dimen + 1 entries
// and entry 0 is unused. No operation checks vertex numbers: callers pass
// numbers in range. docs/glossary.md explains the record and field names.
#pragma once

#include "core/base/edition.h"
#include "core/model/line_arena.h"
#include "core/model/line_block.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

struct ObjectStore;

// A line label text, kept once in the session's LineLabelList and shared by
// the lines that carry it.
struct linelab {
    std::string op;          // the label text
    linelab* nasl = nullptr; // the next label of the session's list
};
using kazlinelab = linelab*;

// A line. An arc runs from i to j when smer is true, else from j to i, both
// reversed when its network is transposed (net1::transposed): smer is read
// and set only through RunsFromI, SetRunsFromI and the helpers after them.
struct lines {
    vint i;            // the smaller end
    vint j;            // the larger end (equal to i for a loop)
    lines* nexti;      // next line in the ring of vertex i
    lines* nextj;      // next line in the ring of vertex j (not walked for a loop)
    lines* nextl;      // next line in the ring of all lines
    double val;        // line value
    std::int32_t nnum; // relation number
    std::int16_t k;    // working mark
    bool smer;         // stored direction: from i to j when true (always for an edge)
    bool edge;         // an edge (no direction) rather than an arc
};
using linesp = lines*;

// The records of a line block (core/model/line_block.h) in each of its segments.
inline constexpr std::size_t LinesPerSegment =
    (LineSegmentBytes - sizeof(LineSegmentHeader)) / sizeof(lines);
// The bytes of one stored line record (the headers add a record's share of
// 16 bytes in 64 KiB).
inline std::size_t LineRecordSize() {
    return sizeof(lines);
}

// Record k of a block.
inline lines* LineInBlock(const LineBlock& block, std::size_t k) {
    return reinterpret_cast<lines*>(block.get() + k / LinesPerSegment * LineSegmentBytes +
                                    sizeof(LineSegmentHeader) +
                                    k % LinesPerSegment * sizeof(lines));
}
inline LineSegmentHeader& SegmentOf(const lines* line) {
    return *reinterpret_cast<LineSegmentHeader*>(reinterpret_cast<std::uintptr_t>(line) &
                                                 ~(LineSegmentBytes - 1));
}
inline std::size_t IndexInSegment(const lines* line) {
    return (reinterpret_cast<std::uintptr_t>(line) % LineSegmentBytes - sizeof(LineSegmentHeader)) /
           sizeof(lines);
}
// Sets the label of a stored line (ignored in the large editions).
inline void SetLineLabel(lines* line, linelab* label) {
    if (!FullVertexData)
        return;
    LineSegmentHeader& segment = SegmentOf(line);
    if (segment.labels == nullptr) {
        if (label == nullptr)
            return;
        MakeSegmentLabels(segment);
    }
    segment.labels[IndexInSegment(line)] = label;
}

// The data of one vertex. Records are shared between networks (copies,
// enlargements) and live as long as some network refers to them.
struct datav {
    std::string id;               // label
    double x = 0, y = 0, z = 0.5; // coordinates
    // The rest of the vertex's description; default records made together share one text.
    std::shared_ptr<std::string> opis;
    std::vector<double> koord; // further coordinates that followed z, in order
};
using datavp = std::shared_ptr<datav>;

// A network.
struct net1 {
    net1() = default;
    net1(const net1&) = delete;
    net1& operator=(const net1&) = delete;

    std::vector<datavp> vd;         // vertex records 1..dimen; empty when !FullVertexData
    std::vector<linesp> vl;         // ring entry per vertex 1..dimen: the line attached last
    linesp l = nullptr;             // the line added last (entry of the ring of all lines)
    std::int32_t oznaka_tabele = 0; // the object number, from NetworkCounter
    std::string vsebina;            // the title: "<number>. <description> (<dimen>)"
    vint dimen = 0;                 // the number of vertices
    vint dimen2 = 0;                // first-mode size of a two-mode network, 0 for one-mode
    net1* nasl = nullptr;           // the next network of NetworkList
    std::string mulnet;             // relation labels: *r* "label" entries, newest first
    LineArena arena;                // the storage of this network's lines
    bool transposed = false;        // every arc runs opposite to its stored smer bit
};
using kaz = net1*;

// ---- The direction of a line

// True when the line runs from i to j in net (always for an edge).
inline bool RunsFromI(const net1& net, const lines* line) {
    return line->smer != (net.transposed && !line->edge);
}
// Makes the line run from i to j (fromI) or from j to i in a network that
// is transposed or not; set edge first.
inline void SetRunsFromI(bool transposed, lines* line, bool fromI) {
    line->smer = fromI != (transposed && !line->edge);
}
inline void SetRunsFromI(const net1& net, lines* line, bool fromI) {
    SetRunsFromI(net.transposed, line, fromI);
}
inline vint ArcTail(const net1& net, const lines* line) {
    return RunsFromI(net, line) ? line->i : line->j;
}
inline vint ArcHead(const net1& net, const lines* line) {
    return RunsFromI(net, line) ? line->j : line->i;
}
inline void LineEnds(const net1& net, const lines* line, vint& from, vint& to) {
    from = ArcTail(net, line);
    to = ArcHead(net, line);
}

// Title of a new object until its command sets it.
inline const std::string NewTitle(12, ' ');

// ---- Making networks

// Links a new network at the end of NetworkList; net refers to it.
void NewNetwork(ObjectStore& s, net1*& net, vint n, vint firstModeSize);
void ClearAdjacency(net1& net);
// Standard edition only: default records "v1".."vn" sharing one description text.
void SetDefaultVertexData(net1& net, const std::string& description);
// The same, calling made(v) after the record of v when v is a multiple of
// DefaultRecordsStep and after the last record, on whatever thread runs it;
// made lets the messages through or not (a thread of its own must not).
inline constexpr vint DefaultRecordsStep = 1024;
void MakeDefaultVertexRecords(net1& net, const std::string& description,
                              const std::function<void(vint)>& made);
void NewCurrentNetwork(ObjectStore& s, vint n, vint firstModeSize);

// Adds a line from `from` to `to`. With an empty label text the line takes
// labelRef as its label (copies share the source line's label). Labels are
// kept only in the standard edition; elsewhere they are ignored.
linesp AddLine(ObjectStore& s, net1& net, vint from, vint to, int mark, std::int32_t relation,
               double value, bool isEdge, std::string_view labelText = {},
               linelab* labelRef = nullptr);
// The fields of a new line of a network that is transposed or not, but for
// its ring links and label (none): the lower end in i, the mark's absolute
// value, the direction.
inline void FillLine(bool transposed, lines* line, vint from, vint to, int mark,
                     std::int32_t relation, double value, bool isEdge) {
    line->i = from < to ? from : to;
    line->j = from < to ? to : from;
    line->k = static_cast<std::int16_t>(mark < 0 ? -mark : mark);
    line->nnum = relation;
    line->val = value;
    line->edge = isEdge;
    SetRunsFromI(transposed, line, isEdge || from <= to);
    SetLineLabel(line, nullptr);
}

// The stored label of a line label text: with share the label stored last
// for an equal text, otherwise (or when there is none) a new label, which
// becomes the first of the session's LineLabelList.
linelab* FindOrMakeLabel(ObjectStore& s, std::string_view text, bool share);
// The same with no label text (the form copies and transformations use).
linesp AddLine(net1& net, vint from, vint to, int mark, std::int32_t relation, double value,
               bool isEdge, linelab* labelRef = nullptr);

// The label of a line, nullptr when it has none (always in the large editions).
inline linelab* LineLabel(const lines* line) {
    if (!FullVertexData)
        return nullptr;
    const LineSegmentHeader& segment = SegmentOf(line);
    return segment.labels == nullptr ? nullptr : segment.labels[IndexInSegment(line)];
}
// ---- Finding lines and vertices

linesp FindLine(const net1& net, vint v, vint w, bool direction, bool isEdge);
linesp FindLineWithMark(const net1& net, vint v, vint w, int mark, bool direction, bool isEdge);
linesp FindLineInRelation(const net1& net, vint v, vint w, std::int32_t relation, bool direction,
                          bool isEdge);
linesp FindLineInRelationUnbracketed(const net1& net, vint v, vint w, std::int32_t relation,
                                     bool direction, bool isEdge);
// First vertex whose label equals text; 0 when none.
vint VertexIndexByLabel(const net1& net, std::string_view text);
// Of the current network: as VertexIndexByLabel, but dimen when none.
vint VertexByLabel(const net1& current, std::string_view text);
vint CountArcsBetween(const net1& current, vint v, vint w);
// Number of lines joining v and w; rank is set as the picture export needs it.
vint ParallelLineRank(const net1& current, vint v, vint w, const lines* line, vint& rank);
// The first network titled `title` while the second-network selector is shown.
net1* FindSecondNetwork(const ObjectStore& s, bool selectorVisible, std::string_view title);
// The label of relation r in double quotes, empty when the text has none.
std::string RelationLabel(std::int32_t r, std::string_view text);
// The texts joined, the last first: the text that prepending each in turn
// would make, in linear time.
std::string JoinNewestFirst(const std::vector<std::string>& texts);

// ---- Changing lines

void DeleteMarkedLines(net1& net, int threshold);
void ResetLineMarks(net1& net);
void DeleteLine(net1& net, vint from, vint to, std::int32_t relation, bool isEdge, double value);
bool SetLineValue(net1& current, vint from, vint to, bool isEdge, std::int32_t relation,
                  double oldValue, double newValue);
bool SetLineRelation(net1& current, vint from, vint to, bool isEdge, std::int32_t relation,
                     std::int32_t newRelation, double value);
void TransposeArcs(net1& net);
void EdgesToArcs(net1& current, bool alsoLoops);

// True when two values give the same text with 5 decimals (how line values
// are matched by DeleteLine, SetLineValue and SetLineRelation).
bool SameLineValue(double a, double b);

// ---- Copying networks

void CopyLines(const net1& source, net1& target, vint offset, bool withLines);
void EnlargeNetwork(ObjectStore& s, net1*& net, vint extra, bool withLines);

// ---- Whole-network questions

bool IsTwoModeConsistent(const net1& net);

} // namespace vanzo

#include "core/model/network_walks.h"
