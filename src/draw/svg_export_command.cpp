#include "draw/svg_export_command.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "draw/draw_window.h"
#include "export/export_options_window.h"
#include "export/picture_export.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"

namespace vanzo {

std::string SvgPictureName(const std::string& chosen) {
    std::string name = chosen;
    const std::size_t n = name.size();
    bool dot = false;
    for (std::size_t k = 2; k <= 4; ++k)
        dot = dot || (n >= k && name[n - k] == '.');
    if (!dot)
        name += ".svg";
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".htm") == 0)
        name.replace(name.size() - 4, 4, ".svg");
    return name;
}

std::string SvgSeriesName(const std::string& name, int k) {
    const std::string base = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
    const std::string digits = IntToString(k);
    return base + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits + ".svg";
}

std::uint8_t SvgLineValueStyle(bool colors, bool grey, bool widths) {
    if (widths)
        return colors ? 6 : grey ? 5 : 4;
    return grey ? 3 : colors ? 2 : 1;
}

std::string EqualLineValuesText(const net1& net) {
    if (net.l == nullptr)
        return "There are no lines in network.";
    const double last = net.l->val;
    bool differ = false;
    ForEachLine(net, [&](const lines& l) { differ = differ || l.val != last; });
    if (differ)
        return {};
    return "All values of lines are equal to " + FormatReal(last, 0, 4, 14, 0.0001, false) + ".";
}

const clu1* SvgClassPartition(const TForm8& draw, PictureKind kind) {
    const Session& s = draw.S();
    const clu1* second = draw.ShownSecondPartition();
    const bool classes = kind == PictureKind::SvgClasses || kind == PictureKind::SvgNestedClasses ||
                         kind == PictureKind::SvgClassesSemiLines;
    if (!classes || second == nullptr || draw.SecondPartitionforFont1.Checked ||
        draw.UseThirdPartitionforFontSize1.Checked)
        return s.CurrentPartition;
    return second;
}

void RunSvgExport(TForm8& draw, PictureKind kind, std::uint8_t lineValueStyle) {
    Session& s = draw.S();
    ExportMenus& x = draw.X;
    const bool htmlOnly = HtmlOnlySvg(kind);
    FileDialogRequest r;
    r.filter = htmlOnly ? "HTML with SVG (*.htm)|*.htm"
                        : "HTML with SVG (*.htm)|*.htm|SVG with Controls (*.svg)|*.svg";
    SvgPage& form = draw.Remembered.SvgForm;
    r.filterIndex = static_cast<int>(form);
    r.initialFolder = s.Export_Dir;
    r.oldStyle = s.OldStyleDialogs;
    const auto chosen = DialogsOf(s).SaveFile(r);
    if (!chosen || chosen->path.empty())
        return;
    const SvgPage oldForm = form;
    form = static_cast<SvgPage>(chosen->filterIndex);
    const std::string name = SvgPictureName(chosen->path);
    PictureExportArgs a;
    a.kind = kind;
    a.lineValueStyle = lineValueStyle;
    a.usePartition = draw.PartitionShown;
    a.useVector = draw.VectorShown;
    a.markClusterOnly = draw.SelectedGroup1.Checked;
    a.vertexLabelMode = draw.MarkVerticesUsing;
    a.epsKind = static_cast<int>(form);
    a.pageWidth = static_cast<std::uint16_t>(draw.Width);
    a.pageHeight = static_cast<std::uint16_t>(draw.Height);
    a.drawArcs = draw.Arcs1.Checked;
    a.drawEdges = draw.Edges2.Checked;
    a.lineLabelMode = draw.No3.Checked ? 0 : draw.withLabels1.Checked ? 1 : 2;
    a.sizeFactor = draw.SizeofVertices / 8;
    if (draw.PartitionShown) {
        a.colorPartition = s.CurrentPartition;
        a.classPartition = SvgClassPartition(draw, kind);
        if (a.classPartition != a.colorPartition)
            DialogsOf(s).ShowMessage("Two partitions used:\n  The first will determine "
                                     "colors.\n  The second will determine clusters.");
    }
    const TForm10 defaults(s);
    const TForm10& options = draw.ExportOptions != nullptr ? *draw.ExportOptions : defaults;
    auto one = [&](const std::string& file) {
        a.fileName = file;
        draw.BuildClusterMarks();
        const bool ok = ExportLayoutPicture(draw.View(), options, a);
        draw.FreeClusterMarks();
        return ok;
    };
    if (!x.All1.Checked) {
        one(name);
    } else {
        const bool same = a.classPartition == a.colorPartition;
        for (int k = 1; k <= 9998; ++k) {
            if (!one(SvgSeriesName(name, k)) ||
                !CheckNextDrawObjects(draw.View(), a.classPartition))
                break;
            draw.StepToNextDrawObjects();
            // The colours follow the current partition; a separate class
            // partition stays as it was.
            a.colorPartition = draw.PartitionShown ? s.CurrentPartition : nullptr;
            if (same)
                a.classPartition = a.colorPartition;
        }
    }
    s.Export_Dir = FolderOf(chosen->path);
    if (htmlOnly)
        form = oldForm;
}

} // namespace vanzo
