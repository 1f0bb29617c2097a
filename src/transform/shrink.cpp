/*
 * Builds a smaller network in which the vertices of a cluster become one vertex and those with
 * value 0 stay single. BuildShrunkNetwork checks the values, exchanges the kept cluster with 0,
 * numbers the result vertices, makes lines and vertex data from that numbering, and undoes the
 * exchange. ShrinkByPartition and ShrinkByHierarchy supply the clusters, then title, log and make
 * current what it returns. With report set, the builder opens a hook frame that its caller must
 * close after success. Building can move the session's current VertexID and partition, so the
 * callers remember the earlier VertexID first.
 */
#include "transform/shrink.h"

#include "core/frame/command_frame.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/frame/vertex_id_codes.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/objects.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/hierarchy_conversions.h"
#include "objects/partition_object.h"
#include "platform/clock.h"
#include "transform/shrink_rules.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace vanzo {

namespace {

// Exchanges the values k and 0 (nothing when k is 0).
void ExchangeKept(IntArray& clusters, vint n, vint k) {
    if (k == 0)
        return;
    // The exchange is its own inverse, so a second call restores the array: with k 3, the values 3
    // 0 1 become 0 3 1 and then 3 0 1 again. Both directions share one pass, since two passes in a
    // row would throw the two groups together.
    for (vint v = 1; v <= n; ++v) {
        if (clusters[v] == k)
            clusters[v] = 0;
        else if (clusters[v] == 0)
            clusters[v] = k;
    }
}

// Progress lines of the two passes, at most every 10 seconds.
class ShrinkProgress {
public:
    ShrinkProgress(Session& s, bool on, const char* what) : s_(s), on_(on), what_(what) {}
    void At(std::int64_t done, std::int64_t total) {
        // The clock is read only at every 4096th call, so a pass can call At for each line or
        // vertex at little cost.
        if (!on_ || (++calls_ & 4095) != 0)
            return;
        const std::int64_t now = RunClock(s_).MonotonicMilliseconds();
        // LastProgressTime lives in the session, so the 10 seconds also run from a line that
        // another pass wrote.
        if (now - s_.LastProgressTime <= 10000)
            return;
        s_.LastProgressTime = now;
        Write(total > 0 ? 100.0 * static_cast<double>(done) / static_cast<double>(total) : 100);
    }
    void Done() {
        if (on_)
            Write(100);
    }

private:
    void Write(double percent) {
        std::string elapsed = ElapsedSinceCommandStart(s_);
        if (elapsed.size() > 50)
            elapsed.resize(50);
        ReportLine(s_, RealToString(percent, 7, 2) + what_ + elapsed);
    }
    Session& s_;
    bool on_;
    // Only the pointer is held, so the text must outlive the object; both passes give a literal.
    const char* what_;
    std::int64_t calls_ = 0;
};

// The ring is closed and net.l is its last line: the walk begins at the line after it and ends
// once net.l has been visited. A single line points to itself and is visited once. Passes that
// count positions rely on meeting the lines in the same order each time.
template <class F> void ForEachSourceLine(const net1& net, F f) {
    if (net.l == nullptr)
        return;
    const lines* line = net.l->nextl;
    for (;;) {
        f(*line);
        if (line == net.l)
            break;
        line = line->nextl;
    }
}

std::int64_t CountLines(const net1& net) {
    std::int64_t m = 0;
    ForEachSourceLine(net, [&m](const lines&) { ++m; });
    return m;
}

// The lines under a minimum number of lines. Every source line with an end
// in a cluster is merged with the earlier lines of the same ends (tail and
// head for an arc, the two ends for an edge), relation number and kind;
// the merged line takes the first one's place in the ring of all lines,
// the sum of the values and the count as its mark (at most 32765). Lines
// between single vertices are copied. Lines that stay under the minimum are
// never made, which leaves the result as deleting them afterwards would.
//
// The lines are grouped by the result vertex they start from, so the
// merging needs one stamp per result vertex instead of a search of rings.
void ShrinkLinesByMinimum(Session& s, const net1& source, net1& result, const IntArray& clusters,
                          const ShrinkNumbering& numbering, const IntArray* marks, int minimum,
                          bool report) {
    const std::int64_t m = CountLines(source);
    const vint size = numbering.size;
    const IntArray& nw = numbering.newNumber;
    ShrinkProgress progress(s, report, "% shrinking lines finished.    Time spent: ");
    // An edge has no direction, so its result ends are put in ascending order: edges 5-2 and 2-5
    // both come out as 2, 5 and can merge. Arcs keep tail and head, so 5 to 2 and 2 to 5 stay
    // apart.
    auto owner = [&](const lines& line, vint& a, vint& b) {
        const vint tail = ArcTail(source, &line);
        const vint head = ArcHead(source, &line);
        a = nw[tail];
        b = nw[head];
        if (line.edge && b < a)
            std::swap(a, b);
    };
    // One end in a cluster is enough. A line inside a cluster passes too and is merged with equal
    // ends. The values are the exchanged ones, so an end in the kept cluster counts as single.
    auto inCluster = [&](const lines& line) {
        return clusters[line.i] != 0 || clusters[line.j] != 0;
    };

    // Counting sort of the merged lines by the vertex they start from.
    std::vector<std::int64_t> start(static_cast<std::size_t>(size) + 2, 0);
    ForEachSourceLine(source, [&](const lines& line) {
        if (!inCluster(line))
            return;
        vint a, b;
        owner(line, a, b);
        ++start[static_cast<std::size_t>(a) + 1];
    });
    // Counts were put one slot beyond the vertex, so that after these running sums start[a] is the
    // first item of a and start[a + 1] its end. For size 3 with two lines from 1 and one from 3,
    // start[1..4] becomes 0, 2, 2, 3, and vertex 2 has an empty range.
    for (vint a = 1; a <= size + 1; ++a)
        start[static_cast<std::size_t>(a)] += start[static_cast<std::size_t>(a) - 1];
    struct Item {
        double val;
        std::uint64_t at; // the line's place in the ring, the top bit: an edge
        vint other;
        std::int32_t relation;
    };
    // Ring positions stay far below this bit, which leaves it free as a flag; it must be masked
    // off before a position serves as an index.
    constexpr std::uint64_t EdgeBit = std::uint64_t{1} << 63;
    std::vector<Item> items(static_cast<std::size_t>(start[static_cast<std::size_t>(size) + 1]));
    {
        // The write cursors are a copy because start is still needed for the group limits. Items
        // are stored in ring order, so within a group the earliest source line comes first.
        std::vector<std::int64_t> fill(start.begin(), start.end() - 1);
        std::int64_t t = 0;
        ForEachSourceLine(source, [&](const lines& line) {
            // The position advances before the test, so skipped lines count as well and the
            // positions agree with those of the last pass.
            const std::int64_t at = t++;
            if (!inCluster(line))
                return;
            vint a, b;
            owner(line, a, b);
            Item& item = items[static_cast<std::size_t>(fill[static_cast<std::size_t>(a)]++)];
            item = {line.val, static_cast<std::uint64_t>(at) | (line.edge ? EdgeBit : 0), b,
                    line.nnum};
        });
    }

    // The merged lines, each at the place of its first source line.
    struct Merged {
        double sum;
        vint from, to;
        std::int32_t relation;
        std::int32_t count;
        std::int32_t next; // the next merged line from `from` to `to` (other relation or kind)
        bool edge;
    };
    std::vector<Merged> merged;
    constexpr std::int32_t None = -1;
    std::vector<std::int32_t> firstAt(static_cast<std::size_t>(m), None);
    // An entry equal to a says that head[b] belongs to the current start vertex. Moving on to the
    // next a thus outdates all heads without clearing them, and the initial 0 can't match because
    // a begins at 1.
    std::vector<vint> stamp(static_cast<std::size_t>(size) + 1, 0);
    std::vector<std::int32_t> head(static_cast<std::size_t>(size) + 1, None);
    for (vint a = 1; a <= size; ++a) {
        const std::int64_t end = start[static_cast<std::size_t>(a) + 1];
        for (std::int64_t p = start[static_cast<std::size_t>(a)]; p < end; ++p) {
            const Item& item = items[static_cast<std::size_t>(p)];
            const bool edge = (item.at & EdgeBit) != 0;
            const std::size_t b = static_cast<std::size_t>(item.other);
            std::int32_t found = None;
            if (stamp[b] == a) {
                // The chain holds one merged line for each relation and kind met so far between a
                // and b, so lines of different relations, or an arc and an edge, are not added
                // together.
                for (std::int32_t u = head[b]; u != None;
                     u = merged[static_cast<std::size_t>(u)].next)
                    if (merged[static_cast<std::size_t>(u)].relation == item.relation &&
                        merged[static_cast<std::size_t>(u)].edge == edge) {
                        found = u;
                        break;
                    }
            } else {
                stamp[b] = a;
                head[b] = None;
            }
            if (found != None) {
                Merged& line = merged[static_cast<std::size_t>(found)];
                line.sum += item.val;
                // The count stops at 32765 while the sum goes on growing, so a minimum above 32765
                // could not be met by a merged line.
                if (line.count < LargestLineMark - 1)
                    ++line.count;
            } else {
                // Only the first line of a merged group records an index at its place. The others
                // leave None there, which makes the last pass skip them.
                firstAt[static_cast<std::size_t>(item.at & ~EdgeBit)] =
                    static_cast<std::int32_t>(merged.size());
                // The old head becomes the new line's next, so it has to be read before head[b]
                // moves.
                merged.push_back({item.val, a, item.other, item.relation, 1, head[b], edge});
                head[b] = static_cast<std::int32_t>(merged.size() - 1);
            }
            progress.At(p, m);
        }
    }
    items = {};

    // The result's lines in the order of the source's ring.
    std::int64_t t = 0;
    // The merged lines are ordered by start vertex, so the ring is walked again and each one is
    // added where its first source line stood. With minimum 2, clustered lines A, B, C of which A
    // and C merge give a single line at A's place, with the sum of A and C.
    ForEachSourceLine(source, [&](const lines& line) {
        const std::int64_t at = t++;
        if (inCluster(line)) {
            const std::int32_t u = firstAt[static_cast<std::size_t>(at)];
            if (u == None)
                return;
            const Merged& made = merged[static_cast<std::size_t>(u)];
            // A merged line's count begins at 1, so the minimums 0 and 1 both keep every merged
            // line.
            if (made.count >= minimum)
                AddLine(result, made.from, made.to, 1, made.relation, made.sum, made.edge);
            return;
        }
        const vint tail = ArcTail(source, &line);
        const vint head = ArcHead(source, &line);
        // In partition mode a line between single vertices is copied whatever the minimum is. With
        // marks it is dropped when both ends are marked 1 or its own mark is under the minimum.
        if (marks == nullptr) {
            AddLine(result, nw[tail], nw[head], 1, line.nnum, line.val, line.edge,
                    LineLabel(&line));
        } else if (((*marks)[line.i] != 1 || (*marks)[line.j] != 1) && line.k >= minimum) {
            // Hierarchy mode: the line's own mark against the minimum.
            AddLine(result, nw[tail], nw[head], 1, line.nnum, line.val, line.edge,
                    LineLabel(&line));
        }
    });
    progress.Done();
}

// The label of a cluster vertex in hierarchy mode: the name of the highest
// Close node on the path from the node with the cluster's id to the root.
void CloseNodeLabel(const hier& h, vint id, std::string& label) {
    if (h.k == nullptr)
        return;
    vozel* node = nullptr;
    FindNodeById(h.k->naprej, node, id);
    // Going up to the root, each Close node overwrites the name of a lower one, so the highest is
    // written last. Without a Close node label stays as it came in, which leaves the caller's "#"
    // name in place.
    for (; node != nullptr; node = node->nazaj)
        if (node->tip == NodeClose)
            label = node->ime;
}

const std::string EmptyLook = " empty x_fact 0.01 y_fact 0.01";

// The records of the result's vertices; F, the result vertices whose first
// member is a first-mode vertex of the source.
[[maybe_unused]] void ShrinkVertexRecords(Session& s, const net1& source, net1& result,
                                          const IntArray& clusters, const IntArray& order,
                                          const ShrinkNumbering& numbering, const IntArray* marks,
                                          const hier* h, bool report) {
    const vint n = source.dimen;
    const IntArray& nw = numbering.newNumber;
    ShrinkProgress progress(s, report, "% shrinking vertices finished. Time spent: ");
    for (vint p = 1; p <= n;) {
        const vint v = order[p];
        const vint w = nw[v];
        // order lists the vertices grouped by result number, so p to end - 1 are the members of
        // one result vertex. Testing end against n first keeps order[end] in range.
        vint end = p + 1;
        while (end <= n && nw[order[end]] == w)
            ++end;
        const datav& first = *source.vd[static_cast<std::size_t>(v)];
        const vint c = clusters[v];
        const bool border = marks != nullptr && (*marks)[v] == 1;
        // An ordinary single vertex shares its record with the source instead of getting a copy,
        // so a change made through one network shows in the other. A border vertex needs a record
        // of its own, because its label and look are replaced below.
        if ((c == 0 && !border) || c < 0) {
            result.vd[static_cast<std::size_t>(w)] = source.vd[static_cast<std::size_t>(v)];
        } else {
            auto made = std::make_shared<datav>();
            made->x = first.x;
            made->y = first.y;
            made->z = first.z;
            made->opis = std::make_shared<std::string>();
            made->koord = first.koord;
            made->id = first.id;
            const vint members = c > 0 ? end - p : 1;
            // The cluster vertex is placed at the mean of its members: x values 0.2, 0.4 and 0.6
            // give 0.4. The first member is already in the sums, hence the start at p + 1.
            if (c > 0) {
                for (vint q = p + 1; q < end; ++q) {
                    const datav& other = *source.vd[static_cast<std::size_t>(order[q])];
                    made->x += other.x;
                    made->y += other.y;
                    made->z += other.z;
                    // The coordinate lists may differ in length; the shorter one bounds the sum,
                    // so neither is read past its end.
                    const std::size_t both = std::min(made->koord.size(), other.koord.size());
                    for (std::size_t e = 0; e < both; ++e)
                        made->koord[e] += other.koord[e];
                }
                const double i = static_cast<double>(members);
                made->x /= i;
                made->y /= i;
                made->z /= i;
                for (double& e : made->koord)
                    e /= i;
            }
            // A cluster of several vertices loses label and gets the empty look when its number is
            // above the threshold. Otherwise it takes "#" and the first member's label, unless a
            // Close node names it. A cluster of one vertex keeps label and description.
            if (members > 1 && c > EmptyLookThreshold) {
                made->id.clear();
                *made->opis = EmptyLook;
            } else if (members > 1) {
                made->id = "#" + first.id;
                if (h != nullptr)
                    CloseNodeLabel(*h, c, made->id);
            } else if (c > 0) {
                made->opis = first.opis;
            }
            // Comes last, so a border vertex loses whatever was set above. The string is a new one
            // because opis may by now be the source's own, and writing into that would change the
            // source.
            if (border) {
                made->id.clear();
                made->opis = std::make_shared<std::string>(EmptyLook);
            }
            result.vd[static_cast<std::size_t>(w)] = made;
        }
        progress.At(end - 1, n);
        p = end;
    }
    progress.Done();
}

// The large editions: the result's VertexIDs, each its first member's.
[[maybe_unused]] void ShrinkVertexIds(Session& s, const clu1* before, vint n, const IntArray& order,
                                      const ShrinkNumbering& numbering) {
    // An earlier VertexID object counts only when it has one entry for each source vertex;
    // otherwise the source's vertex numbers serve as the IDs.
    const bool fits = before != nullptr && before->dimen == n;
    std::vector<vint> ids(static_cast<std::size_t>(numbering.size) + 1, 0);
    // Runs downward so that the first member in order writes last and wins: members 2 and 5, in
    // that order, with IDs 20 and 50 give 20.
    for (vint p = n; p >= 1; --p) {
        const vint v = order[p];
        ids[static_cast<std::size_t>(numbering.newNumber[v])] = fits ? before->p[v] : v;
    }
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, numbering.size, false);
    for (vint w = 1; w <= numbering.size; ++w)
        s.CurrentPermutation->p[w] = ids[static_cast<std::size_t>(w)];
}

