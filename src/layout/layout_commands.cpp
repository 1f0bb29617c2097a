/*
 * Tests on the session's current objects that decide whether a layout's menu item may run, and the
 * bounds its pivot dialog uses; they only read the session, while the tiling works on the window.
 */
#include "layout/layout_commands.h"

#include "core/base/edition.h"
#include "core/frame/session.h"
#include "layout/layout_transforms.h"

namespace vanzo {

bool HasNetworkForEnergyLayout(const Session& s) {
    const net1* net = s.CurrentNetwork;
    // The strict comparison makes index dimen itself valid in vd: 5 vertices need at least 6
    // records.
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

bool HasLaidOutNetwork(const Session& s) {
    const net1* net = LaidOutNetwork(s);
    return net != nullptr && net->dimen >= 1;
}

bool HasLaidOutNetworkWithLines(const Session& s) {
    // The left test must come first, as it rules out a null network before l is read.
    return HasLaidOutNetwork(s) && LaidOutNetwork(s)->l != nullptr;
}

std::int64_t MostRandomPivots(const Session& s) {
    const net1* net = LaidOutNetwork(s);
    return net == nullptr ? 0 : std::min<std::int64_t>(net->dimen, 10000);
}

double ProposedRandomPivots(const Session& s, double remembered) {
    // A remembered 50 becomes 20 for 20 vertices, and 0 without a network.
    return std::min(remembered, static_cast<double>(MostRandomPivots(s)));
}

} // namespace vanzo
