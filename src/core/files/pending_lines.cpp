#include "core/files/pending_lines.h"

#include "core/model/network_walks.h"
#include "core/numeric/side_by_side.h"
#include "platform/huge_pages.h"
#include "platform/message_pump.h"
#include "platform/processors.h"

#include <algorithm>

namespace vanzo {

namespace {

// Blocks grow from small (many small networks stay small) to a fixed size.
constexpr std::size_t FirstRunLines = 64;
// 32 whole segments of records, 2 MiB.
constexpr std::size_t LargestRunLines = 32 * LinesPerSegment;

// Lines ahead in the backward pass whose vertices are fetched.
constexpr std::size_t FetchDistance = 16;
// Lines are linked by up to MaxThreads threads from ParallelLines lines on.
constexpr std::size_t MaxThreads = 4;
constexpr std::size_t ParallelLines = std::size_t{1} << 16;

} // namespace

void LineBatch::NewRun() {
    std::size_t size = nextCapacity_;
    if (size == 0)
        size = runs_.empty() ? FirstRunLines : std::min(runs_.back().size * 2, LargestRunLines);
    nextCapacity_ = 0;
    // Default-initialised: pages are touched only when lines are made. A
    // block sized for a reader's piece of a large file is filled to its end.
    runs_.push_back({NewLineBlock(size, true), size, 0});
}

void PendingLines::Append(LineBatch&& batch) {
    if (net_.transposed) // the batch's lines were stored as for a network not transposed
        for (LineBatch::Run& run : batch.runs_)
            for (std::size_t k = 0; k < run.used; ++k)
                SetRunsFromI(net_, LineInBlock(run.block, k), LineInBlock(run.block, k)->smer);
    for (auto* from : {&own_.runs_, &batch.runs_}) {
        for (LineBatch::Run& run : *from)
            if (run.used > 0)
                runs_.push_back(std::move(run));
        from->clear();
    }
    for (const LineBatch::Label& label : batch.labels_)
        SetLineLabel(label.line, FindOrMakeLabel(s_, label.text, label.share));
    batch.labels_.clear();
}

namespace {

// The lines a linking pass writes as copies: record k of the runs is the
// copy of sources[k].
struct Copies {
    const net1* source; // the network of the sources (its direction flag)
    bool transposed;    // the flag of the network the copies are made in
    const linesp* sources;
    const vint* map;
    int mark;

