// The E lines of the Draw window's layouts: energy layouts, Pivot MDS, VOS
// mapping, the layer layout, the circular layouts by order, permutation and
// partition, the eigenvector layout and the tiling of the components. The large
// editions keep no vertex records: there these lines read nothing more and
// do nothing.
#include "core/base/edition.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "draw/draw_window.h"
#include "layout/eigenvector_layout.h"
#include "layout/layers_layout.h"
#include "layout/layout_commands.h"
#include "layout/pivot_mds.h"
#include "layout/vos_mapping.h"
#include "macro/command_table.h"
#include "macro/dispatchers.h"
#include "macro/draw_code_helpers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

template <bool (*Body)(MacroCall&, TForm8&)> bool Gated(MacroCall& c) {
    TForm8* w = c.ctx.services.DrawWindow;
    if (!FullVertexData || w == nullptr)
        return true;
    return Body(c, *w);
}

// LAYERS + R or N + Y or Z: the partition number 0 keeps the current
// partition and clears the draw-with-partition flag.
bool Layers(MacroCall& c, TForm8& w) {
    const std::int64_t number = c.arg(0).whole;
    const std::int64_t mapped = number >= 1 ? c.Resolve(MacroRole::FirstPartition, number) : 0;
    if (number >= 1 && mapped == 0)
        return false;
    w.PartitionShown = mapped != 0;
    const bool random = c.code.size() > 6 && c.code[6] == 'R';
    const bool inY = !(c.code.size() > 7 && c.code[7] == 'Z');
    if (!LayersLayout(w, random, inY))
        return false;
    ShowAndRedraw(c);
    return true;
}

bool Eigen(MacroCall& c, TForm8& w) {
    const std::string& mode = c.arg(3).text;
    EigenvectorLayoutCommand(w, static_cast<vint>(c.arg(0).whole),
                             static_cast<vint>(c.arg(1).whole), static_cast<vint>(c.arg(2).whole),
                             mode.empty() ? w.L.EigenMode : mode[0],
                             static_cast<int>(c.arg(4).whole));
    ShowAndRedraw(c);
    return true;
}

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
    {LayersECode.word, CodeMatch::Prefix, 6, "int", std::nullopt, &Gated<Layers>},
    DefinedLayoutRow<RandomCircularCommand>(),
    DefinedLayoutRow<CircularByPermutationCommand>(),
    DefinedLayoutRow<CircularByPartitionCommand>(),
    DefinedLayoutRow<ConcentricByPartitionCommand>(),
    {EigenECode.word, CodeMatch::Whole, 0, "int int int word int", std::nullopt, &Gated<Eigen>},
    DefinedLayoutRow<TileComponentsCommand>(),
};

} // namespace

std::span<const MacroCommandRow> LayoutCommandRows() {
    return Rows;
}

} // namespace vanzo
