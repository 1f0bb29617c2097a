#include "temporal/networks_in_time.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/model/objects.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "temporal/time_records.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vanzo {

namespace {

bool ActiveAt64(std::int64_t t, const Selection& list) {
    for (const TRange& r : list)
        if (r.from <= t && t <= r.to)
            return true;
    return false;
}

bool ActiveInInterval(std::int64_t lo, std::int64_t hi, const Selection& list) {
    for (const TRange& r : list)
        if (r.from <= r.to && r.from <= hi && r.to >= lo)
            return true;
    return false;
}

// The time points at which what is present may change: where an interval
// starts and just after it ends, sorted, each once.
std::vector<std::int64_t> ChangePoints(const TimeList& a, const TimeList& b) {
    std::vector<std::int64_t> points;
    for (const TimeList* list : {&a, &b})
        for (const Selection& cell : *list)
            for (const TRange& r : cell)
                if (r.from <= r.to) {
                    points.push_back(r.from);
                    points.push_back(std::int64_t{r.to} + 1);
                }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

std::vector<const lines*> RingOfLines(const net1& net) {
    std::vector<const lines*> ring;
    ForEachLine(net, [&ring](const lines& line) { ring.push_back(&line); });
    return ring;
}

// One run of Generate in Time.
class TimeSlicer {
public:
    TimeSlicer(Session& s, net1& source, clu1* part, vec* vector, bool interval, std::int64_t first,
               std::int64_t last)
        : s_(s), source_(source), part_(part), vector_(vector), interval_(interval), first_(first),
          last_(last), lo_(std::min(first, last)), hi_(std::max(first, last)),
          vertexTimes_(ParseVertexTimes(source)), lineTimes_(ParseLineTimes(source)),
          ring_(RingOfLines(source)), map_(static_cast<std::size_t>(source.dimen) + 1, 0) {}

    const TimeList& VertexTimes() const { return vertexTimes_; }
    const TimeList& LineTimes() const { return lineTimes_; }

    bool Active(const Selection& list, std::int64_t t) const {
        return interval_ ? ActiveInInterval(lo_, hi_, list) : ActiveAt64(t, list);
    }

    void MapVertices(std::int64_t t) {
        count_ = 0;
        firstMode_ = 0;
        for (vint v = 1; v <= source_.dimen; ++v) {
            const bool in = Active(vertexTimes_[static_cast<std::size_t>(v - 1)], t);
            map_[static_cast<std::size_t>(v)] = in ? ++count_ : 0;
            if (in && v <= source_.dimen2)
                ++firstMode_;
        }
    }

    bool VerticesChangedAt(std::int64_t t) const {
        for (vint v = 1; v <= source_.dimen; ++v)
            if (ActiveAt64(t, vertexTimes_[static_cast<std::size_t>(v - 1)]) !=
                (map_[static_cast<std::size_t>(v)] != 0))
                return true;
        return false;
    }

    bool LinesChangedBetween(std::int64_t t, std::int64_t previous) const {
        for (std::size_t k = 0; k < ring_.size(); ++k) {
            const lines& line = *ring_[k];
            if (map_[static_cast<std::size_t>(line.i)] == 0 ||
                map_[static_cast<std::size_t>(line.j)] == 0)
                continue;
            if (ActiveAt64(t, lineTimes_[k]) != ActiveAt64(previous, lineTimes_[k]))
                return true;
        }
        return false;
    }

    void Make(std::int64_t t) {
        net1* made = nullptr;
        NewNetwork(s_, made, count_, firstMode_);
        ClearAdjacency(*made);
        for (vint v = 1; v <= source_.dimen; ++v)
            if (const vint k = map_[static_cast<std::size_t>(v)]; k != 0)
                made->vd[static_cast<std::size_t>(k)] = source_.vd[static_cast<std::size_t>(v)];
        made->mulnet = source_.mulnet;
        s_.CurrentNetwork = made;
        const std::string dim = " (" + IntToString(count_) + ")";
        made->vsebina =
            IntToString(made->oznaka_tabele) + ". Network N" + IntToString(source_.oznaka_tabele) +
            (interval_
                 ? " in time interval [" + IntToString(first_) + "-" + IntToString(last_) + "]"
                 : " in time " + IntToString(t)) +
            dim;
        for (std::size_t k = 0; k < ring_.size(); ++k) {
            const lines& line = *ring_[k];
            vint from = line.i, to = line.j;
            if (!line.edge)
                LineEnds(source_, &line, from, to);
            const vint a = map_[static_cast<std::size_t>(from)];
            const vint b = map_[static_cast<std::size_t>(to)];
            if (a != 0 && b != 0 && Active(lineTimes_[k], t))
                AddLine(*made, a, b, line.k, line.nnum, line.val, line.edge, LineLabel(&line));
        }
        const std::int64_t at = interval_ ? first_ : t;
        if (part_ != nullptr) {
            AppendPartitionNode(s_, s_.PartitionList, s_.CurrentPartition, count_, true);
            clu1& p = *s_.CurrentPartition;
            for (vint v = 1; v <= source_.dimen; ++v)
                if (const vint k = map_[static_cast<std::size_t>(v)]; k != 0)
                    p.p[static_cast<std::size_t>(k)] = part_->p[static_cast<std::size_t>(v)];
            p.vsebina = IntToString(p.oznaka_tabele) + ". Partition C" +
                        IntToString(part_->oznaka_tabele) + " in time " + IntToString(at) + dim;
        }
        if (vector_ != nullptr) {
            NewVector(s_, s_.VectorList, s_.CurrentVector, count_);
            vec& x = *s_.CurrentVector;
            for (vint v = 1; v <= source_.dimen; ++v)
                if (const vint k = map_[static_cast<std::size_t>(v)]; k != 0)
                    x.p[static_cast<std::size_t>(k)] = vector_->p[static_cast<std::size_t>(v)];
            x.vsebina = IntToString(x.oznaka_tabele) + ". Vector V" +
                        IntToString(vector_->oznaka_tabele) + " in time " + IntToString(at) + dim;
        }
    }

private:
    Session& s_;
    net1& source_;
    clu1* part_;
    vec* vector_;
    bool interval_;
    std::int64_t first_, last_, lo_, hi_;
    TimeList vertexTimes_, lineTimes_;
    std::vector<const lines*> ring_;
    std::vector<vint> map_;
    vint count_ = 0;
    vint firstMode_ = 0;
};

// The most networks a run can make: one per time point of the sequence, and
// with only different one more than the points inside the range at which
// something changes.
std::int64_t MostNetworksMade(bool interval, bool onlyDifferent, std::int64_t lo, std::int64_t hi,
                              std::int64_t points, const std::vector<std::int64_t>& changes) {
    if (interval)
        return 1;
    std::int64_t most = points;
    if (onlyDifferent) {
        const auto from = std::upper_bound(changes.begin(), changes.end(), lo);
        const auto to = std::upper_bound(changes.begin(), changes.end(), hi);
        most = std::min<std::int64_t>(most, (to - from) + 1);
    }
    return most;
}

// The least a network made takes, with its partition and vector: the
// records themselves, the place of vertex 0 and of one vertex.
std::int64_t BytesPerNetworkInTime(bool withPartition, bool withVector) {
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(net1)) + 2 * BytesPerNetworkVertex();
    if (withPartition)
        bytes += static_cast<std::int64_t>(sizeof(clu1) + 2 * sizeof(vint));
    if (withVector)
        bytes += static_cast<std::int64_t>(sizeof(vec) + 2 * sizeof(double));
    return bytes;
}

const char* const MoreNetworksQuestion = "More than 1000 networks will be generated. Continue?";

std::optional<std::int64_t> WholeNumber(const std::string& text) {
    return ParseWholeNumber<std::int64_t>(text);
}

} // namespace

