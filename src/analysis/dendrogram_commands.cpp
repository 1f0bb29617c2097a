/*
 * Checks that a dendrogram can be drawn from the current objects and passes the command's file and
 * label choice to ExportDendrogram.
 */
#include "analysis/dendrogram_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool HasHierarchyOfNetworkSize(const Session& s) {
    const hier* tree = s.CurrentHierarchy;
    return s.CurrentNetwork != nullptr && tree != nullptr && tree->k != nullptr &&
           tree->dimen == s.CurrentNetwork->dimen;
}

// Needs a hierarchy with a root, as it tests neither pointer.
bool HasHeightsInHierarchyRoot(const Session& s) {
    return s.CurrentHierarchy->k->ime.find('[') != std::string::npos;
}

template <bool Svg> bool RunDendrogramExport(CommandRun& r, std::span<const double> values) {
    return ExportDendrogram(r.s, r.files[0], static_cast<int>(values[0]), Svg, r.programPath);
}

// The template body is only here, so other files link against these two instances.
template bool RunDendrogramExport<false>(CommandRun&, std::span<const double>);
template bool RunDendrogramExport<true>(CommandRun&, std::span<const double>);

} // namespace vanzo
