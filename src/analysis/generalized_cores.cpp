#include "analysis/generalized_cores.h"

#include "analysis/block_fill.h"
#include "analysis/cores.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "objects/vector_object.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace vanzo {

namespace {

// The direction in which p is counted at a vertex and the one followed from a removed vertex (the
// reverse).
using Kind = GeneralizedCoreKind;

DirectionModes CountedDirection(Kind kind) {
    switch (kind) {
    case Kind::InputDegree:
    case Kind::InputSum:
    case Kind::InputMax:
        return InputMode;
    case Kind::OutputDegree:
    case Kind::OutputSum:
    case Kind::OutputMax:
        return OutputMode;
    default:
        return AllMode;
    }
}
DirectionModes FollowedDirection(Kind kind) {
    const DirectionModes d = CountedDirection(kind);
    return d == InputMode ? OutputMode : d == OutputMode ? InputMode : AllMode;
}

// The lines followed from each vertex, flat, in the order of the ring of all
// lines: other end, value (when the kind uses values) and edge flag.
struct FollowedLine {
    double value;
    vint to;
    bool edge;
};
struct Followed {
    std::vector<std::int64_t> start;
    std::unique_ptr<FollowedLine[]> line; // every entry is written before it is read
};

// counts, when not empty: the number of lines followed from v in
// counts[v + 1].
Followed FollowedLines(const net1& net, DirectionModes filter, std::vector<std::int64_t> counts) {
    const vint n = net.dimen;
    Followed f;
    const LineFilter wanted = RingFilter(net, filter);
    auto passes = [&](const lines& line, vint v) { return PassesFilter(&line, v, wanted); };
    if (counts.empty()) {
        counts.assign(VertexSlot(n) + 2, 0);
        ForEachLine(net, [&](const lines& line) {
            if (passes(line, line.i))
                ++counts[VertexSlot(line.i) + 1];
            if (line.j != line.i && passes(line, line.j))
                ++counts[VertexSlot(line.j) + 1];
        });
    }
    f.start = std::move(counts);
    for (vint v = 1; v <= n + 1; ++v)
        f.start[VertexSlot(v)] += f.start[VertexSlot(v) - 1];
    f.line.reset(new FollowedLine[static_cast<std::size_t>(f.start[VertexSlot(n) + 1])]);
    std::vector<std::int64_t> next(f.start);
    FillByVertex(next, f.line.get(), n, [&](auto at) {
        ForEachLine(net, [&](const lines& line) {
            if (passes(line, line.i))
                at(line.i, FollowedLine{line.val, line.j, line.edge});
            if (line.j != line.i && passes(line, line.j))
                at(line.j, FollowedLine{line.val, line.i, line.edge});
        });
    });
    return f;
}

// For the sum kinds: p summed at each vertex in the order WalkAllRings
// gives its lines (the entry first, then from the oldest on), and the
// number of lines followed from v in counts[v + 1]. Where each vertex's
// ring, read from the line after the entry, holds its lines in the order of
// the ring of all lines (as adding lines one by one leaves it), one pass
// along that ring gives both: the entry's value is added first, the others
// in that order. The same pass checks that every ring runs so; where one
// does not, p is summed again by walking the rings.
void SumsAndCounts(const net1& net, Kind kind, RealArray& p, std::vector<std::int64_t>& counts) {
    const vint n = net.dimen;
    const LineFilter counted = RingFilter(net, CountedDirection(kind));
    const LineFilter followed = RingFilter(net, FollowedDirection(kind));
    // What the pass keeps of a vertex, together, as it is read at random.
    struct alignas(32) Vertex {
        const lines* expected; // the line that must come next at the vertex
        const lines* entry;
        double sum;
        std::int64_t count;
    };
    std::unique_ptr<Vertex[]> at(new Vertex[VertexSlot(n) + 1]);
    constexpr vint Ahead = 16;
    for (vint v = 1; v <= n; ++v) {
        if (v + Ahead <= n)
            __builtin_prefetch(net.vl[VertexSlot(v + Ahead)]);
        const lines* entry = net.vl[VertexSlot(v)];
        at[VertexSlot(v)] = Vertex{entry == nullptr ? nullptr : NextAt(entry, v), entry, 0.0, 0};
        if (entry != nullptr && PassesFilter(entry, v, counted))
            at[VertexSlot(v)].sum += entry->val;
    }
    bool inOrder = true;
    auto visit = [&](const lines& line, vint v) {
        Vertex& x = at[VertexSlot(v)];
        inOrder = inOrder && x.expected == &line;
        x.expected = NextAt(&line, v);
        if (PassesFilter(&line, v, followed))
            ++x.count;
        if (&line != x.entry && PassesFilter(&line, v, counted))
            x.sum += line.val;
    };
    // The vertices of the lines some way ahead are fetched ahead.
    const lines* ahead = net.l;
    for (int k = 0; k < Ahead && ahead != nullptr; ++k)
        ahead = ahead->nextl;
    ForEachLine(net, [&](const lines& line) {
        __builtin_prefetch(&at[VertexSlot(ahead->i)], 1);
        __builtin_prefetch(&at[VertexSlot(ahead->j)], 1);
        ahead = ahead->nextl;
        visit(line, line.i);
        if (line.j != line.i)
            visit(line, line.j);
    });
    counts.assign(VertexSlot(n) + 2, 0);
    for (vint v = 1; v <= n; ++v) {
        p[VertexSlot(v)] = at[VertexSlot(v)].sum;
        counts[VertexSlot(v) + 1] = at[VertexSlot(v)].count;
    }
    if (inOrder)
        return;
    std::fill(p.begin(), p.end(), 0.0);
    WalkAllRings(net, CountedDirection(kind),
                 [&](vint v, const lines* line) { p[VertexSlot(v)] += line->val; });
}

// p(v) over the lines at v that pass filter and whose other end is not
// removed (heap position -1); v itself counts as not removed.
struct Counted {
    double count = 0, sum = 0, max = 0;
};
Counted CountAt(const net1& net, vint v, DirectionModes filter, const std::vector<vint>* position) {
    Counted c;
    const linesp entry = net.vl[VertexSlot(v)];
    for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, filter)); line != nullptr;
         line = NextIncidentLine(entry, line, v, RingFilter(net, filter))) {
        const vint w = OtherEnd(line, v);
        if (position != nullptr && w != v && (*position)[VertexSlot(w)] < 0)
            continue;
        c.count += 1;
        c.sum += line->val;
        c.max = std::max(c.max, line->val);
    }
    return c;
}