std::string GenerateInTimeWord(bool withPartition, bool withVector, bool onlyDifferent,
                               bool interval) {
    return std::string(GenerateInTimeCode.word) +
           (interval        ? "INT"
            : onlyDifferent ? "DIF"
                            : "ALL") +
           (withPartition ? "PAR" : "XXX") + (withVector ? "VEC" : "XXX");
}

bool GenerateNetworksInTime(Session& s, bool withPartition, bool withVector, bool onlyDifferent,
                            bool interval, std::int64_t first, std::int64_t last,
                            std::int64_t step) {
    if (!FullVertexData)
        return false;
    net1* source = s.CurrentNetwork;
    if (source == nullptr)
        return false;
    clu1* part = withPartition ? s.CurrentPartition : nullptr;
    vec* vector = withVector ? s.CurrentVector : nullptr;
    if (withPartition && (part == nullptr || part->dimen != source->dimen)) {
        ShowWarning(s, "Dimensions of partition and network do not match!");
        return false;
    }
    if (withVector && (vector == nullptr || vector->dimen != source->dimen)) {
        ShowWarning(s, "Dimensions of vector and network do not match!");
        return false;
    }
    if (interval)
        step = 1;
    if (step < 1) {
        ShowWarning(s, "Input Step (integer larger than 0).");
        return false;
    }
    const std::int64_t lo = std::min(first, last), hi = std::max(first, last);
    TimeSlicer slicer(s, *source, part, vector, interval, first, last);
    const std::vector<std::int64_t> changes =
        onlyDifferent ? ChangePoints(slicer.VertexTimes(), slicer.LineTimes())
                      : std::vector<std::int64_t>();
    // The time points of the sequence (a range of any two 64-bit numbers).
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    const std::int64_t points = static_cast<std::int64_t>(
        std::min<std::uint64_t>(span / static_cast<std::uint64_t>(step),
                                std::numeric_limits<std::int64_t>::max() - 1) +
        1);
    if (!CheckMemoryFor(s, MostNetworksMade(interval, onlyDifferent, lo, hi, points, changes),
                        BytesPerNetworkInTime(part != nullptr, vector != nullptr),
                        "Not enough memory for the networks in time points " + IntToString(lo) +
                            " to " + IntToString(hi) + "!"))
        return false;
    if (!interval && !onlyDifferent && points > NetworksBeforeAsking &&
        !AskYesNo(s, MoreNetworksQuestion))
        return false;
    s.Hooks.Begin(interval ? "Generating networks in time interval"
                           : "Generating networks in time points");
    const bool upwards = first < last;
    std::int64_t made = 0;
    bool asked = !onlyDifferent;
    bool changed = true, linesChanged = true;
    std::int64_t previous = first;
    for (std::int64_t t = first; lo <= t && t <= hi;) {
        if (onlyDifferent && t != first) {
            changed = slicer.VerticesChangedAt(t);
            if (!changed)
                linesChanged = slicer.LinesChangedBetween(t, previous);
        }
        if (changed)
            slicer.MapVertices(t);
        if (changed || linesChanged) {
            if (made == NetworksBeforeAsking && !asked) {
                asked = true;
                if (!AskYesNo(s, MoreNetworksQuestion))
                    break;
            }
            slicer.Make(t);
            ++made;
        }
        if (interval)
            break;
        previous = t;
        if (!onlyDifferent) {
            t += upwards ? step : -step;
            continue;
        }
        // The next time point of the sequence at which something may differ.
        if (upwards) {
            const auto c = std::upper_bound(changes.begin(), changes.end(), t);
            if (c == changes.end())
                break;
            t += (*c - t + step - 1) / step * step;
        } else {
            auto c = std::upper_bound(changes.begin(), changes.end(), t);
            if (c == changes.begin())
                break;
            const std::int64_t below = *--c - 1; // the state changes between below and below + 1
            t -= (t - below + step - 1) / step * step;
        }
    }
    const net1& current = *s.CurrentNetwork;
    std::string log = GenerateInTimeCode.kind + std::string(" ") +
                      IntToString(current.oznaka_tabele) + " " +
                      GenerateInTimeWord(withPartition, withVector, onlyDifferent, interval) + " " +
                      IntToString(source->oznaka_tabele);
    if (part != nullptr)
        log += " " + IntToString(part->oznaka_tabele);
    if (vector != nullptr)
        log += " " + IntToString(vector->oznaka_tabele);
    log += " [" + IntToString(first) + "," + IntToString(last) + "," + IntToString(step) + "] (" +
           IntToString(current.dimen) + ")";
    s.Hooks.Log(log);
    s.Hooks.End();
    return made > 0;
}

