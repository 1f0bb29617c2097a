#include "analysis/max_flow.h"

#include "analysis/info_helpers.h"
#include "analysis/source_progress.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "platform/dialogs.h"
#include "transform/network_command.h"
#include "transform/network_lifecycle.h"
#include "transform/subnetworks.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vanzo {

namespace {

constexpr double RealInfinity = 999999999999999.9;

// The residual network. Base arcs are the network's lines (an edge as the
// arc from its end i to j) and the opposite arcs of the edges, numbered by
// their place among the arcs leaving their tails, so that a search reads
// the heads and residual values of a vertex's arcs in sequence. Arc B + a is
// the reverse of base arc a, made when flow first passes a. Pairing each
// arc with its own reverse keeps the flow of every one of several parallel
// arcs within 0 and its capacity.
//
// The lines leaving a vertex are searched in the order of the vertex's ring
// in a network holding these arcs: the line attached last first, then the
// others oldest first, a reverse arc being attached last when it is made.
class Residual {
public:
    Residual(const net1& net, bool forgetValues);

    // Adds the maximum flow from s to t to the residual values; marks (when
    // given) gets 1 for the vertices on the augmenting paths.
    double Augment(vint s, vint t, std::vector<char>* marks);
    // Every base arc back to its capacity, every reverse arc to 0.
    void Reset();

    // The base arcs by position: the lines in the order of the ring of all
    // lines, then the opposite arcs of the edges in the same order.
    std::size_t BaseCount() const { return base_; }
    std::size_t ArcAt(std::size_t position) const { return slot_[position]; }
    vint Tail(std::size_t a) const { return tail_[a]; }
    vint Head(std::size_t a) const { return head_[a]; }
    double Flow(std::size_t a) const { return cap_[a] - res_[a]; }
    const lines* Line(std::size_t a) const { return line_[a]; }
    bool AllEdges() const { return allEdges_; }

private:
    void Reverse(std::size_t a);
    bool Search(vint s, vint t);
    vint TailOf(std::size_t a) const { return a < base_ ? tail_[a] : head_[a - base_]; }
    double& Res(std::size_t a) { return a < base_ ? res_[a] : back_[a - base_]; }

