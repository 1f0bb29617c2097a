#include "analysis/diameter.h"

#include "analysis/adjacency.h"
#include "analysis/info_helpers.h"
#include "analysis/long_computation.h"
#include "core/command_frame.h"
#include "core/log_line.h"
#include "core/number_text.h"
#include "core/session.h"
#include "core/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace vanzo {

namespace {

std::size_t At(vint v) {
    return static_cast<std::size_t>(v);
}

constexpr vint Batch = 1000;

// One search's arrays: dist (-1 unreached) and the queue, which also tells
// which entries to clear before the next search.
struct Search {
    explicit Search(vint n) : dist(At(n) + 1, -1) { queue.reserve(At(n)); }
    std::vector<std::int32_t> dist;
    std::vector<vint> queue;

    // The farthest vertex from start: the last one taken from the queue.
    vint Run(const Adjacency& adj, vint start) {
        for (vint u : queue)
            dist[At(u)] = -1;
        queue.clear();
        dist[At(start)] = 0;
        queue.push_back(start);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const vint v = queue[head];
            const std::int32_t next = dist[At(v)] + 1;
            const vint* end = adj.end(v);
            for (const vint* w = adj.begin(v); w != end; ++w) {
                if (dist[At(*w)] < 0) {
                    dist[At(*w)] = next;
                    queue.push_back(*w);
                }
            }
        }
        return queue.back();
    }
};

std::string Label(const net1& net, vint v) {
    if (v >= 1 && static_cast<std::size_t>(v) < net.vd.size() && net.vd[At(v)] != nullptr)
        return net.vd[At(v)]->id;
    return std::string();
}

std::string End(const net1& net, vint v, const std::string& gap) {
    return Label(net, v) + gap + "(" + IntToString(v) + ")";
}

} // namespace

Diameter ComputeDiameter(const net1& net, const DiameterOptions& options) {
    const vint n = net.dimen;
    Diameter d;
    if (n < 1)
        return d;
    const Adjacency adj = RingOrderAdjacency(net, 1);
    unsigned threads = options.threads;
    if (threads == 0) {
        // Threads pay off only when the searches are long enough.
        const double work =
            static_cast<double>(n) * (static_cast<double>(n) + static_cast<double>(adj.to.size()));
        threads = work < 4e6 ? 1 : std::thread::hardware_concurrency();
    }
    threads = std::clamp(threads, 1u, 64u);
    const std::size_t parts = std::min<std::size_t>(threads, At(Batch));
    std::vector<Search> searches(parts, Search(n));
    std::vector<vint> farthest(At(Batch));
    std::vector<std::int32_t> length(At(Batch));
    // Batches end before the multiples of 1000, where progress is reported.
    for (vint first = 1; first <= n;) {
        if (first % Batch == 0 && options.progress && !options.progress(first, d)) {
            d.completed = false;
            return d;
        }
        const vint last = std::min<vint>(n, (first / Batch + 1) * Batch - 1);
        const vint count = last - first + 1;
        const std::size_t used = std::min<std::size_t>(parts, At(count));
        // The searches of a batch are handed out one by one, so that a thread
        // that shares its core with others does not hold up the batch.
        std::atomic<vint> next{first};
        SideBySide(used, [&](std::size_t part) {
            Search& search = searches[part];
            for (vint i = next++; i <= last; i = next++) {
                const vint far = search.Run(adj, i);
                farthest[At(i - first)] = far;
                length[At(i - first)] = search.dist[At(far)];
            }
        });
        for (vint i = first; i <= last; ++i) {
            if (d.best < length[At(i - first)]) {
                d.best = length[At(i - first)];
                d.from = i;
                d.to = farthest[At(i - first)];
            }
        }
        first = last + 1;
    }
    return d;
}

bool DiameterInfo(Session& s) {
    ResetReportedConstants(s, 1);
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    if (!ConfirmLongComputation(s, n))
        return false;
    ClearStop(s);
    BeginCommand(s, "Searching the longest shortest path in " + net.vsebina);
    DiameterOptions options;
    options.progress = [&s, &net, n](vint i, const Diameter& d) {
        const double share = static_cast<double>(i) / static_cast<double>(n) * 100;
        ReportLine(s, IntToString(static_cast<std::int64_t>(std::nearbyint(share))) +
                          "% finished. From " + End(net, d.from, "") + " to " + End(net, d.to, "") +
                          " is distance " + IntToString(d.best) + ".");
        ReportLine(s, " Time spent:  " + ElapsedForProgress(s));
        return GoOn(s);
    };
    const Diameter d = ComputeDiameter(net, options);
    if (!d.completed) {
        EndInterrupted(s);
        return false;
    }
    const double best = d.best < 0 ? -static_cast<double>(Infinity) : static_cast<double>(d.best);
    SetReportedConstant(s, 1, best);
    const std::string bestText = d.best < 0 ? IntToString(-Infinity) : IntToString(d.best);
    ReportLine(s, " ");
    ReportLine(s, "           Result:   ");
    ReportLine(s, " The longest shortest path from " + End(net, d.from, " ") + " to " +
                      End(net, d.to, " ") + ". Diameter is " + bestText + ".");
    const std::string number = IntToString(net.oznaka_tabele);
    AppendLogLine(s, DiameterCode.Head(number) + number + " (" + IntToString(n) + ")");
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
