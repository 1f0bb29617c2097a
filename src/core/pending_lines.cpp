#include "core/pending_lines.h"

#include "core/network_walks.h"

#include <algorithm>

namespace vanzo {

namespace {

// Blocks grow from small (many small networks stay small) to a fixed size.
constexpr std::size_t FirstRunLines = 64;
constexpr std::size_t LargestRunLines = std::size_t{1} << 16;

// Lines ahead in the backward pass whose vertices are fetched.
constexpr std::size_t FetchDistance = 16;

// The new lines at one vertex: the oldest and the newest.
struct NewAtVertex {
    lines* oldest = nullptr;
    lines* newest = nullptr;
};

} // namespace

void LineBatch::NewRun() {
    std::size_t size = nextCapacity_;
    if (size == 0)
        size = runs_.empty() ? FirstRunLines : std::min(runs_.back().size * 2, LargestRunLines);
    nextCapacity_ = 0;
    // Default-initialised: pages are touched only when lines are made.
    runs_.push_back({std::unique_ptr<lines[]>(new lines[size]), size, 0});
}

void PendingLines::Append(LineBatch&& batch) {
    for (auto* from : {&own_.runs_, &batch.runs_}) {
        for (LineBatch::Run& run : *from)
            if (run.used > 0)
                runs_.push_back(std::move(run));
        from->clear();
    }
#if VANZO_EDITION == 1
    for (const LineBatch::Label& label : batch.labels_)
        label.line->opis = FindOrMakeLabel(s_, label.text, label.share);
#endif
    batch.labels_.clear();
}

void PendingLines::Flush() {
    Append(LineBatch());
    if (runs_.empty())
        return;

    // Backwards through the new lines: at each end, the line seen last is the
    // next newer line there, which is the line's successor in that ring. The
    // newest new line of a vertex is linked afterwards.
    std::vector<NewAtVertex> at(net_.vl.size());
    std::vector<lines*> loops;
    lines* after = nullptr; // the line that follows in the ring of all lines
    lines* last = &runs_.back().block[runs_.back().used - 1];
    for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
        for (std::size_t k = run->used; k-- > 0;) {
            lines* line = &run->block[k];
            // The ends of a line some way ahead are fetched meanwhile.
            if (k >= FetchDistance) {
                const lines* ahead = &run->block[k - FetchDistance];
                __builtin_prefetch(&at[static_cast<std::size_t>(ahead->i)], 1);
                __builtin_prefetch(&at[static_cast<std::size_t>(ahead->j)], 1);
            }
            line->nextl = after;
            after = line;
            NewAtVertex& a = at[static_cast<std::size_t>(line->i)];
            line->nexti = a.oldest;
            if (a.newest == nullptr)
                a.newest = line;
            a.oldest = line;
            if (line->i == line->j) {
                loops.push_back(line);
                continue;
            }
            NewAtVertex& b = at[static_cast<std::size_t>(line->j)];
            line->nextj = b.oldest;
            if (b.newest == nullptr)
                b.newest = line;
            b.oldest = line;
        }
    }
    lines* first = after;

    // A loop's second link keeps the successor it got when it was added: the
    // oldest line of its ring.
    for (lines* loop : loops) {
        const vint v = loop->i;
        lines* entry = net_.vl[static_cast<std::size_t>(v)];
        loop->nextj = entry != nullptr ? NextAt(entry, v) : at[static_cast<std::size_t>(v)].oldest;
    }
    // The newest new line closes each ring: it comes behind the old entry and
    // before the old oldest line, and becomes the entry.
    for (std::size_t v = 1; v < at.size(); ++v) {
        const NewAtVertex& a = at[v];
        if (a.newest == nullptr)
            continue;
        const vint w = static_cast<vint>(v);
        lines* entry = net_.vl[v];
        if (entry == nullptr) {
            LinkAt(a.newest, w) = a.oldest;
        } else {
            LinkAt(a.newest, w) = NextAt(entry, w);
            LinkAt(entry, w) = a.oldest;
        }
        net_.vl[v] = a.newest;
    }
    // The ring of all lines.
    if (net_.l == nullptr) {
        last->nextl = first;
    } else {
        last->nextl = net_.l->nextl;
        net_.l->nextl = first;
    }
    net_.l = last;

    for (LineBatch::Run& run : runs_)
        net_.arena.Adopt(std::move(run.block), run.size, run.used);
    runs_.clear();
}

} // namespace vanzo