    // As AddCopy: the ends keep their order, so the direction carries over.
    void Write(std::size_t k, lines* line) const {
        const lines& from = *sources[k];
        const vint a = map[from.i];
        const vint b = map[from.j];
        const bool fromI = RunsFromI(*source, &from);
        FillLine(transposed, line, fromI ? a : b, fromI ? b : a, mark, from.nnum, from.val,
                 from.edge);
        SetLineLabel(line, LineLabel(&from));
    }
};

// A stretch of the new lines (the runs first..end), linked on its own: its
// lines' links within it, the newest of its lines at each vertex, its loops.
// The newest line's link at a vertex, which the ring closes later, holds
// meanwhile the chunk's oldest line there: one table of 8 bytes a vertex,
// its own or, for the oldest chunk of a network without lines, the
// network's ring entries, which hold exactly that once the rings close.
struct Chunk {
    std::size_t firstRun = 0;
    std::size_t endRun = 0;
    std::size_t endLine = 0; // the number of records before endRun
    std::vector<lines*> table;
    lines** newest = nullptr; // the table in use
    std::vector<lines*> loops;
    lines* first = nullptr; // the chunk's lines, oldest and newest
    lines* last = nullptr;
};

// The chunk's oldest line at v, its newest being newest (until the rings close).
lines* OldestAt(lines* newest, vint v) {
    return NextAt(newest, v);
}

// Backwards through the chunk's lines: at each end, the line seen last is
// the next newer line there, which is the line's successor in that ring.
// The newest line of the chunk at a vertex is linked afterwards.
// With copies, each record is written just before it is linked; meanwhile
// the source line some way ahead is fetched, then its new ends, then their
// entries in the table, then the newest lines these name.
void LinkChunk(std::vector<LineBatch::Run>& runs, std::size_t slots, Chunk& c,
               const Copies* copies) {
    if (c.newest == nullptr) {
        ReserveOnHugePages(c.table, slots);
        AssignEmptyPassingMessages(c.table, slots);
        c.newest = c.table.data();
    }
    lines** const at = c.newest;
    const auto fetchNewest = [at](vint v) {
        if (const lines* n = at[static_cast<std::size_t>(v)])
            __builtin_prefetch(n, 1);
    };
    // The line becomes the oldest at v: its successor is the oldest before it.
    const auto link = [at](lines* line, vint v) {
        lines*& newest = at[static_cast<std::size_t>(v)];
        if (newest == nullptr) {
            newest = line;
            LinkAt(line, v) = line;
            return;
        }
        lines*& oldest = LinkAt(newest, v);
        LinkAt(line, v) = oldest;
        oldest = line;
    };
    lines* after = nullptr; // the line that follows in the ring of all lines
    std::size_t index = c.endLine;
    for (std::size_t r = c.endRun; r-- > c.firstRun;) {
        LineBatch::Run& run = runs[r];
        if (c.last == nullptr)
            c.last = LineInBlock(run.block, run.used - 1);
        for (std::size_t k = run.used; k-- > 0;) {
            KeepMessagesFlowing();
            lines* line = LineInBlock(run.block, k);
            --index;
            if (copies != nullptr) {
                if (index >= 4 * FetchDistance)
                    __builtin_prefetch(copies->sources[index - 4 * FetchDistance]);
                if (index >= 3 * FetchDistance) {
                    const lines* ahead = copies->sources[index - 3 * FetchDistance];
                    __builtin_prefetch(&copies->map[ahead->i]);
                    __builtin_prefetch(&copies->map[ahead->j]);
                }
                if (index >= 2 * FetchDistance) {
                    const lines* ahead = copies->sources[index - 2 * FetchDistance];
                    __builtin_prefetch(&at[static_cast<std::size_t>(copies->map[ahead->i])], 1);
                    __builtin_prefetch(&at[static_cast<std::size_t>(copies->map[ahead->j])], 1);
                }
                if (index >= FetchDistance) {
                    const lines* ahead = copies->sources[index - FetchDistance];
                    fetchNewest(copies->map[ahead->i]);
                    fetchNewest(copies->map[ahead->j]);
                }
                copies->Write(index, line);
            } else {
                // The ends of lines some way ahead are fetched meanwhile.
                if (k >= 2 * FetchDistance) {
                    const lines* ahead = LineInBlock(run.block, k - 2 * FetchDistance);
                    __builtin_prefetch(&at[static_cast<std::size_t>(ahead->i)], 1);
                    __builtin_prefetch(&at[static_cast<std::size_t>(ahead->j)], 1);
                }
                if (k >= FetchDistance) {
                    const lines* ahead = LineInBlock(run.block, k - FetchDistance);
                    fetchNewest(ahead->i);
                    fetchNewest(ahead->j);
                }
            }
            line->nextl = after;
            after = line;
            link(line, line->i);
            if (line->i == line->j) {
                c.loops.push_back(line);
                continue;
            }
            link(line, line->j);
        }
    }
    c.first = after;
}

// The whole backward pass into a network without lines, on one thread: the
// ring entries take each vertex's newest line when it is first seen, and a
// table of its own holds the line seen last at each vertex, which is the
// successor of the next line there. Each end reads and writes that table
// only, not a line elsewhere in memory; the rings close afterwards, one
// newest line a vertex.
void LinkIntoEmptyRings(std::vector<LineBatch::Run>& runs, std::vector<lines*>& entries, Chunk& c) {
    const std::size_t slots = entries.size();
    std::vector<lines*> seenLast;
    ReserveOnHugePages(seenLast, slots);
    AssignEmptyPassingMessages(seenLast, slots);
    lines** const at = seenLast.data();
    lines** const entry = entries.data();
    const auto link = [at, entry](lines* line, vint v) {
        lines*& next = at[static_cast<std::size_t>(v)];
        if (next == nullptr)
            entry[static_cast<std::size_t>(v)] = line;
        LinkAt(line, v) = next; // the newest line's link is set when the ring closes
        next = line;
    };
    lines* after = nullptr;
    for (std::size_t r = runs.size(); r-- > 0;) {
        LineBatch::Run& run = runs[r];
        if (c.last == nullptr)
            c.last = LineInBlock(run.block, run.used - 1);
        for (std::size_t k = run.used; k-- > 0;) {
            KeepMessagesFlowing();
            lines* line = LineInBlock(run.block, k);
            if (k >= FetchDistance) {
                const lines* ahead = LineInBlock(run.block, k - FetchDistance);
                __builtin_prefetch(&at[static_cast<std::size_t>(ahead->i)], 1);
                __builtin_prefetch(&at[static_cast<std::size_t>(ahead->j)], 1);
            }
            line->nextl = after;
            after = line;
            link(line, line->i);
            if (line->i == line->j) {
                c.loops.push_back(line);
                continue;
            }
            link(line, line->j);
        }
    }
    c.first = after;
    // The newest line at a vertex comes before the oldest; a loop's second
    // link keeps the oldest line of its ring, its successor when it was added.
    for (std::size_t v = 1; v < slots; ++v) {
        KeepMessagesFlowing();
        if (v + FetchDistance < slots)
            if (lines* ahead = entry[v + FetchDistance])
                __builtin_prefetch(ahead, 1);
        if (lines* newest = entry[v])
            LinkAt(newest, static_cast<vint>(v)) = at[v];
    }
    for (lines* loop : c.loops)
        loop->nextj = at[static_cast<std::size_t>(loop->i)];
}

// Chunks linked side by side, each with a table of all vertices, then
// joined vertex by vertex and behind the rings already there.
void LinkChunksAndJoin(std::vector<LineBatch::Run>& runs, net1& net, std::vector<Chunk>& chunks,
                       bool noEntries, const Copies* copies) {
    const std::size_t parts = chunks.size();
    const std::size_t slots = net.vl.size();
    if (noEntries)
        chunks.front().newest = net.vl.data();
    SideBySide(parts, [&](std::size_t c) { LinkChunk(runs, slots, chunks[c], copies); });
    for (std::size_t c = 0; c + 1 < parts; ++c)
        chunks[c].last->nextl = chunks[c + 1].first;

    // A loop's second link keeps the successor it got when it was added: the
    // oldest line of its ring.
    for (const Chunk& chunk : chunks) {
        for (lines* loop : chunk.loops) {
            const vint v = loop->i;
            const auto slot = static_cast<std::size_t>(v);
            if (lines* entry = noEntries ? nullptr : net.vl[slot]) {
                loop->nextj = NextAt(entry, v);
                continue;
            }
            for (const Chunk& c : chunks)
                if (lines* newest = c.newest[slot]) {
                    loop->nextj = OldestAt(newest, v);
                    break;
                }
        }
    }
    // Each chunk's newest line at a vertex comes before the next chunk's
    // oldest there; the newest new line closes the ring: it comes behind the
    // old entry and before the old oldest line, and becomes the entry.
    const std::size_t joiners = noEntries && parts == 1 ? 0 : parts;
    SideBySide(joiners, [&](std::size_t part) {
        const std::size_t from = std::max<std::size_t>(1, slots / parts * part);
        const std::size_t to = part + 1 == parts ? slots : slots / parts * (part + 1);
        for (std::size_t v = from; v < to; ++v) {
            KeepMessagesFlowing();
            if (v + FetchDistance < to)
                for (const Chunk& c : chunks)
                    if (lines* ahead = c.newest[v + FetchDistance])
                        __builtin_prefetch(ahead, 1);
            const vint w = static_cast<vint>(v);
            lines* oldest = nullptr;
            lines* newest = nullptr;
            for (const Chunk& c : chunks) {
                lines* chunkNewest = c.newest[v];
                if (chunkNewest == nullptr)
                    continue;
                lines* chunkOldest = OldestAt(chunkNewest, w);
                if (newest != nullptr)
                    LinkAt(newest, w) = chunkOldest;
                else
                    oldest = chunkOldest;
                newest = chunkNewest;
            }
            if (newest == nullptr)
                continue;
            lines* entry = noEntries ? nullptr : net.vl[v];
            if (entry == nullptr) {
                LinkAt(newest, w) = oldest;
            } else {
                LinkAt(newest, w) = NextAt(entry, w);
                LinkAt(entry, w) = oldest;
            }
            net.vl[v] = newest;
        }
    });
}

} // namespace

void PendingLines::Flush() {
    Append(LineBatch());
    Link(nullptr, nullptr, nullptr, 0);
}

void PendingLines::AddCopies(const net1& source, const std::vector<linesp>& sources,
                             const vint* map, int mark) {
    Flush();
    for (std::size_t k = 0; k < sources.size(); k += LargestRunLines) {
        const std::size_t size = std::min(LargestRunLines, sources.size() - k);
        // Default-initialised: the linking pass writes every record.
        runs_.push_back({NewLineBlock(size, true), size, size});
    }
    Link(&source, sources.data(), map, mark);
}

void PendingLines::Link(const net1* source, const linesp* sources, const vint* map, int mark) {
    if (runs_.empty())
        return;
    const Copies copies{source, net_.transposed, sources, map, mark};
    std::size_t total = 0;
    for (const LineBatch::Run& run : runs_)
        total += run.used;
    const std::size_t slots = net_.vl.size();

    // Many lines per vertex: chunks of lines are linked side by side, each
    // with a table of all vertices. Copies are written on one thread: there
    // the threads would mostly wait on memory, costing more processor time
    // in all than they save.
    // Into a network without lines one thread with a table of the line seen
    // last at each vertex is faster than two chunks side by side, and needs
    // no table for a second chunk.
    const bool noEntries = net_.l == nullptr;
    std::size_t parts = 1;
    if (sources == nullptr && total >= ParallelLines && total >= 4 * slots)
        parts = std::min(runs_.size(), TeamSize(MaxThreads));
    if (noEntries && sources == nullptr && parts <= 2)
        parts = 1;
    std::vector<Chunk> chunks(parts);
    std::size_t run = 0;
    std::size_t seen = 0;
    for (std::size_t c = 0; c < parts; ++c) {
        chunks[c].firstRun = run;
        const std::size_t share = total / parts * (c + 1);
        while (run < runs_.size() && (run == chunks[c].firstRun || seen < share) &&
               runs_.size() - run > parts - c - 1) {
            seen += runs_[run].used;
            ++run;
        }
        if (c == parts - 1) {
            for (; run < runs_.size(); ++run)
                seen += runs_[run].used;
        }
        chunks[c].endRun = run;
        chunks[c].endLine = seen;
    }
    // Without lines every ring entry is empty: the oldest chunk links its
    // lines in the entries themselves.
    if (noEntries && parts == 1 && sources == nullptr)
        LinkIntoEmptyRings(runs_, net_.vl, chunks.front());
    else
        LinkChunksAndJoin(runs_, net_, chunks, noEntries, sources != nullptr ? &copies : nullptr);
    lines* first = chunks.front().first;
    lines* last = chunks.back().last;
    // The ring of all lines.
    if (net_.l == nullptr) {
        last->nextl = first;
    } else {
        last->nextl = net_.l->nextl;
        net_.l->nextl = first;
    }
    net_.l = last;

    for (LineBatch::Run& r : runs_)
        net_.arena.Adopt(std::move(r.block), r.size, r.used);
    runs_.clear();
}

} // namespace vanzo
