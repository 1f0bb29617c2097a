/*
 * Binds the two commands to ShrinkCoordinates. The Has... checks test the selected objects; both
 * runs then share one helper, which takes networks[0] as the shrunk network and networks[1] as its
 * source.
 */
#include "transform/shrink_coordinates_commands.h"

#include "core/frame/session.h"
#include "core/model/objects.h"

namespace vanzo {

namespace {

// The run works with the shrunk network current; it stays current after a
// refusal.
bool RunShrinkCoordinates(CommandRun& r, bool byHierarchy, vint kept) {
    net1* shrunk = r.networks[0];
    r.s.CurrentNetwork = shrunk;
    if (ShrinkCoordinates(r.s, *shrunk, *r.networks[1], byHierarchy, kept, r.random))
        return true;
    r.s.CurrentNetwork = shrunk;
    return false;
}

} // namespace

bool HasShrunkNetworkAndPartition(const Session& s, std::span<net1* const> networks) {
    // The null tests come first because the last comparison reads through both pointers.
    return networks[0] != nullptr && networks[1] != nullptr && s.CurrentPartition != nullptr &&
           s.CurrentPartition->dimen == networks[1]->dimen;
}

bool HasShrunkNetworkAndHierarchy(const Session& s, std::span<net1* const> networks) {
    return networks[0] != nullptr && networks[1] != nullptr && s.CurrentHierarchy != nullptr;
}

bool RunShrinkCoordinatesByPartition(CommandRun& r, std::span<const double> values) {
    return RunShrinkCoordinates(r, false, static_cast<vint>(values[0]));
}

bool RunShrinkCoordinatesByHierarchy(CommandRun& r, std::span<const double>) {
    // With byHierarchy true the kept cluster is not read, so 0 only fills the place.
    return RunShrinkCoordinates(r, true, 0);
}

} // namespace vanzo