double Value(const net1& net, Kind kind, vint v, const std::vector<vint>* position) {
    switch (kind) {
    case Kind::InputOutputDegree: {
        // An edge is both entering and leaving: it counts twice.
        return CountAt(net, v, InputMode, position).count +
               CountAt(net, v, OutputMode, position).count;
    }
    case Kind::InputSum:
    case Kind::OutputSum:
    case Kind::AllSum:
        return CountAt(net, v, CountedDirection(kind), position).sum;
    case Kind::InputMax:
    case Kind::OutputMax:
    case Kind::AllMax:
        return CountAt(net, v, CountedDirection(kind), position).max;
    case Kind::MaxInputOutputDegree:
        return std::max(CountAt(net, v, InputMode, position).count,
                        CountAt(net, v, OutputMode, position).count);
    case Kind::MaxInputOutputSum:
        return std::max(CountAt(net, v, InputMode, position).sum,
                        CountAt(net, v, OutputMode, position).sum);
    default:
        return CountAt(net, v, CountedDirection(kind), position).count;
    }
}

class MinHeap {
public:
    MinHeap(const RealArray& p, vint n)
        : p_(p), heap_(VertexSlot(n) + 1), position_(VertexSlot(n) + 1) {
        for (vint i = 1; i <= n; ++i)
            Set(i, i);
        for (vint i = n / 2; i >= 1; --i)
            SiftDown(i, n);
    }
    vint Top() const { return heap_[1]; }
    void Set(vint at, vint v) {
        heap_[VertexSlot(at)] = v;
        position_[VertexSlot(v)] = at;
    }
    void SiftDown(vint at, vint size) {
        const vint v = heap_[VertexSlot(at)];
        for (;;) {
            vint child = 2 * at;
            if (child > size)
                break;
            if (child + 1 <= size && p_[VertexSlot(heap_[VertexSlot(child + 1)])] <
                                         p_[VertexSlot(heap_[VertexSlot(child)])])
                ++child;
            if (p_[VertexSlot(heap_[VertexSlot(child)])] >= p_[VertexSlot(v)])
                break;
            Set(at, heap_[VertexSlot(child)]);
            at = child;
        }
        Set(at, v);
    }
    void SiftUp(vint at) {
        const vint v = heap_[VertexSlot(at)];
        while (at > 1 && p_[VertexSlot(heap_[VertexSlot(at / 2)])] > p_[VertexSlot(v)]) {
            Set(at, heap_[VertexSlot(at / 2)]);
            at /= 2;
        }
        Set(at, v);
    }
    vint At_(vint at) const { return heap_[VertexSlot(at)]; }
    std::vector<vint>& Positions() { return position_; }

private:
    const RealArray& p_;
    std::vector<vint> heap_;
    std::vector<vint> position_;
};

} // namespace

