/*
 * Two commands that set or clear the edge flag through a whole network, each working between
 * BeginNetworkCommand and EndNetworkCommand, which is handed the number the first returned.
 */
#include "transform/edges_and_arcs.h"

#include "transform/network_command.h"

namespace vanzo {

void TransformEdgesToArcs(Session& s, net1*& net, bool asNewNetwork) {
    const std::int32_t old =
        BeginNetworkCommand(s, net, asNewNetwork, "Transforming Edges to Arcs");
    EdgesToArcs(*net, true);
    EndNetworkCommand(s, *net, EdgesToArcsCode, old, "Edges to Arcs of ");
}

void TransformArcsToEdges(Session& s, net1*& net, bool asNewNetwork) {
    const std::int32_t old =
        BeginNetworkCommand(s, net, asNewNetwork, "Transforming Arcs to Edges");
    ForEachLine(*net, [net](lines& line) {
        line.edge = true;
        // The former direction is dropped: an arc that ran from j gets the same flag as one from
        // i.
        SetRunsFromI(*net, &line, true);
    });
    EndNetworkCommand(s, *net, ArcsToEdgesCode, old, "Arcs to Edges of ");
}

} // namespace vanzo
