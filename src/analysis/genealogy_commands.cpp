/*
 * Connects the command table to the layer algorithms: the GEDCOM p-graph option selects the
 * genealogical method, and a cycle found by a full method becomes a failed command.
 */
#include "analysis/genealogy_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool RunGenealogicalLayers(CommandRun& r, std::span<const double>) {
    if (r.s.Options.GedcomPGraph)
        return GenealogyLayers(r.s);
    GenealogyLayersSimple(r.s);
    return true;
}

bool RunRefineLayers(CommandRun& r, std::span<const double>) {
    RefineLayers(r.s);
    return true;
}

bool RunGenerationalLayers(CommandRun& r, std::span<const double>) {
    return GenerationalDepthPartition(r.s);
}

} // namespace vanzo
