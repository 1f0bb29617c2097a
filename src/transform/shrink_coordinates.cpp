/*
 * Turns the layout of a shrunk network into one for the larger network behind it. Every source
 * vertex first gets a cluster number, from the hierarchy or the partition; NumberShrunkVertices
 * turns these into vertex numbers of the shrunk network, and a deep copy of the source takes the
 * positions found there. The checks all run before the copy, so a refusal comes before
 * s.CurrentNetwork is set here.
 */
#include "transform/shrink_coordinates.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/hierarchy_conversions.h"
#include "platform/random.h"
#include "transform/network_lifecycle.h"
#include "transform/shrink.h"

namespace vanzo {

bool ShrinkCoordinates(Session& s, net1& shrunk, net1& source, bool byHierarchy, vint kept,
                       Random& random) {
    s.Hooks.Begin("Shrinking Coordinates");
    // Closes the Begin above as well, so each early return leaves the hooks balanced.
    auto refuse = [&s](const std::string& text) {
        ShowWarning(s, text);
        s.Hooks.End();
        return false;
    };
    if (source.dimen < shrunk.dimen)
        return refuse("First network must be of lower dimension!");
    const vint n = source.dimen;
    IntArray clusters = MakeIntArray(n);
    if (byHierarchy) {
        IntArray marks = MakeIntArray(n);
        if (!ClusterNumbersFromHierarchy(*s.CurrentHierarchy, clusters, marks, n))
            return refuse("Error in hierarchy");
    } else {
        for (vint v = 1; v <= n; ++v) {
            const vint c = s.CurrentPartition->p[v];
            // Cluster 0 marks vertices that stay single, so kept and 0 change places: with kept 3,
            // cluster 3 becomes 0 and cluster 0 becomes 3, which still shrinks the old cluster 0
            // to one vertex.
            clusters[v] = c == kept ? 0 : c == 0 ? kept : c;
        }
    }
    for (vint v = 1; v <= n; ++v)
        if (clusters[v] >= MissingValue)
            return refuse("Partition/Hierarchy does not match!");
    const ShrinkNumbering numbering = NumberShrunkVertices(clusters, n);
    // Equal sizes also keep each newNumber a valid index into shrunk.vd below.
    if (numbering.size != shrunk.dimen)
        return refuse("Partition/Hierarchy does not match!");
    net1* copy = &source;
    CopyNetworkDeep(s, copy, 0);
    s.CurrentNetwork = copy;
    if (FullVertexData) {
        for (vint v = 1; v <= n; ++v) {
            const datav& at = *shrunk.vd[static_cast<std::size_t>(numbering.newNumber[v])];
            datav& record = *copy->vd[static_cast<std::size_t>(v)];
            // Vertices of one cluster would otherwise coincide. A draw of 0.75 moves x by 0.75 *
            // 0.02 - 0.01 = 0.005; z is taken over exactly.
            record.x = at.x + random.NextDouble() * 0.02 - 0.01;
            record.y = at.y + random.NextDouble() * 0.02 - 0.01;
            record.z = at.z;
        }
        const std::string c = IntToString(copy->oznaka_tabele);
        const std::string size = SizeText(copy->dimen);
        const std::string what = c + ". Replace coordinates in N" +
                                 IntToString(source.oznaka_tabele) + " using shrinking N" +
                                 IntToString(shrunk.oznaka_tabele);
        const std::string pair =
            IntToString(shrunk.oznaka_tabele) + " " + IntToString(source.oznaka_tabele) + " ";
        if (byHierarchy) {
            const std::string h = IntToString(s.CurrentHierarchy->oznaka_tabele);
            copy->vsebina = what + " according to H" + h + size;
            s.Hooks.Log(ShrinkCoordinatesByHierarchyCode.Head(c) + pair + h + size);
        } else {
            const std::string p = IntToString(s.CurrentPartition->oznaka_tabele);
            copy->vsebina = what + " according to C" + p + " [" + IntToString(kept) + "]" + size;
            s.Hooks.Log(ShrinkCoordinatesByPartitionCode.Head(c) + pair + p + " " +
                        IntToString(kept) + size);
        }
    }
    s.Hooks.End();
    return true;
}

} // namespace vanzo