bool HasMissingValues(const IntArray& clusters, vint n) {
    for (vint v = 1; v <= n; ++v)
        if (clusters[v] >= MissingValue)
            return true;
    return false;
}

} // namespace

// Each 0 gets a number of its own behind the clusters, so a kept cluster must have been exchanged
// before the call. The values 5 0 5 2 0 give newNumber 1 3 1 2 4, with clusters 2 and size 4.
ShrinkNumbering NumberShrunkVertices(const IntArray& clusters, vint n) {
    ShrinkNumbering numbering;
    numbering.newNumber = MakeIntArray(n);
    RenumberAndNumberZeros(clusters, numbering.newNumber, n, numbering.size, numbering.clusters);
    return numbering;
}

net1* BuildShrunkNetwork(Session& s, const net1& source, IntArray& clusters, const IntArray* marks,
                         const ShrinkOptions& options) {
    const vint n = source.dimen;
    // Both refusals come before the frame is opened and the values are exchanged, so a null result
    // leaves the caller no frame to close and no exchange to undo.
    if (HasMissingValues(clusters, n)) {
        ShowWarning(s, "Cluster numbers must be smaller than " + IntToString(MissingValue) + ".");
        return nullptr;
    }
    // The connection types need flags for pairs of clusters, a table that grows with the square of
    // their number, so its size is checked before anything is built. Minimum rules skip this
    // check.
    if (options.rule < 0) {
        // The flags of the cluster pairs; the counts are kept per vertex row.
        vint c = 0;
        {
            IntArray renumbered = MakeIntArray(n);
            c = RenumberClusters(clusters, renumbered, n, false) - 1;
        }
        if (!CheckMemoryFor(s, ShrinkRuleFlagCount(c), 1,
                            "Too many clusters: the table of " + IntToString(c) + " x " +
                                IntToString(c) + " cluster pairs does not fit in memory."))
            return nullptr;
    }
    if (options.report)
        s.Hooks.Begin("Shrinking");
    // Kept vertices become 0 and so stay single, while those that held 0 take the kept number and
    // shrink together. With keepCluster 3, the values 3 3 0 0 1 become 0 0 3 3 1, which gives four
    // result vertices: two single ones and two clusters.
    ExchangeKept(clusters, n, options.keepCluster);
    const ShrinkNumbering numbering = NumberShrunkVertices(clusters, n);
    IntArray order = MakeIntArray(n);
    OrderByCluster(numbering.newNumber, order, n);

    const clu1* idsBefore = s.CurrentPermutation;
    net1* result = nullptr;
    NewNetwork(s, result, numbering.size, 0);
    ClearAdjacency(*result);
    result->mulnet = source.mulnet;
    if (options.rule >= 0)
        ShrinkLinesByMinimum(s, source, *result, clusters, numbering, marks, options.rule,
                             options.report);
    // A negative rule is minus a connection type: -10..-1, as the line and the
    // options are read.
    else if (const auto type = ShrinkConnectionNumbered(-options.rule))
        ShrinkLineCounts(source, *result, clusters, numbering, marks, *type, options.density);

    if (FullVertexData)
        ShrinkVertexRecords(s, source, *result, clusters, order, numbering, marks,
                            options.hierarchy, options.report);
    else if (options.report)
        ReportLine(s, RealToString(100, 7, 2) + "% shrinking vertices finished. Time spent: " +
                          ElapsedSinceCommandStart(s));
    // The first-mode size: the result vertices whose first member is of the first mode.
    if (source.dimen2 > 0) {
        vint firstMode = 0;
        // A result vertex starts where the new number differs from the one before; p == 1 is
        // tested first so that order[0] is not read. With dimen2 2 and the groups (1 4), (2 5) and
        // (3 6), the first members 1, 2 and 3 give a first mode of 2.
        for (vint p = 1; p <= n; ++p) {
            const vint v = order[p];
            if ((p == 1 || numbering.newNumber[order[p - 1]] != numbering.newNumber[v]) &&
                v <= source.dimen2)
                ++firstMode;
        }
        result->dimen2 = firstMode;
    }
    // Lines and records needed the exchanged values. They are restored before the partition is
    // made, so that a kept vertex shows its cluster number there and not 0.
    ExchangeKept(clusters, n, options.keepCluster);
    if (LargeEdition && options.makeVertexIds)
        ShrinkVertexIds(s, idsBefore, n, order, numbering);
    if (options.makePartition) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, numbering.size, true);
        // Members of one cluster write the same value to the same entry, so their order does not
        // matter, and every result vertex has a member that fills its entry.
        for (vint v = 1; v <= n; ++v)
            s.CurrentPartition->p[numbering.newNumber[v]] = clusters[v];
    }
    return result;
}

