// The E line of the Draw window's EPS/PS picture and the N line of a
// network appended to a project file.
#include "core/frame/edition.h"
#include "core/model/session.h"
#include "draw/project_append.h"
#include "draw/tform8.h"
#include "export/picture_export.h"
#include "export/tform10.h"
#include "macro/command_table.h"
#include "macro/dispatchers.h"
#include "macro/draw_code_helpers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

// The picture with the window's current options. The EPS kind is the last
// line of the window's save dialog; the partition that colours the vertices
// is the line's first partition, as on the menu path.
bool Eps(MacroCall& c) {
    if (!FullVertexData)
        return true;
    TForm8* w = c.ctx.services.DrawWindow;
    if (w == nullptr)
        return true;
    PictureObjects(c, *w);
    w->VectorChoice = 2;
    Session& s = c.s;
    PictureExportArgs a;
    a.usePartition = w->PartitionShown;
    a.useVector = w->VectorShown;
    a.markClusterOnly = w->SelectedGroup1.Checked;
    a.vertexLabelMode = w->MarkVerticesUsing;
    a.fileName = c.arg(5).text;
    a.epsKind = s.EpsFilter;
    a.pageWidth = static_cast<std::uint16_t>(w->Width);
    a.pageHeight = static_cast<std::uint16_t>(w->Height);
    a.drawArcs = w->Arcs1.Checked;
    a.drawEdges = w->Edges2.Checked;
    a.lineLabelMode = w->No3.Checked ? 0 : w->withLabels1.Checked ? 1 : 2;
    a.sizeFactor = w->SizeofVertices / 8;
    a.classPartition = a.colorPartition = w->PartitionShown ? s.CurrentPartition : nullptr;
    const int failed = s.FailedSaves;
    if (w->ExportOptions != nullptr) {
        ExportLayoutPicture(*w, *w->ExportOptions, a);
    } else {
        const TForm10 defaults(s);
        ExportLayoutPicture(*w, defaults, a);
    }
    return s.FailedSaves == failed;
}

constexpr MacroCommandRow DrawRows[] = {
    {"EPS", CodeMatch::Whole, 0, "int int int int int file", std::nullopt, &Eps},
};

bool WnAppend(MacroCall& c) {
    return AppendNetworkToProjectFile(c.s, *c.s.CurrentNetwork, c.arg(0).text, false);
}

constexpr MacroCommandRow NetworkRows[] = {
    {"WNAPPEND", CodeMatch::Whole, 0, "file byte", MacroRole::FirstNetwork, &WnAppend},
};

} // namespace

std::span<const MacroCommandRow> PictureExportCommandRows() {
    return DrawRows;
}

std::span<const MacroCommandRow> ProjectAppendCommandRows() {
    return NetworkRows;
}

} // namespace vanzo
