#include "layout/layout_commands.h"

#include "core/base/edition.h"
#include "core/frame/session.h"

namespace vanzo {

bool HasNetworkForEnergyLayout(const Session& s) {
    const net1* net = s.CurrentNetwork;
    return FullVertexData && net != nullptr &&
           net->vd.size() > static_cast<std::size_t>(net->dimen) && net->dimen >= 1 &&
           net->dimen <= s.Options.MaxVerticesToDraw && net->l != nullptr;
}

bool RunTileComponents(CommandRun& r, std::span<const double>) {
    TileComponents(*r.layoutWindow, 1, true);
    return true;
}

bool EditionKeepsVertexRecords(const Session&) {
    return FullVertexData;
}

bool HasClusterOfThree(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentCluster != nullptr &&
           s.CurrentCluster->dimen >= 3;
}

bool HasClusterOfFour(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentCluster != nullptr &&
           s.CurrentCluster->dimen >= 4;
}

} // namespace vanzo