bool GenerateNetworksInTimeDialog(Session& s, bool withPartition, bool withVector,
                                  bool onlyDifferent, bool interval) {
    std::vector<std::string> prompts = {"First Time Point", "Last Time Point"};
    if (!interval)
        prompts.push_back("Step");
    std::vector<std::string> values(prompts.size(), "1");
    const std::string caption =
        interval ? "Generate Network within Interval" : "Generate Networks in Time Points";
    std::int64_t first = 0, last = 0, step = 1;
    for (;;) {
        if (!InputQueryDialog(s, caption, prompts, values))
            return false;
        const auto a = WholeNumber(values[0]);
        const auto b = WholeNumber(values[1]);
        const auto c = interval ? std::optional<std::int64_t>(1) : WholeNumber(values[2]);
        if (!a || *a < 0) {
            ShowWarning(s, "Input First Time Point.");
        } else if (!b || *b < 0 || *b < *a) {
            ShowWarning(s, "Input Last Time Point (larger than First Time Point).");
        } else if (!c || *c < 1) {
            ShowWarning(s, "Input Step (integer larger than 0).");
        } else {
            first = *a;
            last = *b;
            step = *c;
            break;
        }
    }
    GenerateNetworksInTime(s, withPartition, withVector, onlyDifferent, interval, first, last,
                           step);
    return true;
}