std::optional<GeneralizedCoreKind> GeneralizedCoreKindNumbered(std::int64_t k) {
    if (k < GeneralizedCoreNumber(Kind::InputDegree) ||
        k > GeneralizedCoreNumber(Kind::MaxInputOutputSum))
        return std::nullopt;
    return static_cast<Kind>(k);
}

std::string GeneralizedCoreWord(GeneralizedCoreKind kind) {
    static const char* const words[] = {
        "Input Degree", "Output Degree", "All Degree",        "Input+Output Degree",
        "Input Sum",    "Output Sum",    "All Sum",           "Input Max",
        "Output Max",   "All Max",       "Max(InDeg,OutDeg)", "Max(InSum,OutSum)"};
    return words[GeneralizedCoreNumber(kind) - 1];
}

void ComputeGeneralizedCoreNumbers(const net1& net, GeneralizedCoreKind kind, RealArray& p,
                                   const std::function<void(vint)>& progress) {
    const vint n = net.dimen;
    auto hasLoop = [&net] {
        bool loop = false;
        ForEachLine(net, [&](const lines& line) { loop = loop || line.i == line.j; });
        return loop;
    };
    const bool plainDegree =
        kind == Kind::InputDegree || kind == Kind::OutputDegree || kind == Kind::AllDegree;
    if (plainDegree && !hasLoop()) {
        // The plain degrees: the k-core numbers, by the linear peeling (which
        // counts a loop twice in all directions, where p counts it once).
        IntArray core;
        ComputeCoreNumbers(net, core, CountedDirection(kind), progress);
        p.assign(VertexSlot(n) + 1, 0.0);
        for (vint v = 1; v <= n; ++v)
            p[VertexSlot(v)] = static_cast<double>(core[VertexSlot(v)]);
        return;
    }
    p.assign(VertexSlot(n) + 1, 0.0);
    std::vector<std::int64_t> counts;
    if (kind == Kind::InputSum || kind == Kind::OutputSum || kind == Kind::AllSum) {
        SumsAndCounts(net, kind, p, counts);
    } else {
        for (vint v = 1; v <= n; ++v)
            p[VertexSlot(v)] = Value(net, kind, v, nullptr);
    }
    const Followed f = FollowedLines(net, FollowedDirection(kind), std::move(counts));
    MinHeap heap(p, n);
    std::vector<vint>& position = heap.Positions();
    for (vint step = 1; step <= n; ++step) {
        if (progress && (step & 4095) == 0)
            progress(step);
        const vint v = heap.Top();
        heap.Set(1, heap.At_(n - step + 1));
        heap.SiftDown(1, n - step);
        position[VertexSlot(v)] = -1;
        const double pv = p[VertexSlot(v)];
        for (auto k = static_cast<std::size_t>(f.start[VertexSlot(v)]);
             k < static_cast<std::size_t>(f.start[VertexSlot(v) + 1]); ++k) {
            const vint w = f.line[k].to;
            if (w == v || p[VertexSlot(w)] <= pv)
                continue;
            double& pw = p[VertexSlot(w)];
            const double before = pw;
            switch (kind) {
            case Kind::InputOutputDegree:
                pw -= f.line[k].edge ? 2 : 1;
                break;
            case Kind::InputSum:
            case Kind::OutputSum:
            case Kind::AllSum:
                pw -= f.line[k].value;
                break;
            case Kind::InputMax:
            case Kind::OutputMax:
            case Kind::AllMax:
                if (pw <= f.line[k].value)
                    pw = Value(net, kind, w, &position);
                break;
            default:
                pw = Value(net, kind, w, &position);
                break;
            }
            if (pw < pv)
                pw = pv;
            // A negative value raises a sum: the entry then moves down.
            if (pw > before)
                heap.SiftDown(position[VertexSlot(w)], n - step);
            else if (pw < before)
                heap.SiftUp(position[VertexSlot(w)]);
        }
    }
}

void GeneralizedCoreCommand(Session& s, GeneralizedCoreKind kind) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, "Generalized Core");
    VertexProgress progress(s, n);
    RealArray p;
    ComputeGeneralizedCoreNumbers(net, kind, p, [&](vint step) { progress.At(step); });
    if (n > 1000000)
        progress.Done();
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& v = *s.CurrentVector;
    for (vint i = 1; i <= n; ++i)
        v.p[VertexSlot(i)] = p[VertexSlot(i)];
    const std::string number = IntToString(v.oznaka_tabele);
    const std::string c = IntToString(net.oznaka_tabele);
    v.vsebina =
        number + ". " + GeneralizedCoreWord(kind) + " Pcore of N" + c + " (" + IntToString(n) + ")";
    AppendLogLine(s, GeneralizedCoreCode.Head(number) + c + " " +
                         IntToString(GeneralizedCoreNumber(kind)) + " (" + IntToString(n) + ")");
    EndCommandWithTime(s);
}

} // namespace vanzo
