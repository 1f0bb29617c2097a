#include "draw/picture_commands.h"
#include "draw/draw_view_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "draw/draw_window.h"
#include "draw/svg_export_command.h"
#include "export/export_defaults.h"
#include "platform/dialogs.h"
#include "platform/textfile.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vanzo {

namespace {

// True when none of the three characters before the last one is a full
// stop (the name has no extension of one to three characters).
bool NeedsExtension(const std::string& name) {
    const std::size_t n = name.size();
    for (std::size_t k = 2; k <= 4; ++k)
        if (n >= k && name[n - k] == '.')
            return false;
    return true;
}

// The name the painter saves to; nullopt (having said why) when a name
// chosen in the menu's dialog cannot be created.
std::optional<std::string> PictureFile(const CommandRun& r, std::string_view extension) {
    std::string name = r.files[0];
    if (!r.lineAsRead.empty())
        return name;
    if (NeedsExtension(name))
        name += "." + std::string(extension);
    // The create test leaves an existing file as it is.
    TextFileWriter probe;
    bool ok = false;
    for (int attempt = 0; attempt < 1000 && !ok; ++attempt)
        ok = probe.Open(name);
    probe.Abandon();
    if (!ok) {
        ShowWriteFailure(r.s, name);
        return std::nullopt;
    }
    return name;
}

bool SavePicture(CommandRun& r, std::string_view extension) {
    if (r.s.DrawWindowOff)
        return true;
    const std::optional<std::string> name = PictureFile(r, extension);
    if (!name)
        return false;
    TForm8& w = *dynamic_cast<TForm8*>(r.layoutWindow);
    w.PendingPictureFile = *name;
    ShowAndPaint(w, false);
    w.PendingPictureFile.clear();
    return true;
}

} // namespace

bool RunBitmapPicture(CommandRun& r, std::span<const double>) {
    return SavePicture(r, picture_params::BitmapFile[0].defaultExtension);
}

bool RunJpegPicture(CommandRun& r, std::span<const double> values) {
    TForm8& w = *dynamic_cast<TForm8*>(r.layoutWindow);
    if (values[0] >= 1)
        w.Remembered.JpegQuality = static_cast<int>(std::min(values[0], 100.0));
    if (values[1] >= 1)
        w.Options.JpegGreyScale = true;
    return SavePicture(r, picture_params::JpegFile[0].defaultExtension);
}

PictureExportArgs ViewPictureArgs(const TForm8& w) {
    PictureExportArgs a;
    a.usePartition = w.PartitionShown;
    a.useVector = w.VectorShown;
    a.markClusterOnly = w.Options.MarkClusterOnly;
    a.vertexLabelMode = static_cast<std::uint8_t>(w.Options.MarkVerticesUsing);
    a.pageWidth = static_cast<std::uint16_t>(w.Width);
    a.pageHeight = static_cast<std::uint16_t>(w.Height);
    a.drawArcs = w.Options.DrawArcs;
    a.drawEdges = w.Options.DrawEdges;
    a.lineLabelMode = static_cast<std::uint8_t>(w.Options.MarkLines);
    a.sizeFactor = w.SizeofVertices / 8;
    return a;
}

bool RunEpsPicture(CommandRun& r, std::span<const double> values) {
    Session& s = r.s;
    TForm8& w = *dynamic_cast<TForm8*>(r.layoutWindow);
    if (values[0] > 0)
        s.EpsFilter = static_cast<std::uint8_t>(values[0]);
    PictureExportArgs a = ViewPictureArgs(w);
    a.kind = PictureKind::Eps;
    a.fileName = r.files[0];
    a.epsKind = s.EpsFilter;
    // The partition that colours the vertices is the current one, drawn
    // while the window shows it.
    a.classPartition = a.colorPartition = w.PartitionShown ? s.CurrentPartition : nullptr;
    const int failed = s.FailedSaves;
    ExportLayoutPicture(w.View(), w.ExportDefaultsUsed(), a);
    return s.FailedSaves == failed;
}

bool RunSvgPicture(CommandRun& r, std::span<const double> values) {
    Session& s = r.s;
    TForm8& w = *dynamic_cast<TForm8*>(r.layoutWindow);
    const std::optional<PictureKind> kind = SvgKindOfNumber(static_cast<std::int64_t>(values[0]));
    if (!kind || values[1] < 0 || values[1] > 6) {
        ShowWarning(s, "Wrong SVG kind or line value style: " + std::string(r.lineAsRead));
        return false;
    }
    if (const net1* net = w.Network(); net != nullptr)
        if (const std::string refused = SvgLinesRefusal(*net, *kind); !refused.empty()) {
            DialogsOf(s).ShowMessage(refused);
            return false;
        }
    // The page form of the filter line chosen is kept, but for the kinds
    // that offer only the HTML page.
    if (values[2] > 0 && !HtmlOnlySvg(*kind))
        w.Remembered.SvgForm = static_cast<SvgPage>(values[2]);
    PictureExportArgs a = ViewPictureArgs(w);
    a.kind = *kind;
    a.lineValueStyle = static_cast<std::uint8_t>(values[1]);
    a.epsKind =
        values[2] > 0 ? static_cast<int>(values[2]) : static_cast<int>(w.Remembered.SvgForm);
    if (w.PartitionShown) {
        a.colorPartition = s.CurrentPartition;
        if (r.fromMenu) {
            a.classPartition = SvgClassPartition(w, *kind);
            if (a.classPartition != a.colorPartition)
                DialogsOf(s).ShowMessage("Two partitions used:\n  The first will determine "
                                         "colors.\n  The second will determine clusters.");
        } else {
            // A line takes its classes from the second partition and its
            // colours from the third, each when it has the network's size.
            const clu1* second = w.ShownSecondPartition();
            const clu1* third = w.ShownThirdPartition();
            a.classPartition = second != nullptr ? second : s.CurrentPartition;
            a.colorPartition = third != nullptr ? third : s.CurrentPartition;
        }
    }
    if (r.fromMenu)
        return WriteSvgPictures(w, a, SvgPictureName(r.files[0]));
    a.fileName = r.files[0];
    const int failed = s.FailedSaves;
    ExportLayoutPicture(w.View(), w.ExportDefaultsUsed(), a);
    return s.FailedSaves == failed;
}

} // namespace vanzo
