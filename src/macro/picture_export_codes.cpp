// The E lines of the Draw window's EPS/PS (draw/picture_commands.h) and SVG
// pictures and the N line of a network appended to a project file
// (draw/project_append_commands.h).
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "draw/draw_window.h"
#include "draw/picture_commands.h"
#include "draw/project_append_commands.h"
#include "draw/svg_export_command.h"
#include "export/export_options_window.h"
#include "export/picture_export.h"
#include "macro/command_table.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/draw_code_helpers.h"
#include "macro/macro_context.h"
#include "platform/dialogs.h"

#include <vector>

namespace vanzo {

namespace {

// The arguments of a picture line with the window's current options.
PictureExportArgs LineArgs(MacroCall& c, TForm8& w) {
    PictureObjects(c, w);
    PictureExportArgs a = ViewPictureArgs(w);
    a.fileName = c.arg(5).text;
    return a;
}

// False when the picture could not be written (the macro ends).
bool Export(MacroCall& c, TForm8& w, const PictureExportArgs& a) {
    Session& s = c.s;
    const int failed = s.FailedSaves;
    if (w.ExportOptions != nullptr) {
        ExportLayoutPicture(w.View(), *w.ExportOptions, a);
    } else {
        const TForm10 defaults(s);
        ExportLayoutPicture(w.View(), defaults, a);
    }
    return s.FailedSaves == failed;
}

// The SVG kind and line-value style of the line are checked as the menu
// offers them; the classes come from the second partition when it has the
// network's size.
bool Svg(MacroCall& c) {
    TForm8* w = c.ctx.services.DrawWindow;
    if (!FullVertexData || w == nullptr)
        return true;
    const std::optional<PictureKind> kind = SvgKindOfNumber(c.arg(6).whole);
    const std::int64_t style = c.arg(7).whole;
    if (!kind || style < 0 || style > 6) {
        ShowWarning(c.s, "Wrong SVG kind or line value style: " + c.line);
        return false;
    }
    PictureExportArgs a = LineArgs(c, *w);
    if (const net1* net = w->Network(); net != nullptr && static_cast<int>(*kind) >= 6) {
        const std::string refused = EqualLineValuesText(*net);
        if (!refused.empty() && (*kind != PictureKind::SvgMultipleRelations || net->l == nullptr)) {
            DialogsOf(c.s).ShowMessage(refused);
            return false;
        }
    }
    a.kind = *kind;
    a.lineValueStyle = static_cast<std::uint8_t>(style);
    a.epsKind = static_cast<int>(w->Remembered.SvgForm);
    if (w->PartitionShown) {
        a.colorPartition = c.s.CurrentPartition;
        const clu1* second = w->ShownSecondPartition();
        a.classPartition = second != nullptr ? second : c.s.CurrentPartition;
    }
    return Export(c, *w, a);
}

constexpr MacroCommandRow EpsRow = DefinedPictureRow<EpsPictureCommand>();
constexpr MacroCommandRow SvgRow{SvgPictureCode.word,
                                 CodeMatch::Whole,
                                 0,
                                 "int int int int int file int int",
                                 std::nullopt,
                                 &Svg};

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
