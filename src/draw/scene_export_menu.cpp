/*
 * Decides whether a 3D export item can go ahead and collects the values its command will run with.
 * The functions that ask fill the values by position, as the run functions read them, and those
 * with dialogs return false on a dialog that gives no answer, before any value is changed.
 */
#include "draw/scene_export_menu.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "draw/draw_window.h"
#include "export/kinemage_writer.h"
#include "export/scene_common.h"
#include "platform/dialogs.h"

namespace vanzo {

bool ShowsSceneNetwork(const TForm8& w) {
    return FullVertexData && w.Network() != nullptr;
}

bool AsksSceneSizes(TForm8& w, std::span<double> values) {
    const SceneExportOptions o = SceneOptionsOf(w.ExportDefaultsUsed());
    values[0] = o.vertexSize;
    values[1] = o.lineWidth;
    return true;
}

bool AsksMolFactor(TForm8& w, std::span<double> values) {
    float factor = 1;
    if (!InputSingle(w.S(), "Export MDL", "Resize factor", factor))
        return false;
    values[0] = factor;
    return true;
}

template <KinemageScope Scope> bool AsksKinemage(TForm8& w, std::span<double> values) {
    using scene_export_params::KinemagePartitions;
    Session& s = w.S();
    // Neighbour clusters are asked only when classes are drawn. For the relations, or without a
    // shown partition, the question is skipped, the number stays 1 and the partitions stay None.
    const bool classes = Scope != KinemageScope::Relations && w.PartitionShown;
    int neighbours = 1;
    if (classes && !InputIntegerAlt(s, "How many neighbour clusters to show",
                                    "Positive = increasing, Negative = decreasing", neighbours))
        return false;
    float factor = 1;
    if (!InputSingle(s, "Export Kinemages", "Resize factor", factor))
        return false;
    // The first value, the Kinemage's kind, is not touched here because the save dialog's filter
    // line supplies it.
    values[1] = factor;
    values[2] = neighbours;
    values[3] = static_cast<double>(Scope);
    KinemagePartitions partitions = KinemagePartitions::None;
    if (classes) {
        partitions = KinemagePartitions::Current;
        // Either font option keeps the current partition for both classes and colours, even when a
        // second partition is shown.
        if (w.ShownSecondPartition() != nullptr && !w.Options.FontColorBySecondPartition &&
            !w.Options.FontSizeByThirdPartition) {
            partitions = KinemagePartitions::SecondForClasses;
            DialogsOf(s).ShowMessage("Two partitions used:\n  The first will determine colors.\n"
                                     "  The second will determine clusters.");
        }
    }
    values[4] = static_cast<double>(partitions);
    return true;
}

// The header only declares the template, so each scope used by a menu item needs its instantiation
// here; an item with another scope would not link.
template bool AsksKinemage<KinemageScope::CurrentNetwork>(TForm8&, std::span<double>);
template bool AsksKinemage<KinemageScope::Series>(TForm8&, std::span<double>);
template bool AsksKinemage<KinemageScope::Relations>(TForm8&, std::span<double>);

bool WarnsOfSeriesOptions(TForm8& w) {
    // The edition is tested before the warning, the network after it, so the reminder also appears
    // when no network is shown.
    if (!FullVertexData)
        return false;
    ShowWarning(w.S(),
                "Do not forget to set appropriate options in Options/PreviousNext/Apply to!");
    return w.Network() != nullptr;
}

} // namespace vanzo
