// The E lines of the Draw window's EPS/PS and SVG pictures
// (draw/picture_commands.h) and the N line of a network appended to a project file
// (draw/project_append_commands.h).
#include "draw/picture_commands.h"
#include "draw/project_append_commands.h"
#include "export/picture_export.h"
#include "macro/command_table.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/draw_code_helpers.h"

#include <vector>

namespace vanzo {

namespace {

constexpr MacroCommandRow EpsRow = DefinedPictureRow<EpsPictureCommand>();
constexpr MacroCommandRow SvgRow = DefinedPictureRow<SvgPictureCommand>();

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRowOn<AppendToProjectFileCommand, MacroRole::FirstNetwork>(),
};

} // namespace

// The SVG line is replayed once the program holds the SVG writer.
std::span<const MacroCommandRow> PictureExportCommandRows() {
    static const std::vector<MacroCommandRow> rows = [] {
        std::vector<MacroCommandRow> all{EpsRow};
        if (PictureWriterFor(PictureKind::SvgGeneral) != nullptr)
            all.push_back(SvgRow);
        return all;
    }();
    return rows;
}

std::span<const MacroCommandRow> ProjectAppendCommandRows() {
    return NetworkRows;
}

} // namespace vanzo
