// The E lines of the Draw window's 3D exports: VRML and X3D scenes, MDL MOL
// files and Kinemages. The large editions keep no vertex records: there
// these lines read nothing more and do nothing.
#include "core/base/edition.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "draw/draw_window.h"
#include "export/kinemage_writer.h"
#include "export/mdl_mol_writer.h"
#include "export/scene_common.h"
#include "export/vrml_scene.h"
#include "export/x3d_scene.h"
#include "macro/command_table.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

// The objects of the line: partition, vector and second vector, and with
// partitions also the second and third partition (0 for none); an object
// that does not map counts as none. Returns the index of the file name.
std::size_t SceneObjects(MacroCall& c, TForm8& w, bool partitions) {
    Session& s = c.s;
    const std::int64_t part = c.arg(0).whole;
    w.PartitionShown = part >= 1 && c.Resolve(MacroRole::FirstPartition, part) != 0;
    clu1* first = s.CurrentPartition;
    const std::int64_t vector = c.arg(1).whole;
    w.VectorShown = vector >= 1 && c.Resolve(MacroRole::FirstVector, vector) != 0;
    vec* firstVector = s.CurrentVector;
    const std::int64_t second = w.VectorShown ? c.arg(2).whole : 0;
    w.SecondVector = nullptr;
    if (second >= 1 && c.Resolve(MacroRole::FirstVector, second) != 0)
        w.SecondVector = s.CurrentVector;
    s.CurrentVector = firstVector;
    s.SecondVector = w.SecondVector;
    w.VectorChoice = 2;
    if (!partitions)
        return 3;
    for (int k = 0; k < 2; ++k) {
        const std::int64_t number = c.arg(static_cast<std::size_t>(3 + k)).whole;
        clu1* found = nullptr;
        if (number >= 1 && c.Resolve(MacroRole::FirstPartition, number) != 0)
            found = s.CurrentPartition;
        (k == 0 ? s.SecondPartition : s.ThirdPartition) = found;
        s.CurrentPartition = first;
    }
    return 5;
}

template <bool X3d> bool Scene(MacroCall& c) {
    TForm8* w = c.ctx.services.DrawWindow;
    if (!FullVertexData || w == nullptr)
        return true;
    const std::size_t file = SceneObjects(c, *w, X3d);
    const SceneExportOptions o = ReadSceneExportOptions(w->ExportOptionsWindow);
    SceneArguments a;
    a.fileName = c.arg(file).text;
    a.usePartition = w->PartitionShown;
    a.useVector = w->VectorShown;
    a.vertexSize = static_cast<float>(c.arg(file + 1).real * 0.15);
    a.lineWidth = static_cast<float>(c.arg(file + 2).real * 0.04);
    a.background = o.background;
    a.labelMode = w->MarkVerticesUsing;
    a.drawArcs = w->Arcs1.Checked;
    a.drawEdges = w->Edges2.Checked;
    if (X3d)
        ExportX3d(w->View(), o, a);
    else
        ExportVrml(w->View(), o, a);
    return true;
}

bool Mol(MacroCall& c) {
    TForm8* w = c.ctx.services.DrawWindow;
    if (!FullVertexData || w == nullptr)
        return true;
    SceneObjects(c, *w, false);
    ExportMdlMolfile(w->View(), c.arg(3).text, w->PartitionShown, static_cast<float>(c.arg(4).real),
                     w->Arcs1.Checked, w->Edges2.Checked);
    return true;
}

bool Mage(MacroCall& c) {
    TForm8* w = c.ctx.services.DrawWindow;
    if (!FullVertexData || w == nullptr)
        return true;
    SceneObjects(c, *w, false);
    KinemageArguments a;
    a.fileName = c.arg(3).text;
    a.kind = static_cast<KinemageKind>(static_cast<int>(c.arg(4).whole));
    a.usePartition = w->PartitionShown;
    a.useVector = w->VectorShown;
    a.resizeFactor = static_cast<float>(c.arg(5).real);
    a.labelMode = w->MarkVerticesUsing;
    a.neighbourClusters = static_cast<int>(c.arg(6).whole);
    a.classPartition = a.colorPartition = c.s.CurrentPartition;
    a.drawArcs = w->Arcs1.Checked;
    a.drawEdges = w->Edges2.Checked;
    a.scope = static_cast<KinemageScope>(static_cast<int>(c.arg(7).whole));
    ExportKinemage(w->View(), ReadSceneExportOptions(w->ExportOptionsWindow), a);
    return true;
}

// The neighbour clusters keep their sign (sint): a negative number counts
// the class groups downwards.
constexpr MacroCommandRow Rows[] = {
    {VrmlECode.word, CodeMatch::Whole, 0, "int int int file real real", std::nullopt,
     &Scene<false>},
    {X3dECode.word, CodeMatch::Whole, 0, "int int int int int file real real", std::nullopt,
     &Scene<true>},
    {MdlmolECode.word, CodeMatch::Whole, 0, "int int int file real", std::nullopt, &Mol},
    {MageCode.word, CodeMatch::Whole, 0, "int int int file int real sint byte", std::nullopt,
     &Mage},
};

} // namespace

std::span<const MacroCommandRow> SceneExportCommandRows() {
    return Rows;
}

} // namespace vanzo
