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
#include "macro/draw_code_helpers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow Rows[] = {
    DefinedPictureRow<VrmlSceneCommand, false>(),
    DefinedPictureRow<X3dSceneCommand>(),
    DefinedPictureRow<MdlMolfileCommand, false>(),
    DefinedPictureRow<KinemageCommand, false>(),
};

} // namespace

std::span<const MacroCommandRow> SceneExportCommandRows() {
    return Rows;
}

} // namespace vanzo
