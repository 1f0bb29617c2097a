// The E lines of the Draw window's layouts: energy layouts, Pivot MDS, VOS
// mapping, the layer layout, the circular layouts by order, permutation and
// partition, the eigenvector layout and the tiling of the components. The large
// editions keep no vertex records: there these lines read nothing more and
// do nothing.
#include "core/base/edition.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "draw/draw_window.h"
#include "draw/layers_commands.h"
#include "layout/eigenvector_commands.h"
#include "layout/layout_commands.h"
#include "layout/pivot_mds.h"
#include "layout/vos_mapping.h"
#include "macro/command_table.h"
#include "macro/dispatchers.h"
#include "macro/draw_code_helpers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow Rows[] = {
    DefinedLayoutRow<FruchtermanCommand>(),
    DefinedLayoutRow<Fruchterman3DCommand>(),
    DefinedLayoutRow<KamadaKawaiCommand>(),
    DefinedLayoutRow<KamadaKawaiComponentsCommand>(),
    DefinedLayoutRow<KamadaKawaiInsideClustersCommand>(),
    DefinedLayoutRow<PivotMdsFromClusterCommand>(),
    DefinedLayoutRow<PivotMds3DFromClusterCommand>(),
    DefinedLayoutRow<PivotMdsRandomPivotsCommand>(),
    DefinedLayoutRow<PivotMds3DRandomPivotsCommand>(),
    DefinedLayoutRow<VosMapping2DCommand>(),
    DefinedLayoutRow<VosMapping3DCommand>(),
    DefinedLayoutRow<LayersCommand>(),
    DefinedLayoutRow<RandomCircularCommand>(),
    DefinedLayoutRow<CircularByPermutationCommand>(),
    DefinedLayoutRow<CircularByPartitionCommand>(),
    DefinedLayoutRow<ConcentricByPartitionCommand>(),
    DefinedLayoutRow<SelectedEigenvectorsCommand>(),
    DefinedLayoutRow<TileComponentsCommand>(),
};

} // namespace

std::span<const MacroCommandRow> LayoutCommandRows() {
    return Rows;
}

} // namespace vanzo
