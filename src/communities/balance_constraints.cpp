/*
 * Checks, reports and enforces the limits placed on a balance partitioning: fixed vertices,
 * forbidden clusters, and least and largest cluster sizes. CheckBalanceConstraints has to succeed
 * first, because the report, the repair and the accessors dereference the active objects without
 * testing them. RepairToConstraints then pushes the vertices of one mode towards the limits, while
 * MayLeaveCluster and MayJoinCluster judge a single relocation. The repair and these two tests
 * read size bounds through Minimum and Maximum, so they agree on rounding and on 0 meaning no
 * bound.
 */
#include "communities/balance_constraints.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "platform/dialogs.h"
#include "platform/random.h"

#include <cmath>

namespace vanzo {

namespace {

// A null vector or a cluster number outside it yields 0, which callers read as no bound.
vint Rounded(const vec* v, vint cluster) {
    if (v == nullptr || cluster < 1 || cluster > v->dimen)
        return 0;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4, while 0.5 gives 0 and so sets no
    // bound.
    const double x = std::nearbyint(v->p[VertexSlot(cluster)]); // halves to even
    // Written as a negation so that NaN is caught too; x <= 0 would let it through to the cast.
    if (!(x > 0))
        return 0;
    // The cap is tested before the cast, since converting a double beyond the range of vint is
    // undefined.
    return x > static_cast<double>(Infinity) ? Infinity : static_cast<vint>(x);
}

// The vertex's label; its number where no labels are kept.
std::string LabelOf(const Session& s, vint v) {
    const net1* net = s.CurrentNetwork;
    if (net != nullptr && VertexSlot(v) < net->vd.size() && net->vd[VertexSlot(v)])
        return net->vd[VertexSlot(v)]->id;
    return IntToString(v);
}

// Returns false so that a failed check can show its message and leave in one statement.
bool Fail(Session& s, const std::string& first, const std::string& second) {
    DialogsOf(s).ShowMessage(first + "\n" + second);
    return false;
}

// Null when no mode covers v, which InMode takes as no cluster allowed.
const ConstraintMode* ModeOf(const std::vector<ConstraintMode>& modes, vint v) {
    for (const ConstraintMode& m : modes)
        if (v >= m.first && v <= m.last)
            return &m;
    return nullptr;
}

// The offset itself is excluded: with offset 2 and k 3 the clusters 3, 4 and 5 belong to the mode.
bool InMode(const ConstraintMode* m, vint cluster) {
    return m != nullptr && cluster > m->offset && cluster <= m->offset + m->k;
}

} // namespace

vint BalanceConstraints::Minimum(vint cluster) const {
    return useMinimum ? Rounded(minimum, cluster) : 0;
}

vint BalanceConstraints::Maximum(vint cluster) const {
    return useMaximum ? Rounded(maximum, cluster) : 0;
}

bool CheckBalanceConstraints(Session& s, const BalanceConstraints& c, vint n, vint K,
                             const std::vector<ConstraintMode>& modes) {
    if (c.useFixed) {
        if (c.fixed == nullptr || c.fixed->dimen != n)
            return Fail(s, "Second Partition cannot be used as a constraint.",
                        "Dimension of Second Partition must be the same as dimension of First "
                        "Partition.");
        // A fixed cluster outside the vertex's clusters would leave the
        // cluster tables.
        for (vint v = 1; v <= n; ++v) {
            const vint f = c.fixed->p[VertexSlot(v)];
            // 0 leaves the vertex free. In a two-mode run this also refuses a row vertex fixed to
            // a column cluster, although that number is within 1..K.
            if (f != 0 && !InMode(ModeOf(modes, v), f))
                return Fail(s, "Second Partition cannot be used as a constraint.",
                            "Vertex " + IntToString(v) + " is fixed to cluster " + IntToString(f) +
                                ", which it cannot belong to.");
        }
    }
    if (c.useForbidden) {
        if (c.forbidden == nullptr || c.forbidden->dimen != n)
            return Fail(s, "Third Partition cannot be used as a constraint.",
                        "Dimension of Third Partition must be the same as dimension of First "
                        "Partition.");
        // With one cluster in its mode a vertex forbidden from it has nowhere to go.
        for (vint v = 1; v <= n; ++v) {
            const ConstraintMode* m = ModeOf(modes, v);
            const vint f = c.forbidden->p[VertexSlot(v)];
            if (m != nullptr && m->k == 1 && f == m->offset + 1)
                return Fail(s, "Third Partition cannot be used as a constraint.",
                            "Vertex " + IntToString(v) + " is forbidden the only cluster " +
                                IntToString(f) + " of its vertices.");
        }
    }
    if (c.useMinimum && (c.minimum == nullptr || c.minimum->dimen != K))
        return Fail(s, "First Vector cannot be used as a constraint.",
                    "Dimension of First Vector must be equal to the number of clusters.");
    if (c.useMaximum && (c.maximum == nullptr || c.maximum->dimen != K))
        return Fail(s, "Second Vector cannot be used as a constraint.",
                    "Dimension of Second Vector must be equal to the number of clusters.");
    return true;
}

void ReportBalanceConstraints(Session& s, const BalanceConstraints& c, vint n, vint K) {
    if (!c.Any())
        return;
    ReportLine(s, std::string(78, '-'));
    ReportLine(s, " Constraints:");
    // Both lambdas pass over entries of 0 or less, which state no constraint, and index straight
    // into the object, relying on the dimensions checked beforehand.
    auto vertices = [&](const clu1* p, const char* what) {
        for (vint i = 1; i <= n; ++i)
            if (p->p[VertexSlot(i)] > 0)
                ReportLine(s, "  Vertex " + IntToString(i) + " (" + LabelOf(s, i) + ")" + what +
                                  IntToString(p->p[VertexSlot(i)]) + ".");
    };
    auto sizes = [&](const vec* p, const char* what) {
        for (vint i = 1; i <= K; ++i)
            if (p->p[VertexSlot(i)] > 0)
                ReportLine(s, "  Cluster " + IntToString(i) + what +
                                  RealToString(p->p[VertexSlot(i)], 0, 0) + " vertices.");
    };
    if (c.useFixed)
        vertices(c.fixed, " belongs to cluster ");
    if (c.useForbidden)
        vertices(c.forbidden, " does not belong to cluster ");
    if (c.useMinimum)
        sizes(c.minimum, " contains at least ");
    if (c.useMaximum)
        sizes(c.maximum, " contains at most ");
}

bool RepairToConstraints(const BalanceConstraints& c, Random& random, IntArray& partition,
                         std::vector<vint>& sizes, const ConstraintMode& mode, vint m) {
    bool changed = false;
    const vint count = mode.last - mode.first + 1;
    if (count <= 0)
        return false;
    // Fixed and forbidden vertices are settled before the sizes are counted, so the size passes
    // start from the partition as it then stands.
    if (c.useFixed)
        for (vint v = mode.first; v <= mode.last; ++v) {
            const vint f = c.Fixed(v);
            if (f != 0 && partition[v] != f) {
                partition[v] = f;
                changed = true;
            }
        }
    if (c.useForbidden && mode.k > 1)
        for (vint v = mode.first; v <= mode.last; ++v) {
            const vint f = c.Forbidden(v);
            if (f != 0 && partition[v] == f) {
                // One draw among the other clusters: the redraw always ends.
                vint d = mode.offset + 1 + random.Below(mode.k - 1);
                // The draw covers k - 1 numbers and those from f upwards shift by one, closing the
                // gap. With offset 0, k 4 and f 2 the draws 1, 2, 3 become 1, 3, 4.
                if (d >= f)
                    ++d;
                partition[v] = d;
                changed = true;
            }
        }
    if (!c.useMinimum && !c.useMaximum)
        return changed;
    // Only this mode's slots are cleared; in a two-mode run the counts of the other mode stay
    // untouched.
    for (vint i = mode.offset + 1; i <= mode.offset + mode.k; ++i)
        sizes[VertexSlot(i)] = 0;
    for (vint v = mode.first; v <= mode.last; ++v)
        ++sizes[VertexSlot(partition[v])];
    IntArray order = MakeIntArray(count);
    IntArray clusterOrder = MakeIntArray(mode.k);
    if (c.useMinimum)
        for (vint i = mode.offset + 1; i <= mode.offset + mode.k; ++i) {
            random.SeedFromClock();
            RandomPermutation(random, order, count);
            if (sizes[VertexSlot(i)] >= c.Minimum(i))
                continue;
            // Set as soon as the shortfall is seen, so a true result does not prove that a vertex
            // moved.
            changed = true;
            for (vint t = 1; t <= count && sizes[VertexSlot(i)] < c.Minimum(i); ++t) {
                // The permutation is 1-based within the mode: with first 11 and order[t] 3 the
                // vertex is 13.
                const vint v = mode.first - 1 + order[t];
                const vint from = partition[v];
                // The donor must stay at or above both its own minimum and m after losing one
                // vertex. With size 5, minimum 4 and m 2 it gives one vertex and then no more. If
                // the vertices run out, the cluster stays below its minimum.
                if (from == i || c.Fixed(v) != 0 || c.Forbidden(v) == i ||
                    sizes[VertexSlot(from)] <= c.Minimum(from) || sizes[VertexSlot(from)] <= m)
                    continue;
                partition[v] = i;
                --sizes[VertexSlot(from)];
                ++sizes[VertexSlot(i)];
            }
        }
    // Runs after the minimum pass and does not consult Minimum: a cluster gives up vertices only
    // down to its maximum, and the receivers only grow.
    if (c.useMaximum)
        for (vint i = mode.offset + 1; i <= mode.offset + mode.k; ++i) {
            random.SeedFromClock();
            RandomPermutation(random, clusterOrder, mode.k);
            RandomPermutation(random, order, count);
            const vint most = c.Maximum(i);
            if (most <= 0 || sizes[VertexSlot(i)] <= most)
                continue;
            changed = true;
            // With size 7 and maximum 5 two vertices leave. Fixed vertices stay, so a cluster with
            // more of them than its maximum remains too large.
            for (vint t = 1; t <= count && sizes[VertexSlot(i)] > most; ++t) {
                const vint v = mode.first - 1 + order[t];
                if (partition[v] != i || c.Fixed(v) != 0)
                    continue;
                // The vertex goes to the first cluster in random order that has room and is not
                // forbidden to it; if there is none it stays, and the next vertex is tried.
                for (vint e = 1; e <= mode.k; ++e) {
                    const vint d = mode.offset + clusterOrder[e];
                    const vint room = c.Maximum(d);
                    if (d == i || (room > 0 && sizes[VertexSlot(d)] >= room) || c.Forbidden(v) == d)
                        continue;
                    partition[v] = d;
                    --sizes[VertexSlot(i)];
                    ++sizes[VertexSlot(d)];
                    break;
                }
            }
        }
    return changed;
}

bool MayLeaveCluster(const BalanceConstraints& c, const std::vector<vint>& sizes, vint v,
                     vint cluster) {
    if (c.Fixed(v) != 0)
        return false;
    // Equality refuses: at minimum 3 a cluster of 3 keeps its vertices and one of 4 may lose one.
    return !(c.useMinimum && sizes[VertexSlot(cluster)] <= c.Minimum(cluster));
}

// Does not look at fixed vertices; MayLeaveCluster holds those back, so a relocation needs both
// answers.
bool MayJoinCluster(const BalanceConstraints& c, const std::vector<vint>& sizes, vint v,
                    vint cluster) {
    if (c.useForbidden && c.Forbidden(v) == cluster)
        return false;
    // A bound of 0 or less sets no maximum, as in the repair.
    const vint most = c.Maximum(cluster);
    // As v is not counted yet, a maximum of 5 admits it at size 4 and refuses it at size 5.
    return !(most > 0 && sizes[VertexSlot(cluster)] >= most);
}

} // namespace vanzo
