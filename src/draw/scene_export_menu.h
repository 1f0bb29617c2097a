// The Draw window's Export > 3D items: VRML, X3D, MDL MOLfile and the three
// Kinemage items, run through their definitions (scene_export_commands.h)
// with their own questions.
#pragma once

#include "draw/draw_command_item.h"
#include "draw/scene_export_commands.h"
#include "export/kinemage_writer.h"

#include <span>

namespace vanzo {

class TForm8;

// The window shows a network and the edition keeps its vertex records.
bool ShowsSceneNetwork(const TForm8& w);
// The scenes' sizes from the export options window; the MOL file's resize
// factor asked.
bool AsksSceneSizes(TForm8& w, std::span<double> values);
bool AsksMolFactor(TForm8& w, std::span<double> values);

inline constexpr DrawMenuCommand VrmlSceneItem{
    .definition = &VrmlSceneCommand, .windowHolds = &ShowsSceneNetwork, .asks = &AsksSceneSizes};
inline constexpr DrawMenuCommand X3dSceneItem{
    .definition = &X3dSceneCommand, .windowHolds = &ShowsSceneNetwork, .asks = &AsksSceneSizes};
inline constexpr DrawMenuCommand MdlMolfileItem{
    .definition = &MdlMolfileCommand, .windowHolds = &ShowsSceneNetwork, .asks = &AsksMolFactor};
// A Kinemage's neighbour clusters (when it shows the classes of the drawn
// partition), its resize factor and its partitions asked; the series item
// warns of the options first.
template <KinemageScope Scope> bool AsksKinemage(TForm8& w, std::span<double> values);
bool WarnsOfSeriesOptions(TForm8& w);

inline constexpr DrawMenuCommand KinemageCurrentItem{
    .definition = &KinemageCommand,
    .windowHolds = &ShowsSceneNetwork,
    .asks = &AsksKinemage<KinemageScope::CurrentNetwork>};
inline constexpr DrawMenuCommand KinemageSeriesItem{.definition = &KinemageCommand,
                                                    .goesAhead = &WarnsOfSeriesOptions,
                                                    .asks = &AsksKinemage<KinemageScope::Series>};
inline constexpr DrawMenuCommand KinemageRelationsItem{.definition = &KinemageCommand,
                                                       .windowHolds = &ShowsSceneNetwork,
                                                       .asks =
                                                           &AsksKinemage<KinemageScope::Relations>};

} // namespace vanzo