    vint n_;
    bool unit_;
    std::size_t base_ = 0;
    bool allEdges_ = true;
    // By base arc: tail, head, capacity, residual value, line; the residual
    // values of the reverse arcs.
    std::vector<vint> tail_, head_;
    std::vector<double> cap_, res_, back_;
    std::vector<const lines*> line_;
    std::vector<std::size_t> slot_;          // the base arc at each position
    std::vector<char> made_;                 // the reverse exists
    std::vector<std::int64_t> start_;        // the base arcs leaving v: start_[v] .. start_[v+1]-1
    std::vector<std::int64_t> first_, last_; // the reverse arcs leaving v, in the order made
    std::vector<std::int64_t> next_;
    std::vector<std::int64_t> newest_; // the arc attached last at v, -1 none
    std::vector<std::uint32_t> stamp_;
    std::vector<std::int64_t> pred_;
    std::vector<vint> queue_;
    std::uint32_t round_ = 0;
};

Residual::Residual(const net1& net, bool forgetValues) : n_(net.dimen), unit_(forgetValues) {
    // Positions: the lines in ring-of-all-lines order, then the opposite
    // arcs of the edges. One pass reads the lines and stores each line's
    // position in its value, for the walk of the rings below.
    std::size_t lineCount = 0;
    ForEachLine(net, [&](const lines&) { ++lineCount; });
    std::vector<vint> tailAt(lineCount);
    std::vector<vint> headAt(lineCount);
    std::vector<const lines*> lineAt(lineCount);
    std::vector<double> values(lineCount);
    start_.assign(VertexSlot(n_) + 2, 0);
    net1& indexed = const_cast<net1&>(net);
    struct Restore {
        net1& net;
        const std::vector<double>& values;
        ~Restore() {
            std::size_t k = 0;
            ForEachLine(net, [&](lines& l) { l.val = values[k++]; });
        }
    };
    std::size_t k = 0;
    ForEachLine(indexed, [&](lines& l) {
        vint from = l.i;
        vint to = l.j;
        if (!l.edge)
            LineEnds(indexed, &l, from, to);
        tailAt[k] = from;
        headAt[k] = to;
        lineAt[k] = &l;
        values[k] = l.val;
        l.val = static_cast<double>(k++);
        ++start_[VertexSlot(from) + 1];
        allEdges_ = allEdges_ && l.edge;
    });
    const Restore restore{indexed, values};
    std::vector<std::size_t> origin;
    for (std::size_t p = 0; p < lineCount; ++p)
        if (lineAt[p]->edge) {
            tailAt.push_back(headAt[p]);
            headAt.push_back(tailAt[p]);
            lineAt.push_back(lineAt[p]);
            origin.push_back(p);
            ++start_[VertexSlot(headAt[p]) + 1];
        }
    base_ = tailAt.size();
    for (vint v = 1; v <= n_ + 1; ++v)
        start_[VertexSlot(v)] += start_[VertexSlot(v) - 1];
    slot_.assign(base_, 0);
    newest_.assign(VertexSlot(n_) + 1, -1);
    std::vector<std::int64_t> fill(start_.begin(), start_.end() - 1);
    {
        // The leaving arcs of each vertex oldest first: the ring read from
        // the line after its entry (the entry, met first, goes last), then
        // the opposite arcs of the edges.
        std::vector<std::int64_t> entry(VertexSlot(n_) + 1, -1);
        WalkAllRings(net, AllMode, [&](vint v, linesp l) {
            const auto p = static_cast<std::size_t>(l->val);
            if (entry[VertexSlot(v)] < 0)
                entry[VertexSlot(v)] = static_cast<std::int64_t>(p);
            else if (tailAt[p] == v)
                slot_[p] = static_cast<std::size_t>(fill[VertexSlot(v)]++);
        });
        for (vint v = 1; v <= n_; ++v) {
            const std::int64_t e = entry[VertexSlot(v)];
            if (e >= 0 && tailAt[static_cast<std::size_t>(e)] == v)
                slot_[static_cast<std::size_t>(e)] =
                    static_cast<std::size_t>(fill[VertexSlot(v)]++);
        }
        for (vint v = 1; v <= n_; ++v)
            if (entry[VertexSlot(v)] >= 0)
                newest_[VertexSlot(v)] = static_cast<std::int64_t>(
                    slot_[static_cast<std::size_t>(entry[VertexSlot(v)])]);
    }
    for (std::size_t p = lineCount; p < base_; ++p) {
        const auto a = static_cast<std::int64_t>(fill[VertexSlot(tailAt[p])]++);
        slot_[p] = static_cast<std::size_t>(a);
        newest_[VertexSlot(tailAt[p])] = a;
        newest_[VertexSlot(headAt[p])] = a;
    }
    tail_.resize(base_);
    head_.resize(base_);
    cap_.resize(base_);
    line_.resize(base_);
    for (std::size_t p = 0; p < base_; ++p) {
        const std::size_t a = slot_[p];
        tail_[a] = tailAt[p];
        head_[a] = headAt[p];
        line_[a] = lineAt[p];
        cap_[a] = values[p < lineCount ? p : origin[p - lineCount]];
    }
    res_ = cap_;
    back_.assign(base_, 0.0);
    made_.assign(base_, 0);
    first_.assign(VertexSlot(n_) + 1, -1);
    last_.assign(VertexSlot(n_) + 1, -1);
    next_.assign(base_, -1);
    stamp_.assign(VertexSlot(n_) + 1, 0);
    pred_.assign(VertexSlot(n_) + 1, -1);
}

void Residual::Reverse(std::size_t a) {
    if (a >= base_ || made_[a] != 0)
        return;
    made_[a] = 1;
    const auto r = static_cast<std::int64_t>(base_ + a);
    const vint from = head_[a];
    if (last_[VertexSlot(from)] < 0)
        first_[VertexSlot(from)] = r;
    else
        next_[static_cast<std::size_t>(last_[VertexSlot(from)]) - base_] = r;
    last_[VertexSlot(from)] = r;
    newest_[VertexSlot(from)] = r;
    newest_[VertexSlot(tail_[a])] = r;
}

bool Residual::Search(vint s, vint t) {
    if (++round_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        round_ = 1;
    }
    queue_.clear();
    queue_.push_back(s);
    stamp_[VertexSlot(s)] = round_;
    const double* res = res_.data();
    const vint* head = head_.data();
    std::uint32_t* stamp = stamp_.data();
    auto reach = [&](std::int64_t a, vint w) {
        stamp[VertexSlot(w)] = round_;
        pred_[VertexSlot(w)] = a;
        queue_.push_back(w);
        return w == t;
    };
    for (std::size_t q = 0; q < queue_.size(); ++q) {
        const vint v = queue_[q];
        const std::int64_t newest = newest_[VertexSlot(v)];
        if (newest >= 0) {
            const auto a = static_cast<std::size_t>(newest);
            if (TailOf(a) == v && Res(a) > FlowTolerance) {
                const vint w = a < base_ ? head[a] : tail_[a - base_];
                if (stamp[VertexSlot(w)] != round_ && reach(newest, w))
                    return true;
            }
        }
        const std::int64_t end = start_[VertexSlot(v) + 1];
        for (std::int64_t k = start_[VertexSlot(v)]; k < end; ++k) {
            const auto a = static_cast<std::size_t>(k);
            if (res[a] <= FlowTolerance || k == newest)
                continue;
            const vint w = head[a];
            if (stamp[VertexSlot(w)] != round_ && reach(k, w))
                return true;
        }
        for (std::int64_t r = first_[VertexSlot(v)]; r >= 0;) {
            const auto b = static_cast<std::size_t>(r) - base_;
            if (r != newest && back_[b] > FlowTolerance) {
                const vint w = tail_[b];
                if (stamp[VertexSlot(w)] != round_ && reach(r, w))
                    return true;
            }
            r = next_[b];
        }
    }
    return false;
}

double Residual::Augment(vint s, vint t, std::vector<char>* marks) {
    double total = 0;
    while (Search(s, t)) {
        double b = RealInfinity;
        for (vint x = t; x != s;) {
            const auto o = static_cast<std::size_t>(pred_[VertexSlot(x)]);
            b = std::min(b, Res(o));
            x = TailOf(o);
        }
        // Counting units, a path carries one whatever its residual values.
        if (unit_)
            b = 1.0;
        for (vint x = t; x != s;) {
            const auto o = static_cast<std::size_t>(pred_[VertexSlot(x)]);
            Reverse(o);
            Res(o < base_ ? base_ + o : o - base_) += b;
            Res(o) -= b;
            x = TailOf(o);
            if (marks != nullptr)
                (*marks)[VertexSlot(x)] = 1;
        }
        total += b;
    }
    return total;
}

void Residual::Reset() {
    res_ = cap_;
    std::fill(back_.begin(), back_.end(), 0.0);
}

std::string Kind(bool forgetValues) {
    return forgetValues ? "lines" : "values";
}

// The members of the cluster in ring order, each once.
std::vector<vint> RingMembers(const skupina& cluster) {
    std::vector<vint> members;
    if (cluster.k == nullptr)
        return members;
    const stacktype* node = cluster.k->nasl;
    do {
        if (std::find(members.begin(), members.end(), node->id) == members.end())
            members.push_back(node->id);
        node = node->nasl;
    } while (node != cluster.k->nasl);
    return members;
}

} // namespace