namespace {

std::string DensityText(int rule, double density) {
    return rule == -10 ? RealToString(density, 6, 3) : std::string();
}

void TitleVertexIds(Session& s, const clu1* idsBefore, const net1& result) {
    // An unchanged pointer means that no VertexID object was made, and the one the user already
    // had must keep its title.
    if (s.CurrentPermutation == nullptr || s.CurrentPermutation == idsBefore)
        return;
    s.CurrentPermutation->vsebina = IntToString(s.CurrentPermutation->oznaka_tabele) +
                                    ". VertexID of N" + IntToString(result.oznaka_tabele) + " (" +
                                    IntToString(result.dimen) + ")";
}

void LogSelectedVertexIds(Session& s, const clu1* idsBefore) {
    if (LargeEdition && idsBefore != nullptr)
        s.Hooks.Log(SelectLine(SelectVertexIdCode, idsBefore->oznaka_tabele));
}

} // namespace

bool ShrinkByPartition(Session& s, net1*& net, int rule, double density, vint keepCluster,
                       bool makePartition, bool log, bool report, bool byVertexId) {
    clu1* partition = s.CurrentPartition;
    if (net == nullptr || partition == nullptr || partition->dimen != net->dimen)
        return false;
    // The build can move the current VertexID and partition, and net may be a reference to
    // CurrentNetwork itself, so what describes the input is taken now.
    const clu1* idsBefore = s.CurrentPermutation;
    const std::int32_t source = net->oznaka_tabele;
    const std::int32_t part = partition->oznaka_tabele;
    ShrinkOptions options;
    options.rule = rule;
    options.density = density;
    options.keepCluster = keepCluster;
    options.makePartition = makePartition;
    options.makeVertexIds = makePartition || byVertexId;
    options.report = report;
    net1* result = BuildShrunkNetwork(s, *net, partition->p, nullptr, options);
    // No frame is open after a refusal, so End is not called, and net still holds the source.
    if (result == nullptr)
        return false;
    const std::string d = DensityText(rule, density);
    const std::string size = SizeText(result->dimen);
    const std::string r = IntToString(result->oznaka_tabele);
    // Rule 1 with kept cluster 0 on N1 and C2, giving network 3, reads "3. Shrinking N1 according
    // to C2 [1,0]", followed by the size.
    result->vsebina = r + ". Shrinking N" + IntToString(source) +
                      (byVertexId ? " according to ID" : " according to C") + IntToString(part) +
                      " [" + IntToString(rule) + d + "," + IntToString(keepCluster) + "]" + size;
    if (makePartition) {
        // CurrentPartition is by now the object the build appended, while part still holds the
        // number of the input.
        clu1& made = *s.CurrentPartition;
        made.vsebina = IntToString(made.oznaka_tabele) + ". Shrinking C" + IntToString(part) +
                       " [" + IntToString(keepCluster) + "] (" + IntToString(made.dimen) + ")";
    }
    TitleVertexIds(s, idsBefore, *result);
    if (log) {
        LogSelectedVertexIds(s, idsBefore);
        // The partition choice is written as 1 or 2, and ReadKeptAndPartition takes 1 alone as
        // yes. Rule 2, kept cluster 0 and no partition give " [2 ,0,2]" before the size.
        const std::string args = " [" + IntToString(rule) + " " + d + "," +
                                 IntToString(keepCluster) + "," + (makePartition ? "1" : "2") +
                                 "]" + size;
        if (LargeEdition && byVertexId)
            s.Hooks.Log(ShrinkByIdCode.Head(r) + IntToString(source) + args);
        else
            s.Hooks.Log(ShrinkCode.Head(r) + IntToString(source) + " " + IntToString(part) + args);
    }
    // Closes the frame that BuildShrunkNetwork opened under the same flag.
    if (report)
        s.Hooks.End();
    net = result;
    s.CurrentNetwork = result;
    return true;
}