std::string AddTimeIntervalsRefusal(const Session& s, const clu1* second) {
    const net1* net = s.CurrentNetwork;
    if (net != nullptr && FullVertexData) {
        bool found = false;
        for (vint v = 1; v <= net->dimen && !found; ++v) {
            const datavp& d = net->vd[static_cast<std::size_t>(v)];
            found = d != nullptr && d->opis != nullptr && d->opis->find('[') != std::string::npos;
        }
        ForEachLine(*net, [&found](const lines& line) {
            const linelab* label = LineLabel(&line);
            found = found || (label != nullptr && label->op.find('[') != std::string::npos);
        });
        if (found)
            return "There are already time records in the network.";
    }
    const clu1* firstPart = s.CurrentPartition;
    if (net == nullptr || !FullVertexData || firstPart == nullptr || second == nullptr ||
        firstPart->dimen != second->dimen || net->dimen != firstPart->dimen)
        return "Select Network and two Partitions of same dimensions first.";
    return {};
}

bool AddTimeIntervalsFromPartitions(Session& s, const clu1* second) {
    if (!FullVertexData)
        return false;
    if (const std::string refusal = AddTimeIntervalsRefusal(s, second); !refusal.empty()) {
        ShowWarning(s, refusal);
        return false;
    }
    net1& net = *s.CurrentNetwork;
    const clu1& firstPart = *s.CurrentPartition;
    s.Hooks.Begin("Adding time intervals determined by the two Partitions");
    const vint n = net.dimen;
    const bool shareVertices = s.Options.EqualVertexLabelsCheck;
    // Equal texts of earlier vertices, by text: the first vertex's text is
    // shared, as a search of the earlier vertices in order would find it.
    std::unordered_map<std::string, std::shared_ptr<std::string>> texts;
    auto progress = [&s](double percent) {
        s.Hooks.Report(RealToString(percent, 6, 2) +
                       "% finished. Time spent: " + s.Hooks.Elapsed());
    };
    for (vint v = 1; v <= n; ++v) {
        datavp& d = net.vd[static_cast<std::size_t>(v)];
        if (d.use_count() > 1) // shared with another network: that one keeps its record
            d = std::make_shared<datav>(*d);
        std::string text = (d->opis ? *d->opis : std::string()) + " [" +
                           IntToString(firstPart.p[static_cast<std::size_t>(v)]) + "-" +
                           IntToString(second->p[static_cast<std::size_t>(v)]) + "]";
        if (shareVertices) {
            auto [at, added] = texts.try_emplace(text, nullptr);
            if (added)
                at->second = std::make_shared<std::string>(std::move(text));
            d->opis = at->second;
        } else {
            d->opis = std::make_shared<std::string>(std::move(text));
        }
        if (v % 10000 == 0)
            progress(100.0 * v / (2.0 * n));
    }
    std::int64_t m = 0;
    ForEachLine(net, [&m](const lines&) { ++m; });
    std::int64_t k = 0;
    ForEachLine(net, [&](lines& line) {
        const linelab* label = LineLabel(&line);
        const std::string text = (label != nullptr ? label->op : std::string()) + " [1-*]";
        if (FullVertexData)
            SetLineLabel(&line, FindOrMakeLabel(s, text, s.Options.EqualLineLabelsCheck));
        if (++k % 10000 == 0)
            progress(100.0 * static_cast<double>(k) / (2.0 * static_cast<double>(m)) + 50);
    });
    const std::string dim = " (" + IntToString(n) + ")";
    net.vsebina = IntToString(net.oznaka_tabele) + ". Time intervals determined by C" +
                  IntToString(firstPart.oznaka_tabele) + " and C" +
                  IntToString(second->oznaka_tabele) + " added to N" +
                  IntToString(net.oznaka_tabele) + dim;
    s.Hooks.Log(AddTimeIntervalsCode.Head(IntToString(net.oznaka_tabele)) +
                IntToString(net.oznaka_tabele) + " " + IntToString(firstPart.oznaka_tabele) + " " +
                IntToString(second->oznaka_tabele) + dim);
    s.Hooks.End();
    return true;
}