MaximumFlow ComputeMaximumFlowBetween(const net1& net, vint source, vint sink, bool forgetValues) {
    Residual r(net, forgetValues);
    MaximumFlow f;
    f.marked.assign(VertexSlot(net.dimen) + 1, 0);
    f.marked[VertexSlot(source)] = 1;
    f.marked[VertexSlot(sink)] = 1;
    if (source != sink)
        f.value = r.Augment(source, sink, &f.marked);
    for (std::size_t p = 0; p < r.BaseCount(); ++p) {
        const std::size_t a = r.ArcAt(p);
        if (std::abs(r.Flow(a)) > FlowTolerance)
            f.arcs.push_back({r.Tail(a), r.Head(a), r.Flow(a), r.Line(a)});
    }
    return f;
}

bool ComputePairFlows(const net1& net, const std::vector<vint>& members, bool forgetValues,
                      std::vector<PairFlow>& flows,
                      const std::function<bool(std::size_t)>& progress) {
    Residual r(net, forgetValues);
    const bool undirected = r.AllEdges();
    flows.clear();
    for (std::size_t a = 0; a < members.size(); ++a) {
        if (undirected && a + 1 == members.size())
            break;
        for (std::size_t b = undirected ? a + 1 : 0; b < members.size(); ++b) {
            if (members[a] == members[b])
                continue;
            const double flow = r.Augment(members[a], members[b], nullptr);
            if (flow > 0)
                flows.push_back({a, b, flow});
            r.Reset();
        }
        if (progress && progress(a + 1))
            return false;
    }
    return true;
}