bool ShrinkByHierarchy(Session& s, net1*& net, int rule, double density) {
    const hier* h = s.CurrentHierarchy;
    if (net == nullptr || h == nullptr)
        return false;
    const vint n = net->dimen;
    IntArray clusters = MakeIntArray(n);
    IntArray marks = MakeIntArray(n);
    if (!ClusterNumbersFromHierarchy(*h, clusters, marks, n)) {
        ShowWarning(s, "Number in hierarchy to big!");
        return false;
    }
    const clu1* idsBefore = s.CurrentPermutation;
    // keepCluster stays 0 and makePartition false, so no values are exchanged and no partition is
    // made. report is always set, which is why End below has no condition.
    ShrinkOptions options;
    options.rule = rule;
    options.density = density;
    options.report = true;
    options.makeVertexIds = true;
    options.hierarchy = h;
    net1* result = BuildShrunkNetwork(s, *net, clusters, &marks, options);
    if (result == nullptr)
        return false;
    const std::string d = DensityText(rule, density);
    const std::string size = SizeText(result->dimen);
    const std::string r = IntToString(result->oznaka_tabele);
    // net still points to the source here; it may be replaced only after title and log have used
    // its number.
    const std::string source = IntToString(net->oznaka_tabele);
    const std::string hierarchy = IntToString(h->oznaka_tabele);
    result->vsebina = r + ". Shrinking N" + source + " according to H" + hierarchy + " [" +
                      IntToString(rule) + d + "]" + size;
    TitleVertexIds(s, idsBefore, *result);
    LogSelectedVertexIds(s, idsBefore);
    s.Hooks.Log(ShrinkByHierarchyCode.Head(r) + source + " " + hierarchy + " [" +
                IntToString(rule) + d + "]" + size);
    s.Hooks.End();
    net = result;
    s.CurrentNetwork = result;
    return true;
}

} // namespace vanzo