bool InfoTemporalNetwork(Session& s, std::int64_t minimum) {
    if (!FullVertexData)
        return false;
    const net1* net = s.CurrentNetwork;
    if (net == nullptr || net->l == nullptr)
        return false;
    const TimeList vertexTimes = ParseVertexTimes(*net);
    const TimeList lineTimes = ParseLineTimes(*net);
    vint lowest = Infinity, highest = 0;
    TimeRangeOfLists(vertexTimes, lowest, highest);
    TimeRangeOfLists(lineTimes, lowest, highest);
    std::int64_t first = lowest, last = highest;
    if (minimum < 0) {
        minimum = 1;
        std::vector<std::string> values = {IntToString(first), IntToString(last), "1"};
        for (;;) {
            if (!InputQueryDialog(s, "Info on Temporal Network",
                                  {"First Time Point", "Last Time Point",
                                   "Minimum number of vertices in time point to display"},
                                  values))
                return false;
            const auto a = WholeNumber(values[0]);
            const auto b = WholeNumber(values[1]);
            const auto c = WholeNumber(values[2]);
            if (!a || *a < 0) {
                ShowWarning(s, "Input First Time Point.");
            } else if (!b || *b < 0 || *b < *a) {
                ShowWarning(s, "Last Time Point must be larger than (or equal to) First Time "
                               "Point.");
            } else if (!c || *c < 0) {
                ShowWarning(s, "Input minimum number of vertices in time point to display.");
            } else {
                first = *a;
                last = *b;
                minimum = *c;
                break;
            }
        }
    }
    BeginCommandWithoutWorking(s, "Info on Temporal Network " + net->vsebina);
    ReportLine(s, "      Time     Vertices         Arcs        Edges          Total");
    ReportLine(s, std::string(64, '-'));
    const std::vector<std::int64_t> changes = ChangePoints(vertexTimes, lineTimes);
    const std::vector<const lines*> ring = RingOfLines(*net);
    std::vector<char> active(static_cast<std::size_t>(net->dimen) + 1, 0);
    std::int64_t rows = 0;
    bool stopped = false;
    // What is present stays the same from one change point to the next: each
    // stretch is counted once and written for each of its time points.
    for (std::int64_t t = first; t <= last && !stopped;) {
        const auto next = std::upper_bound(changes.begin(), changes.end(), t);
        const std::int64_t end = next == changes.end() ? last : std::min(last, *next - 1);
        std::int64_t vertices = 0;
        for (vint v = 1; v <= net->dimen; ++v) {
            const bool in = ActiveAt64(t, vertexTimes[static_cast<std::size_t>(v - 1)]);
            active[static_cast<std::size_t>(v)] = in ? 1 : 0;
            vertices += in ? 1 : 0;
        }
        if (vertices >= minimum) {
            std::int64_t arcs = 0, edges = 0;
            for (std::size_t k = 0; k < ring.size(); ++k) {
                const lines& line = *ring[k];
                if (active[static_cast<std::size_t>(line.i)] &&
                    active[static_cast<std::size_t>(line.j)] && ActiveAt64(t, lineTimes[k]))
                    ++(line.edge ? edges : arcs);
            }
            for (std::int64_t u = t; u <= end; ++u) {
                ReportLine(s, IntToStringWidth(u, 10) + IntToStringWidth(vertices, 13) +
                                  IntToStringWidth(arcs, 13) + IntToStringWidth(edges, 13) +
                                  IntToStringWidth(arcs + edges, 15));
                ++rows;
                if ((rows == 100 || rows == 1000 || rows == 10000) &&
                    !AskYesNo(s, "Still want to continue?")) {
                    stopped = true;
                    break;
                }
            }
        }
        t = end + 1;
    }
    ReportLine(s, std::string(64, '-'));
    s.Hooks.Log(TemporalInfoCode.Head(IntToString(net->oznaka_tabele)) +
                IntToString(net->oznaka_tabele) + " " + IntToString(minimum) + " (" +
                IntToString(net->dimen) + ")");
    EndCommand(s);
    return true;
}

} // namespace vanzo
