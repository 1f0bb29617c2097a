// The definitions of the Draw window's Export > 3D scenes: VRML and X3D
// (VRML, X3D), MDL MOL files (MDLMOL) and Kinemages (MAGE), E lines. The items choose the
// file in the save dialog, which keeps the export folder at once, and draw
// what the window shows; VRML and X3D take the vertex size and line width
// from the export options window, MDL MOLfile asks its resize factor. The
// line names the partition and vectors drawn (a number that does not map
// counts as none; X3D also names the second and third partition) and
// carries the file and the sizes. The large editions keep no vertex
// records: there the items and the lines do nothing. A Kinemage's kind is
// the save dialog's filter line; the items fix what it shows (the current
// network, it and all following, the relations) and ask the neighbour
// clusters and the resize factor, which the line carries.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunVrmlScene(CommandRun& r, std::span<const double> values);
bool RunX3dScene(CommandRun& r, std::span<const double> values);
bool RunMdlMolfile(CommandRun& r, std::span<const double> values);
bool RunKinemage(CommandRun& r, std::span<const double> values);

namespace scene_export_params {

// The vertex size and the line width, after the line's objects and file.
inline constexpr CommandParam VrmlSizes[] = {
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 4},
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 5}};
inline constexpr CommandParam X3dSizes[] = {
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 6},
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 7}};
inline constexpr CommandParam MolFactor[] = {
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 4, .proposed = 1}};

inline constexpr FileParam VrmlFile[] = {{.dialog = FileDialogKind::Save,
                                          .filter = "VRML 1.0 (*.wrl)|*.wrl",
                                          .defaultExtension = "wrl",
                                          .lineArg = 3,
                                          .folder = FileFolder::Export,
                                          .folderKeptWhenFailed = true}};
inline constexpr FileParam X3dFile[] = {{.dialog = FileDialogKind::Save,
                                         .filter = "X3D (*.x3d)|*.x3d",
                                         .defaultExtension = "x3d",
                                         .lineArg = 5,
                                         .folder = FileFolder::Export,
                                         .folderKeptWhenFailed = true}};
inline constexpr FileParam MolFile[] = {{.dialog = FileDialogKind::Save,
                                         .filter = "MDL MOL file (*.mol)|*.mol",
                                         .defaultExtension = "mol",
                                         .lineArg = 3,
                                         .folder = FileFolder::Export,
                                         .folderKeptWhenFailed = true}};

// The partitions of a Kinemage's classes and colours: none, the current
// one for both, or the second shown one for the classes.
enum class KinemagePartitions : unsigned char { None, Current, SecondForClasses };

// The kind, resize factor, neighbour clusters (with their sign: a negative
// number counts the class groups downwards) and what it shows; then the
// partitions, which the items choose and a line takes as the current one.
inline constexpr CommandParam KinemageParams[] = {
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 4, .proposed = 1},
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 5, .proposed = 1},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 6, .proposed = 1},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 7},
    {.kind = ParamKind::Whole,
     .ranged = false,
     .proposed = static_cast<double>(KinemagePartitions::Current),
     .offLine = true}};
inline constexpr double KindOfFilter[] = {1, 2, 3};
inline constexpr FileParam KinemageFile[] = {
    {.dialog = FileDialogKind::Save,
     .filter = "Kinemages with spheres (*.kin)|*.kin|Kinemages with labels (*.kin)|*.kin|"
               "Kinemages with balls (*.kin)|*.kin",
     .defaultExtension = "kin",
     .lineArg = 3,
     .folder = FileFolder::Export,
     .folderKeptWhenFailed = true,
     .filterValues = KindOfFilter,
     .filterParam = 0}};

} // namespace scene_export_params

inline constexpr CommandDefinition VrmlSceneCommand{.code = VrmlECode,
                                                    .grammar = "int int int file real real",
                                                    .params = scene_export_params::VrmlSizes,
                                                    .run = &RunVrmlScene,
                                                    .files = scene_export_params::VrmlFile};
inline constexpr CommandDefinition X3dSceneCommand{.code = X3dECode,
                                                   .grammar = "int int int int int file real real",
                                                   .params = scene_export_params::X3dSizes,
                                                   .run = &RunX3dScene,
                                                   .files = scene_export_params::X3dFile};
inline constexpr CommandDefinition MdlMolfileCommand{.code = MdlmolECode,
                                                     .grammar = "int int int file real",
                                                     .params = scene_export_params::MolFactor,
                                                     .run = &RunMdlMolfile,
                                                     .files = scene_export_params::MolFile};
inline constexpr CommandDefinition KinemageCommand{.code = MageCode,
                                                   .grammar = "int int int file int real sint byte",
                                                   .params = scene_export_params::KinemageParams,
                                                   .run = &RunKinemage,
                                                   .files = scene_export_params::KinemageFile};

} // namespace vanzo
