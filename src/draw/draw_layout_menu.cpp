// The Draw window's Layout and Layers menus: the energy, circular,
// eigenvector, VOS mapping and Pivot MDS layouts and the layer layouts. Each
// layout runs once at a time (Laying).
#include "draw/draw_menu_rows.h"

#include "draw/draw_command_item.h"
#include "draw/draw_menu_handlers.h"
#include "draw/draw_window.h"
#include "draw/layers_commands.h"
#include "draw/layout_menu_handlers.h"
#include "layout/eigenvector_commands.h"
#include "layout/eigenvector_layout.h"
#include "layout/layout_commands.h"
#include "layout/layout_transform_commands.h"

namespace vanzo {

namespace {

// Short forms of the two DrawMenuRow makers, so the table below reads as a menu. The depth gives
// the nesting: Free at 4 lies under Kamada-Kawai at 3, which lies under Energy at 2 and Layout at
// 1. A wrong depth would put a row in another submenu.
constexpr DrawMenuRow Item(int depth, std::string_view name, std::string_view caption) {
    return DrawMenuRow::Item(depth, name, caption);
}
constexpr DrawMenuRow Separator(int depth, std::string_view name) {
    return DrawMenuRow::Separator(depth, name);
}

// The Kamada-Kawai items become the checked one of their group.
constexpr DrawMenuCommand KamadaFree{.definition = &KamadaKawaiCommand, .checksItem = true};
// The definitions from here on pair a command with what its menu item adds to it. DrawCommandItem
// takes one as its template argument and so becomes that item's click handler.
constexpr DrawMenuCommand KamadaComponents{.definition = &KamadaKawaiComponentsCommand,
                                           .checksItem = true};
// Clusters come from a partition, so this item names needs of its own; the two Kamada-Kawai
// definitions above leave menuNeeds at its default.
constexpr DrawMenuCommand KamadaInsideClusters{.definition = &KamadaKawaiInsideClustersCommand,
                                               .menuNeeds = PartitionOfNetworkNeeds,
                                               .checksItem = true};
// No checksItem here: the Fruchterman-Reingold rows are not radio items, so a run has no mark to
// move. The same holds for the definitions that follow.
constexpr DrawMenuCommand Fruchterman2D{.definition = &FruchtermanCommand};
constexpr DrawMenuCommand Fruchterman3D{.definition = &Fruchterman3DCommand};
// Shares its needs with the eigenvalue item below, so a change to EnergyLayoutNeeds reaches both.
constexpr DrawMenuCommand Tile{.definition = &TileComponentsCommand,
                               .menuNeeds = EnergyLayoutNeeds};
// The circular items add nothing to their commands: what they need, such as a partition or a
// permutation, is left to the command's own definition.
constexpr DrawMenuCommand Original{.definition = &CircularFirstLayoutCommand};
constexpr DrawMenuCommand DifferentCenters{.definition = &CircularByPartitionCommand};
constexpr DrawMenuCommand Concentric{.definition = &ConcentricByPartitionCommand};
constexpr DrawMenuCommand RandomOrder{.definition = &RandomCircularCommand};
constexpr DrawMenuCommand ByPermutation{.definition = &CircularByPermutationCommand};
// The pivots are the vertices of a cluster, and the needs grow with the dimension: a cluster of
// three for the 2D layout, of four for the 3D one. The two definitions therefore can't share one
// needs value.
constexpr DrawMenuCommand MdsFromCluster{.definition = &PivotMdsFromClusterCommand,
                                         .menuNeeds = ClusterOfThreeNeeds};
constexpr DrawMenuCommand Mds3DFromCluster{.definition = &PivotMds3DFromClusterCommand,
                                           .menuNeeds = ClusterOfFourNeeds};
// Random pivots take no cluster, so the 2D and the 3D item both ask just for a network that can be
// laid out.
constexpr DrawMenuCommand MdsRandom{.definition = &PivotMdsRandomPivotsCommand,
                                    .menuNeeds = LaidOutNetworkNeeds};
constexpr DrawMenuCommand Mds3DRandom{.definition = &PivotMds3DRandomPivotsCommand,
                                      .menuNeeds = LaidOutNetworkNeeds};
// The goesAhead hook of both VOS items. It passes the question on with the window, so 2D and 3D go
// ahead under the same condition.
bool VosGoesAhead(TForm8& w) {
    return VosMappingGoesAhead(w);
}
// The two VOS definitions differ in the command alone; needs and goesAhead must be kept alike when
// one of them is changed.
constexpr DrawMenuCommand Vos2D{
    .definition = &VosMapping2DCommand, .menuNeeds = VosMappingNeeds, .goesAhead = &VosGoesAhead};
constexpr DrawMenuCommand Vos3D{
    .definition = &VosMapping3DCommand, .menuNeeds = VosMappingNeeds, .goesAhead = &VosGoesAhead};
// Layout > EigenValues asks the eigenvalues in its own question and offers
// to normalise the layout it made.
bool EigenvaluesAsked(TForm8& w, std::span<double> values) {
    // The values travel through the writable span, which leaves the return value free to say
    // whether the question was answered.
    return AskSelectedEigenvalues(w, values);
}
// Serves as the afterRun hook, because the offer to normalise concerns coordinates that exist once
// the layout has run.
void EigenvectorLayoutNormalized(TForm8& w) {
    NormalizeEigenvectorLayoutWhenAsked(w);
}
// Uses both hooks around the command: asks supplies the eigenvalues it runs with, afterRun deals
// with the layout it left. The row for this definition is the one captioned 1 1 1.
constexpr DrawMenuCommand SelectedEigenvalues{.definition = &SelectedEigenvectorsCommand,
                                              .menuNeeds = EnergyLayoutNeeds,
                                              .asks = &EigenvaluesAsked,
                                              .afterRun = &EigenvectorLayoutNormalized};
// The Layers items need the window to draw with the partition; each gives
// its variant (random, in y) and keeps the partition drawn.
bool DrawsWithPartition(const TForm8& w) {
    // Tests what the window draws with, not whether a partition is selected somewhere: a window
    // drawn without a partition does not pass.
    return w.PartitionShown;
}
// One definition for the four layer items. The command gets three fixed numbers and asks none:
// random, in y, and a 1 that keeps the partition drawn. LayersIn<true, false>, used by In z
// Direction + Random in xy, gives 1, 0, 1. fixedCount has to follow the length of the list, and
// the order of the numbers is the order the command takes them in.
template <bool Random, bool InY>
constexpr DrawMenuCommand LayersIn{.definition = &LayersCommand,
                                   .windowHolds = &DrawsWithPartition,
                                   .asked = 0,
                                   .fixed = {Random ? 1.0 : 0.0, InY ? 1.0 : 0.0, 1},
                                   .fixedCount = 3};

} // namespace

// Hands out the rows as a view, without copying them. The order of the rows is the order of the
// menu, with the items of a submenu directly after its heading.
std::span<const DrawMenuRow> DrawLayoutMenuRows() {
    // The table must be static, since the returned span points into it after the call has ended.
    // Captions repeat, as 2D does under several headings, so the row names are what tells items
    // apart and must stay distinct. Rows without Runs are headings or separators. Shows ties a
    // check mark to a bool option, while ShowsChoice ties it to one value of an option: under
    // Resolution, Minimal stands for -1, Low for 0, Middle for 2 and High for 6.
    static constexpr DrawMenuRow rows[] = {
        Item(1, "Layout1", "Layout"),
        Item(2, "Energy1", "Energy"),
        Item(3, "KamadaKawai2", "Kamada-Kawai"),
        Item(4, "Free1", "Free").Runs(&Laying<&DrawCommandItem<KamadaFree>>).Checked().Radio(),
        Item(4, "SeparateComponents1", "Separate Components")
            .Runs(&Laying<&DrawCommandItem<KamadaComponents>>)
            .Key("Ctrl+K")
            .Radio(),
        Item(4, "OptimizeInsideClusters1", "Optimize inside Clusters only")
            .Runs(&Laying<&DrawCommandItem<KamadaInsideClusters>>)
            .Key("Ctrl+I")
            .Radio(),
        Item(4, "FixFirstLast1", "Fix First and Last Vertex")
            .Runs(&Laying<&KamadaKawaiItem<EnergyLayoutKind::KamadaFixFirstLast>>)
            .Radio(),
        Item(4, "FixMiddle1", "Fix One Vertex in the Middle")
            .Runs(&Laying<&KamadaKawaiItem<EnergyLayoutKind::KamadaFixMiddle>>)
            .Radio(),
        Item(4, "SelectedGroupOnly1", "Selected Group Only")
            .Runs(&Laying<&EnergyItem<EnergyLayoutKind::SelectedGroup>>)
            .Hidden(),
        Item(4, "FixSelected1", "Fix Selected Vertices")
            .Runs(&Laying<&KamadaKawaiItem<EnergyLayoutKind::KamadaFixSelected>>)
            .Radio(),
        Item(3, "FruchtermanReingold1", "Fruchterman-Reingold"),
        Item(4, "Frucht2D1", "2D").Runs(&Laying<&DrawCommandItem<Fruchterman2D>>).Key("Shift+F2"),
        Item(4, "Frucht3D1", "3D").Runs(&Laying<&DrawCommandItem<Fruchterman3D>>).Key("Shift+F3"),
        Item(4, "Factor1", "Factor: 1.00").Runs(&FruchtermanFactor),
        Item(3, "StartingPositions1", "Starting Positions"),
        Item(4, "Random1", "Random")
            .Runs(&CheckRadioItem)
            .Checked()
            .ShowsChoice<&DrawOptions::Start, StartingPosition::Random>(),
        Item(4, "Circular1", "Circular")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::Start, StartingPosition::Circular>(),
        Item(4, "Givenxy1", "Given xy")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::Start, StartingPosition::Given>(),
        Item(4, "Givenz1", "Given z").Runs(&ToggleItem).Shows<&DrawOptions::GivenZ>(),
        Item(2, "Circular2", "Circular"),
        Item(3, "Original1", "Original").Runs(&DrawCommandItem<Original>),
        Item(3, "usingPartition1", "using Partition"),
        Item(4, "DifferentCenters1", "Different Centers")
            .Runs(&Laying<&DrawCommandItem<DifferentCenters>>),
        Item(4, "Concentric1", "Concentric").Runs(&Laying<&DrawCommandItem<Concentric>>),
        Item(3, "Random2", "Random").Runs(&Laying<&DrawCommandItem<RandomOrder>>),
        Item(3, "usingPermutation1", "using Permutation")
            .Runs(&Laying<&DrawCommandItem<ByPermutation>>),
        Item(2, "TileComponents1", "Tile Components")
            .Runs(&Laying<&DrawCommandItem<Tile>>)
            .Key("Ctrl+T"),
        Item(2, "EigenValues1", "EigenValues"),
        Item(3, "N1231", "1 1 1").Runs(&Laying<&DrawCommandItem<SelectedEigenvalues>>),
        Item(2, "VOSMapping1", "VOS Mapping"),
        Item(3, "N2D7", "2D").Runs(&Laying<&DrawCommandItem<Vos2D>>),
        Item(3, "N3D6", "3D").Runs(&Laying<&DrawCommandItem<Vos3D>>),
        Separator(3, "N_VosSeparator").Hidden(),
        Item(3, "LocateVOSMAPEXE1", "Locate vosmapexe").Runs(&LocateVosMapping).Hidden(),
        Item(2, "PivotMDS1", "Pivot MDS"),
        Item(3, "RandomPivots1", "Random Pivots"),
        Item(4, "N2D4", "2D").Runs(&Laying<&DrawCommandItem<MdsRandom>>).Key("Ctrl+F2"),
        Item(4, "d1", "3D").Runs(&Laying<&DrawCommandItem<Mds3DRandom>>).Key("Ctrl+F3"),
        Item(3, "PivotsfromCluster1", "Pivots from Cluster"),
        Item(4, "N2D5", "2D").Runs(&Laying<&DrawCommandItem<MdsFromCluster>>),
        Item(4, "N3D4", "3D").Runs(&Laying<&DrawCommandItem<Mds3DFromCluster>>),
        Item(1, "Layers1", "Layers"),
        Item(2, "InyDirection1", "In y Direction")
            .Runs(&Laying<&DrawCommandItem<LayersIn<false, true>>>),
        Item(2, "InyDirectionRandom1", "In y Direction + Random in x")
            .Runs(&Laying<&DrawCommandItem<LayersIn<true, true>>>),
        Item(2, "InzDirection1", "In z Direction")
            .Runs(&Laying<&DrawCommandItem<LayersIn<false, false>>>),
        Item(2, "InzDirectionRandom1", "In z Direction + Random in xy")
            .Runs(&Laying<&DrawCommandItem<LayersIn<true, false>>>),
        Item(2, "Averagingx1", "Averaging x Coordinate"),
        Item(3, "AveragingxForward1", "Forward")
            .Runs(&Laying<&AveragingItem<LayerAveraging::XForward>>),
        Item(3, "AveragingxBackward1", "Backward")
            .Runs(&Laying<&AveragingItem<LayerAveraging::XBackward>>),
        Item(3, "AveragingxSelected1", "Selected Vertex")
            .Runs(&Laying<&AveragingItem<LayerAveraging::XSelected>>),
        Item(2, "Averagingxy1", "Averaging x and y Coordinates"),
        Item(3, "AveragingxyForward1", "Forward")
            .Runs(&Laying<&AveragingItem<LayerAveraging::XYForward>>),
        Item(3, "AveragingxyBackward1", "Backward")
            .Runs(&Laying<&AveragingItem<LayerAveraging::XYBackward>>),
        Item(3, "AveragingxySelected1", "Selected Vertex")
            .Runs(&Laying<&AveragingItem<LayerAveraging::XYSelected>>),
        Item(2, "TileinxDirection1", "Tile in x Direction").Runs(&Laying<&TileLayersX>),
        Item(2, "TileinxyPlane1", "Tile in xy Plane").Runs(&Laying<&TileLayersXY>),
        Item(2, "OptimizeinX1", "Optimize Layers in x Direction"),
        Item(3, "OptimizeinXForward1", "Forward").Runs(&Laying<&OptimizeXItem<Forward>>),
        Item(3, "OptimizeinXBackward1", "Backward").Runs(&Laying<&OptimizeXItem<Backward>>),
        Item(3, "OptimizeinXComplete1", "Complete").Runs(&Laying<&OptimizeXItem<Complete>>),
        Item(2, "UseAlsoMovings1", "Use also movings to free locations not only changings")
            .Runs(&ToggleItem)
            .Checked()
            .Shows<&DrawOptions::UseAlsoMovings>(),
        Item(2, "OptimizeinXY1", "Optimize Layers in xy Plane"),
        Item(3, "OptimizeinXYForward1", "Forward").Runs(&Laying<&OptimizeXYItem<Forward>>),
        Item(3, "OptimizeinXYBackward1", "Backward").Runs(&Laying<&OptimizeXYItem<Backward>>),
        Item(3, "OptimizeinXYComplete1", "Complete").Runs(&Laying<&OptimizeXYItem<Complete>>),
        Item(2, "Resolution1", "Resolution"),
        Item(3, "Minimal1", "Minimal")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::LayerResolution, -1>(),
        Item(3, "Low1", "Low")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::LayerResolution, 0>(),
        Item(3, "Middle1", "Middle")
            .Runs(&CheckRadioItem)
            .Checked()
            .ShowsChoice<&DrawOptions::LayerResolution, 2>(),
        Item(3, "High1", "High")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::LayerResolution, 6>(),
        Item(2, "TypeofLayout1", "Type of Layout"),
        Item(3, "Type2D1", "2D")
            .Runs(&LayerType2D)
            .Checked()
            .ShowsChoice<&DrawOptions::LayersIn3D, false>(),
        Item(3, "Type3D1", "3D").Runs(&LayerType3D).ShowsChoice<&DrawOptions::LayersIn3D, true>(),
    };
    // The array turns into a span that carries its length, so a row added above needs no count to
    // be changed.
    return rows;
}

} // namespace vanzo