void MaximumFlowCommand(Session& s, vint source, vint sink, bool forgetValues, bool identify) {
    BeginCommand(s, "Searching maximum flow");
    const net1& orig = *s.CurrentNetwork;
    const vint n = orig.dimen;
    const MaximumFlow f = ComputeMaximumFlowBetween(orig, source, sink, forgetValues);
    ResetReportedConstants(s, 1);
    SetReportedConstant(s, 1, f.value);
    ReportLine(s, "  Maximum flow is: " + RealToString(f.value, 0, 4));
    clu1* partition = nullptr;
    if (identify) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
        partition = s.CurrentPartition;
    }
    VertexMap m;
    m.map.assign(VertexSlot(n) + 1, 0);
    vint p = 2;
    for (vint k = 1; k <= n; ++k)
        if (f.marked[VertexSlot(k)] != 0 && k != source && k != sink)
            m.map[VertexSlot(k)] = p++;
    m.map[VertexSlot(sink)] = p;
    m.map[VertexSlot(source)] = 1;
    m.kept = p;
    if (partition != nullptr)
        for (vint k = 1; k <= n; ++k)
            partition->p[VertexSlot(k)] = m.map[VertexSlot(k)] != 0 ? 1 : 0;
    net1* made = nullptr;
    ExtractByVertexMap(s, orig, made, m, true, false);
    for (const ArcFlow& a : f.arcs)
        AddLine(*made, m.map[VertexSlot(a.tail)], m.map[VertexSlot(a.head)], a.line->k,
                a.line->nnum, forgetValues ? 1.0 : a.flow, false, LineLabel(a.line));
    const std::string text = "Maximum flow (" + Kind(forgetValues) + ") in N" +
                             IntToString(orig.oznaka_tabele) + " from " + IntToString(source) +
                             " to " + IntToString(sink);
    const std::string flow = ", Flow=" + RealToString(f.value, 0, 4) + ")";
    const std::string number = IntToString(made->oznaka_tabele);
    made->vsebina = number + ". " + text + " (" + IntToString(p) + flow;
    if (partition != nullptr)
        partition->vsebina =
            IntToString(partition->oznaka_tabele) + ". " + text + " (" + IntToString(n) + flow;
    const CommandCode& code = forgetValues ? (identify ? MaximumFlow1CCode : MaximumFlow1NCode)
                                           : (identify ? MaximumFlowLCCode : MaximumFlowLNCode);
    AppendLogLine(s, code.Head(number) + IntToString(orig.oznaka_tabele) + " [" +
                         IntToString(source) + "," + IntToString(sink) + "] (" + IntToString(p) +
                         ")");
    s.CurrentNetwork = made;
    EndCommandWithTime(s);
}

vint FirstMemberOutside(const skupina& cluster, vint n) {
    for (const vint v : RingMembers(cluster))
        if (v < 1 || v > n)
            return v;
    return 0;
}

bool ClusterWithinNetwork(Session& s) {
    const vint outside = FirstMemberOutside(*s.CurrentCluster, s.CurrentNetwork->dimen);
    if (outside == 0)
        return true;
    DialogsOf(s).ShowMessage("Value in Cluster: " + IntToString(outside) +
                             " larger than dimension of Network.");
    return false;
}

bool ClusterFlowsCommand(Session& s, bool forgetValues) {
    const net1& orig = *s.CurrentNetwork;
    const skupina& cluster = *s.CurrentCluster;
    const vint n = orig.dimen;
    if (!ClusterWithinNetwork(s))
        return false;
    BeginCommand(s, "Searching maximum flow");
    const std::vector<vint> members = RingMembers(cluster);
    const auto k = static_cast<vint>(members.size());
    VertexMap m;
    m.map.assign(VertexSlot(n) + 1, 0);
    for (vint i = 0; i < k; ++i)
        m.map[VertexSlot(members[VertexSlot(i)])] = i + 1;
    m.kept = k;
    s.StopRequested = false;
    SourceProgress progress(s, k);
    std::vector<PairFlow> flows;
    if (!ComputePairFlows(orig, members, forgetValues, flows, [&progress](std::size_t done) {
            return progress.After(static_cast<std::int64_t>(done));
        })) {
        ReportLine(s, "Stopped.");
        EndCommandWithTime(s);
        return false;
    }
    bool undirected = true;
    ForEachLine(orig, [&](const lines& l) { undirected = undirected && l.edge; });
    net1* made = nullptr;
    ExtractByVertexMap(s, orig, made, m, true, false);
    for (const PairFlow& f : flows)
        AddLine(*made, static_cast<vint>(f.from) + 1, static_cast<vint>(f.to) + 1, 1, 1, f.flow,
                undirected);
    const std::string number = IntToString(made->oznaka_tabele);
    const std::string origNumber = IntToString(orig.oznaka_tabele);
    const std::string clusterNumber = IntToString(cluster.oznaka_tabele);
    made->vsebina = number + ". Maximum flow (" + Kind(forgetValues) + ") in N" + origNumber +
                    " among vertices in Cluster" + clusterNumber + " (" + IntToString(k) + ")";
    AppendLogLine(s, (forgetValues ? ClusterFlowsLNCode : ClusterFlows1NCode).Head(number) +
                         origNumber + " " + clusterNumber + "  (" + IntToString(k) + ")");
    s.CurrentNetwork = made;
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
