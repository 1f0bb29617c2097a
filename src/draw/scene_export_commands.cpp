/*
 * Turns a command's file and values into arguments for the 3D writers and takes the rest, such as
 * what is shown and which lines are drawn, from the Draw window at the time of the run. The values
 * come by position, in the order of the parameter arrays in scene_export_params, so a reordering
 * there must be followed here.
 */
#include "draw/scene_export_commands.h"

#include "core/frame/session.h"
#include "draw/draw_window.h"
#include "export/kinemage_writer.h"
#include "export/mdl_mol_writer.h"
#include "export/scene_common.h"
#include "export/vrml_scene.h"
#include "export/x3d_scene.h"

namespace vanzo {

namespace {

// The scene of what the window shows: its partition, vectors, labels and
// lines, with the export options' background.
template <bool X3d> bool RunScene(CommandRun& r, std::span<const double> values) {
    TForm8& w = *dynamic_cast<TForm8*>(r.layoutWindow);
    const SceneExportOptions o = SceneOptionsOf(w.ExportDefaultsUsed());
    SceneArguments a;
    a.fileName = r.files[0];
    a.usePartition = w.PartitionShown;
    a.useVector = w.VectorShown;
    // Both sizes are scaled before the writer sees them: a vertex size of 2 becomes 0.3 and a line
    // width of 2 becomes 0.08.
    a.vertexSize = static_cast<float>(values[0] * 0.15);
    a.lineWidth = static_cast<float>(values[1] * 0.04);
    a.background = o.background;
    a.labelMode = static_cast<int>(w.Options.MarkVerticesUsing);
    a.drawArcs = w.Options.DrawArcs;
    a.drawEdges = w.Options.DrawEdges;
    if (X3d)
        ExportX3d(w.View(), o, a);
    else
        ExportVrml(w.View(), o, a);
    return true;
}

} // namespace

bool RunVrmlScene(CommandRun& r, std::span<const double> values) {
    return RunScene<false>(r, values);
}

bool RunX3dScene(CommandRun& r, std::span<const double> values) {
    return RunScene<true>(r, values);
}

bool RunMdlMolfile(CommandRun& r, std::span<const double> values) {
    TForm8& w = *dynamic_cast<TForm8*>(r.layoutWindow);
    ExportMdlMolfile(w.View(), r.files[0], w.PartitionShown, static_cast<float>(values[0]),
                     w.Options.DrawArcs, w.Options.DrawEdges);
    return true;
}

bool RunKinemage(CommandRun& r, std::span<const double> values) {
    using scene_export_params::KinemagePartitions;
    TForm8& w = *dynamic_cast<TForm8*>(r.layoutWindow);
    KinemageArguments a;
    a.fileName = r.files[0];
    // The first value is the one the file's filterParam points to, so the second filter line of
    // the save dialog arrives as kind 2.
    a.kind = static_cast<KinemageKind>(static_cast<int>(values[0]));
    a.usePartition = w.PartitionShown;
    a.useVector = w.VectorShown;
    a.resizeFactor = static_cast<float>(values[1]);
    a.labelMode = static_cast<int>(w.Options.MarkVerticesUsing);
    a.neighbourClusters = static_cast<int>(values[2]);
    // None leaves both partitions as KinemageArguments starts them. Otherwise both are set to the
    // current partition first, and SecondForClasses then replaces the class partition alone, so
    // the colours still follow the current one. The second test must stay after the first, which
    // would overwrite its result.
    const auto partitions = static_cast<KinemagePartitions>(static_cast<int>(values[4]));
    if (partitions != KinemagePartitions::None)
        a.classPartition = a.colorPartition = r.s.CurrentPartition;
    if (partitions == KinemagePartitions::SecondForClasses)
        a.classPartition = w.ShownSecondPartition();
    a.drawArcs = w.Options.DrawArcs;
    a.drawEdges = w.Options.DrawEdges;
    a.scope = static_cast<KinemageScope>(static_cast<int>(values[3]));
    ExportKinemage(w.View(), SceneOptionsOf(w.ExportDefaultsUsed()), a);
    return true;
}

} // namespace vanzo
