// Lines on their way from a reader into a network. Adding lines one at a
// time touches, for each line, the line attached last at each of its ends,
// which in a large network lies anywhere in memory. Here the lines are
// stored one after the other without their ring links; Flush then links
// them all in one pass that walks the new lines backwards, so that each ring
// link is known when its line is written. The network is the same as with
// one AddLine per line in the order given: the same line records, rings in
// the same order, the same labels.
#pragma once

#include "core/model/network.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

// Line records made in order without their ring links, as a reader's thread
// makes them; PendingLines::Append takes them over. Label texts wait here
// until then, since labels belong to the session.
class LineBatch {
public:
    // A block of size line records, of which the first used are lines.
    struct Run {
        LineBlock block;
        std::size_t size;
        std::size_t used;
    };

    // expectedLines sizes the first block of records (0: a small one).
    explicit LineBatch(std::size_t expectedLines = 0) : nextCapacity_(expectedLines) {}

    // As AddLine (from, to, mark, relation, value, isEdge, label) into a
    // network that is not transposed (PendingLines::Append mends that).
    void Add(vint from, vint to, int mark, std::int32_t relation, double value, bool isEdge,
             std::string_view label = {}) {
        lines* line = Next();
        FillLine(false, line, from, to, mark, relation, value, isEdge);
        if (FullVertexData && !label.empty())
            labels_.push_back({line, std::string(label), mark > 0});
    }

private:
    friend class PendingLines;
    struct Label {
        lines* line;
        std::string text;
        bool share;
    };
    lines* Next() {
        if (runs_.empty() || runs_.back().used == runs_.back().size)
            NewRun();
        Run& run = runs_.back();
        return LineInBlock(run.block, run.used++);
    }
    void NewRun();

    std::vector<Run> runs_;
    std::size_t nextCapacity_;
    std::vector<Label> labels_;
};

class PendingLines {
public:
    PendingLines(ObjectStore& s, net1& net) : s_(s), net_(net) {}
    PendingLines(const PendingLines&) = delete;
    PendingLines& operator=(const PendingLines&) = delete;

    // As AddLine (session, network, from, to, mark, relation, value, isEdge,
    // label); the line is in the network after the next Flush.
    void Add(vint from, vint to, int mark, std::int32_t relation, double value, bool isEdge,
             std::string_view label = {}) {
        lines* line = own_.Next();
        FillLine(net_.transposed, line, from, to, mark, relation, value, isEdge);
        if (FullVertexData && !label.empty())
            SetLineLabel(line, FindOrMakeLabel(s_, label, mark > 0));
    }
    // As AddLine (network, from, to, mark, relation, value, isEdge,
    // labelRef): the form copies use, sharing the label of a source line.
    void AddCopy(vint from, vint to, int mark, std::int32_t relation, double value, bool isEdge,
                 linelab* labelRef) {
        lines* line = own_.Next();
        FillLine(net_.transposed, line, from, to, mark, relation, value, isEdge);
        SetLineLabel(line, labelRef);
    }
    // As AddCopy of each of sources in turn, in the order given, then Flush:
    // the copy of a line has its ends renumbered by map (map[v] the new
    // number of v, in the order of the old numbers), the given mark, and the
    // line's relation number, value, kind and label. Each record is written
    // once, in the pass that links it.
    // source is the network of the sources, whose direction flag they follow.
    void AddCopies(const net1& source, const std::vector<linesp>& sources, const vint* map,
                   int mark);
    // The lines of batch follow the lines given so far; their labels are
    // made now, in order.
    void Append(LineBatch&& batch);
    // Links every waiting line into the network, in the order given.
    void Flush();

private:
    // Links the waiting lines; with sources, the records are first written
    // as copies of sources[k] (AddCopies).
    void Link(const net1* source, const linesp* sources, const vint* map, int mark);

    ObjectStore& s_; // for the labels of the standard edition
    net1& net_;
    std::vector<LineBatch::Run> runs_; // in the order of their lines, before those of own_
    LineBatch own_;                    // the lines given to Add since the last Append
};

} // namespace vanzo
