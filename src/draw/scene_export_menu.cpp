#include "draw/scene_export_menu.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "draw/draw_window.h"
#include "export/kinemage_writer.h"
#include "export/mdl_mol_writer.h"
#include "export/scene_common.h"
#include "export/vrml_scene.h"
#include "export/x3d_scene.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"

#include <optional>

namespace vanzo {

namespace {

std::optional<FileDialogResult> AskFile(TForm8& w, const char* extension, const char* filter) {
    Session& s = w.S();
    FileDialogRequest request;
    request.initialFolder = s.Export_Dir;
    request.filter = filter;
    request.defaultExtension = extension;
    std::optional<FileDialogResult> chosen = DialogsOf(s).SaveFile(request);
    if (chosen)
        s.Export_Dir = FolderOf(chosen->path);
    return chosen;
}

} // namespace

void ExportVrmlCommand(TForm8& w, bool x3d) {
    if (w.Network() == nullptr)
        return;
    const SceneExportOptions o = ReadSceneExportOptions(w.ExportOptionsWindow);
    const auto chosen =
        x3d ? AskFile(w, "x3d", "X3D (*.x3d)|*.x3d") : AskFile(w, "wrl", "VRML 1.0 (*.wrl)|*.wrl");
    if (!chosen)
        return;
    SceneArguments a;
    a.fileName = chosen->path;
    a.usePartition = w.PartitionShown;
    a.useVector = w.VectorShown;
    a.vertexSize = static_cast<float>(o.vertexSize * 0.15);
    a.lineWidth = static_cast<float>(o.lineWidth * 0.04);
    a.background = o.background;
    a.labelMode = w.MarkVerticesUsing;
    a.drawArcs = w.Arcs1.Checked;
    a.drawEdges = w.Edges2.Checked;
    if (x3d)
        ExportX3d(w.View(), o, a);
    else
        ExportVrml(w.View(), o, a);
}

void ExportMdlCommand(TForm8& w) {
    if (w.Network() == nullptr)
        return;
    const auto chosen = AskFile(w, "mol", "MDL MOL file (*.mol)|*.mol");
    if (!chosen)
        return;
    float factor = 1;
    if (!InputSingle(w.S(), "Export MDL", "Resize factor", factor))
        return;
    ExportMdlMolfile(w.View(), chosen->path, w.PartitionShown, factor, w.Arcs1.Checked,
                     w.Edges2.Checked);
}

void RunKinemageExport(TForm8& w, KinemageScope scope) {
    Session& s = w.S();
    if (w.Network() == nullptr)
        return;
    const auto chosen = AskFile(w, "kin",
                                "Kinemages with spheres (*.kin)|*.kin|Kinemages with labels "
                                "(*.kin)|*.kin|Kinemages with balls (*.kin)|*.kin");
    if (!chosen)
        return;
    KinemageArguments a;
    a.fileName = chosen->path;
    a.kind = static_cast<KinemageKind>(chosen->filterIndex);
    a.usePartition = w.PartitionShown;
    a.useVector = w.VectorShown;
    a.labelMode = w.MarkVerticesUsing;
    a.drawArcs = w.Arcs1.Checked;
    a.drawEdges = w.Edges2.Checked;
    a.scope = scope;
    const bool classes = scope != KinemageScope::Relations;
    if (classes && w.PartitionShown &&
        !InputIntegerAlt(s, "How many neighbour clusters to show",
                         "Positive = increasing, Negative = decreasing", a.neighbourClusters))
        return;
    if (!InputSingle(s, "Export Kinemages", "Resize factor", a.resizeFactor))
        return;
    if (classes && w.PartitionShown) {
        a.colorPartition = a.classPartition = s.CurrentPartition;
        clu1* second = w.ShownSecondPartition();
        if (second != nullptr && !w.SecondPartitionforFont1.Checked &&
            !w.UseThirdPartitionforFontSize1.Checked) {
            a.classPartition = second;
            DialogsOf(s).ShowMessage("Two partitions used:\n  The first will determine colors.\n"
                                     "  The second will determine clusters.");
        }
    }
    const SceneExportOptions o = ReadSceneExportOptions(w.ExportOptionsWindow);
    ExportKinemage(w.View(), o, a);
}

void ConnectSceneExportMenu(TForm8& w) {
    if (!FullVertexData)
        return;
    w.X.VRML1.OnClick = [&w] { ExportVrmlCommand(w, false); };
    w.X.X3D1.OnClick = [&w] { ExportVrmlCommand(w, true); };
    w.X.MDL1.OnClick = [&w] { ExportMdlCommand(w); };
    w.X.CurrentNetwork1.OnClick = [&w] { RunKinemageExport(w, KinemageScope::CurrentNetwork); };
    w.X.Currentandallfollowing1.OnClick = [&w] {
        ShowWarning(w.S(),
                    "Do not forget to set appropriate options in Options/PreviousNext/Apply to!");
        RunKinemageExport(w, KinemageScope::Series);
    };
    w.X.Relations3.OnClick = [&w] { RunKinemageExport(w, KinemageScope::Relations); };
}

} // namespace vanzo
