// The E lines of the Draw window's 3D exports (draw/scene_export_commands.h):
// VRML and X3D scenes, MDL MOL files and Kinemages. The large editions keep
// no vertex records: there these lines read nothing more and do nothing.
#include "core/base/edition.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "draw/draw_window.h"
#include "draw/scene_export_commands.h"
#include "macro/command_table.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

// The objects of the line: partition, vector and second vector, and with
// partitions also the second and third partition (0 for none); an object
// that does not map counts as none.
void SceneObjects(MacroCall& c, TForm8& w, bool partitions) {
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
        return;
    for (int k = 0; k < 2; ++k) {
        const std::int64_t number = c.arg(static_cast<std::size_t>(3 + k)).whole;
        clu1* found = nullptr;
        if (number >= 1 && c.Resolve(MacroRole::FirstPartition, number) != 0)
            found = s.CurrentPartition;
        (k == 0 ? s.SecondPartition : s.ThirdPartition) = found;
        s.CurrentPartition = first;
    }
}

// A scene line binds its objects to the window, then runs through the
// definition, which draws what the window shows.
template <const CommandDefinition& D, bool Partitions> bool SceneLine(MacroCall& c) {
    TForm8* w = c.ctx.services.DrawWindow;
    if (!FullVertexData || w == nullptr)
        return true;
    SceneObjects(c, *w, Partitions);
    return RunDefinedLine(c, D);
}

template <const CommandDefinition& D, bool Partitions> constexpr MacroCommandRow SceneRow() {
    return {D.code.word, CodeMatch::Whole, 0, D.grammar, std::nullopt, &SceneLine<D, Partitions>};
}

constexpr MacroCommandRow Rows[] = {
    SceneRow<VrmlSceneCommand, false>(),
    SceneRow<X3dSceneCommand, true>(),
    SceneRow<MdlMolfileCommand, false>(),
    SceneRow<KinemageCommand, false>(),
};

} // namespace

std::span<const MacroCommandRow> SceneExportCommandRows() {
    return Rows;
}

} // namespace vanzo
