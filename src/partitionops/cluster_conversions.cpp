/*
 * Makes partitions from the current cluster, and new clusters from a partition, walking a
 * cluster's members as a circular list. Each operation takes hold of its sources, makes the new
 * object, fills it, and then titles and logs it with the source numbers. AdjustClusterToPartition
 * opens no command frame of its own, whereas the other three run between BeginCommand and
 * EndCommandWithTime.
 */
#include "partitionops/cluster_conversions.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/model/selection.h"
#include "core/model/vertex_lists.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/cluster_object.h"
#include "partitionops/partition_result.h"
#include "platform/random.h"

#include <algorithm>
#include <unordered_set>

namespace vanzo {

namespace {

// Calls f(member) for the members of a ring from its first one.
template <class F> void ForMembers(kazstack tail, F f) {
    // An empty cluster has a null tail, which has no link to follow.
    if (tail == nullptr)
        return;
    kazstack node = tail->nasl;
    // The test comes after the step because the walk starts at the node where it must stop; a ring
    // of one member, linked to itself, is visited once.
    do {
        f(node->id);
        node = node->nasl;
    } while (node != tail->nasl);
}

// Title and log line both show the number and dimen, so dimen must be final before this is called.
void TitleAndLogCluster(Session& s, skupina& c, const std::string& what, const std::string& rest) {
    c.vsebina = IntToString(c.oznaka_tabele) + ". " + what + SizeText(c.dimen);
    AppendLogLine(s, "S " + IntToString(c.oznaka_tabele) + " " + rest + " (" +
                         IntToString(c.dimen) + ")");
}

} // namespace

void PartitionFromCluster(Session& s, vint d) {
    const skupina* c = s.CurrentCluster;
    if (c == nullptr)
        return;
    BeginCommand(s, "Making Partition from Cluster");
    clu1& r = NewPartitionResult(s, d);
    ForMembers(c->k, [&](vint v) {
        // A cluster may hold numbers beyond the asked dimension, and these must not be written.
        // With d = 5, members 2 and 8 set just vertex 2.
        if (v >= 1 && v <= d)
            r.p[VertexSlot(v)] = v;
    });
    TitleAndLog(s, r, 'C', "From Cluster " + IntToString(c->oznaka_tabele),
                std::string(MParCode.word) + " " + IntToString(c->oznaka_tabele));
    EndCommandWithTime(s);
}

void BinarizePartitionByCluster(Session& s) {
    const skupina* c = s.CurrentCluster;
    const clu1* p = s.CurrentPartition;
    if (c == nullptr || p == nullptr)
        return;
    BeginCommand(s, "Binarizing Partition");
    // The members as a set of cluster numbers: one look-up per vertex.
    std::unordered_set<vint> members;
    ForMembers(c->k, [&](vint v) { members.insert(v); });
    clu1& r = NewPartitionResult(s, p->dimen);
    // With the single member 3, the partition 3, 1, 3, 2 becomes 1, 0, 1, 0.
    for (vint i = 1; i <= p->dimen; ++i)
        r.p[VertexSlot(i)] = members.count(At(*p, i)) != 0 ? 1 : 0;
    TitleAndLog(s, r, 'C',
                "Binarized " + Named('C', *p) + " according to Cluster" +
                    IntToString(c->oznaka_tabele),
                std::string(BinClsCode.word) + " " + IntToString(p->oznaka_tabele) + " " +
                    IntToString(c->oznaka_tabele));
    EndCommandWithTime(s);
}

bool AdjustClusterToPartition(Session& s, const clu1& partition, const std::string& selection) {
    const skupina* from = s.CurrentCluster;
    if (from == nullptr || from->k == nullptr) {
        ShowWarning(s, "Cluster is empty.");
        return false;
    }
    Selection list;
    ParseSelection(selection, list);
    // The members and the source's number are copied before NewCluster, because CurrentCluster
    // refers to the new cluster afterwards.
    std::vector<vint> members;
    ForMembers(from->k, [&](vint v) { members.push_back(v); });
    const std::int32_t source = from->oznaka_tabele;
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    skupina& c = *s.CurrentCluster;
    c.dimen = 0;
    for (vint i = 1; i <= partition.dimen; ++i)
        if (InSelection(At(partition, i), list)) {
            // The member follows from the vertex number, selected or not, and starts over after
            // the last one. Members 4, 7, 9 and selected vertices 2 and 4 give 7 and 4. The empty
            // ring was refused above, so the divisor is at least 1.
            AppendToRing(c.k, members[static_cast<std::size_t>(i - 1) % members.size()]);
            ++c.dimen;
        }
    TitleAndLogCluster(s, c,
                       "Cluster S" + IntToString(source) + " adjusted to Partition " +
                           Named('C', partition) + " " + selection,
                       std::string(ClsAdjCode.word) + " " + IntToString(source) + " " +
                           IntToString(partition.oznaka_tabele) + " " + selection);
    return true;
}

void ClusterRepresentatives(Session& s, Random& random) {
    const clu1* p = s.CurrentPartition;
    if (p == nullptr)
        return;
    BeginCommand(s, "Making Cluster");
    const vint n = p->dimen;
    random.SeedFromClock();
    IntArray order = MakeIntArray(n);
    RandomPermutation(random, order, n);
    // Which clusters have their representative: a set of the clusters met,
    // not a table indexed by cluster number up to the largest one.
    std::unordered_set<vint> represented;
    std::vector<vint> chosen;
    for (vint i = 1; i <= n; ++i) {
        const vint v = order[VertexSlot(i)];
        const vint c = At(*p, v);
        // The insertion succeeds just for a cluster's first vertex in the random order, and that
        // vertex is taken. The range test comes first, so numbers outside it never enter the set.
        // With order 3, 1, 2 and partition 5, 0, 5, vertex 3 represents cluster 5.
        if (c >= 1 && c <= Infinity - 2 && represented.insert(c).second)
            chosen.push_back(v);
    }
    // The choices arrive in random order; sorting puts them in ascending vertex order before the
    // ring is built.
    std::sort(chosen.begin(), chosen.end());
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    skupina& c = *s.CurrentCluster;
    for (vint v : chosen)
        AppendToRing(c.k, v);
    c.dimen = static_cast<vint>(chosen.size());
    TitleAndLogCluster(s, c, "Cluster Representatives from Partition " + Named('C', *p),
                       std::string(ClReprCode.word) + " " + IntToString(p->oznaka_tabele));
    EndCommandWithTime(s);
}

} // namespace vanzo
