// The click handlers of the Draw window's Export menu and of Draw Lines >
// Relations, with the settings keys of the Export menu's options.
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/selection.h"
#include "core/text/token_readers.h"
#include "draw/draw_window.h"
#include "draw/project_append.h"
#include "draw/svg_export_command.h"
#include "draw/vosviewer_send.h"
#include "export/export_options_window.h"
#include "export/inkscape_pdf.h"
#include "export/picture_export.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"
#include "platform/textfile.h"

#include <map>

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

constexpr const char* EpsFilter =
    "EPS - WYSIWYG (*.eps)|*.eps|EPS - Clip (*.eps)|*.eps|EPS - NoClip (*.eps)|*.eps|PS - "
    "WYSIWYG (*.ps)|*.ps|PS - Clip (*.ps)|*.ps|PS - NoClip (*.ps)|*.ps";

} // namespace

void TForm8::DeclareExportHandlers() {
    Session& s = s_;
    ExportMenus& x = X;
    auto redraw = [this] { RedrawNetwork(MarkVerticesUsing, true); };
    auto saveRequest = [&s](const std::string& filter, const std::string& extension) {
        FileDialogRequest r;
        r.filter = filter;
        r.defaultExtension = extension;
        r.initialFolder = s.Export_Dir;
        r.oldStyle = s.OldStyleDialogs;
        return r;
    };

    // ---- EPS/PS
    x.EPSPS1.OnClick = [this, &s, saveRequest] {
        FileDialogRequest r = saveRequest(EpsFilter, "");
        r.filterIndex = s.EpsFilter;
        const auto chosen = DialogsOf(s).SaveFile(r);
        if (!chosen || chosen->path.empty())
            return;
        s.EpsFilter = static_cast<std::uint8_t>(chosen->filterIndex);
        PictureExportArgs a;
        a.svgType = 0;
        a.usePartition = PartitionShown;
        a.useVector = VectorShown;
        a.markClusterOnly = SelectedGroup1.Checked;
        a.vertexLabelMode = MarkVerticesUsing;
        a.fileName = chosen->path;
        a.epsKind = chosen->filterIndex;
        a.pageWidth = static_cast<std::uint16_t>(Width);
        a.pageHeight = static_cast<std::uint16_t>(Height);
        a.drawArcs = Arcs1.Checked;
        a.drawEdges = Edges2.Checked;
        a.lineLabelMode = No3.Checked ? 0 : withLabels1.Checked ? 1 : 2;
        a.sizeFactor = SizeofVertices / 8;
        a.classPartition = a.colorPartition = s.CurrentPartition;
        if (ExportOptions != nullptr) {
            ExportLayoutPicture(View(), *ExportOptions, a);
        } else {
            const TForm10 defaults(s);
            ExportLayoutPicture(View(), defaults, a);
        }
        s.Export_Dir = FolderOf(chosen->path);
    };

    // ---- SVG pictures
    auto svg = [this](MenuItem& m, std::uint8_t kind, std::uint8_t style) {
        m.OnClick = [this, kind, style] { RunSvgExport(*this, kind, style); };
    };
    svg(x.General1, 1, 0);
    svg(x.LabelsArcsEdges1, 2, 0);
    svg(x.Classes1, 3, 0);
    svg(x.NestedClasses1, 4, 0);
    svg(x.Classes11, 5, 0);
    // The line-value kinds need lines whose values differ.
    auto lineValues = [this, &s, &x](MenuItem& m, std::uint8_t kind) {
        m.OnClick = [this, &s, &x, kind] {
            const net1* net = Network();
            if (net == nullptr)
                return;
            if (const std::string refused = EqualLineValuesText(*net); !refused.empty()) {
                DialogsOf(s).ShowMessage(refused);
                return;
            }
            RunSvgExport(*this, kind,
                         SvgLineValueStyle(x.UseColors1.Checked, x.UseGrayScale1.Checked,
                                           x.DifferentWidths1.Checked));
        };
    };
    lineValues(x.NestedClasses2, 6);
    lineValues(x.Classes2, 7);
    x.MultipleNetworks1.OnClick = [this, &s] {
        const net1* net = Network();
        if (net == nullptr)
            return;
        if (net->l == nullptr) {
            DialogsOf(s).ShowMessage("There are no lines in network.");
            return;
        }
        RunSvgExport(*this, 8, 1);
    };
    x.All1.OnClick = [&s, &x] {
        x.All1.Checked = !x.All1.Checked;
        if (x.All1.Checked)
            DialogsOf(s).ShowMessage(
                "Do not forget to set appropriate options in Options/PreviousNext/Apply to!");
    };

    // ---- SVG options
    x.UseColors1.OnClick = [&x] {
        x.UseColors1.Checked = !x.UseColors1.Checked;
        if (x.UseColors1.Checked)
            x.UseGrayScale1.Checked = false;
    };
    x.UseGrayScale1.OnClick = [&x] {
        x.UseGrayScale1.Checked = !x.UseGrayScale1.Checked;
        if (x.UseGrayScale1.Checked)
            x.UseColors1.Checked = false;
    };
    x.DifferentWidths1.OnClick = [&x] { x.DifferentWidths1.Checked = !x.DifferentWidths1.Checked; };
    x.CreatealsoPDF1.OnClick = [this, &s, &x] {
        x.CreatealsoPDF1.Checked = !x.CreatealsoPDF1.Checked;
        if (x.CreatealsoPDF1.Checked &&
            !CheckInkscapeLocated(s, InkscapePath ? InkscapePath() : std::string()))
            x.CreatealsoPDF1.Checked = false;
    };

    // ---- JPEG, bitmap and the clipboard: the next redraw saves the picture.
    auto savePicture = [this, &s, saveRequest](const std::string& filter, const std::string& ext) {
        const auto chosen = DialogsOf(s).SaveFile(saveRequest(filter, ext));
        if (!chosen || chosen->path.empty())
            return;
        std::string name = chosen->path;
        if (NeedsExtension(name))
            name += "." + ext;
        // The create test leaves an existing file as it is.
        TextFileWriter probe;
        bool ok = false;
        for (int attempt = 0; attempt < 1000 && !ok; ++attempt)
            ok = probe.Open(name);
        probe.Abandon();
        if (!ok) {
            ShowWriteFailure(s, name);
        } else {
            PendingPictureFile = name;
            RedrawNetwork(MarkVerticesUsing, false);
            PendingPictureFile.clear();
        }
        s.Export_Dir = FolderOf(chosen->path);
    };
    x.Run2.OnClick = [savePicture] { savePicture("JPG/JPEG files (*.jpg)|*.jpg", "jpg"); };
    x.Bitmap1.OnClick = [savePicture] { savePicture("Windows bitmap (*.bmp)|*.bmp", "bmp"); };
    x.CopytoClipboard1.OnClick = [this] {
        PendingPictureFile = "Copy to Clipboard";
        RedrawNetwork(MarkVerticesUsing, false);
        PendingPictureFile.clear();
    };
    x.CompressionQuality1.OnClick = [this, &s, &x] {
        int q = x.CompressionQuality1.Tag;
        if (InputIntegerInRange(s, "Compression quality", " Input integer in range [0..100]", q, 0,
                                100))
            x.CompressionQuality1.Tag = CompressionQuality = q;
    };
    x.GreyScale2.OnClick = [this, &x] {
        GreyScaleJpeg = !GreyScaleJpeg;
        x.GreyScale2.Checked = GreyScaleJpeg;
    };

    // ---- VOSviewer
    x.SendtoVosviewer1.OnClick = [this, &x] {
        SendToVosviewer(*this, VosviewerPath ? VosviewerPath() : x.LocateVosviewer1.Hint);
    };
    x.LocateVosviewer1.OnClick = [&s, &x] {
        FileDialogRequest r;
        r.filter = "VOSviewer|VOSviewer*;vosviewer*|All files|*";
        if (!x.LocateVosviewer1.Hint.empty()) {
            r.fileName = FileNameOf(x.LocateVosviewer1.Hint);
            r.initialFolder = FolderOf(x.LocateVosviewer1.Hint);
        }
        r.oldStyle = s.OldStyleDialogs;
        if (const auto chosen = DialogsOf(s).OpenFile(r); chosen && !chosen->path.empty())
            x.LocateVosviewer1.Hint = chosen->path;
    };

    // ---- Export options
    x.Options3.OnClick = [this] {
        if (ExportOptions == nullptr)
            return;
        ExportOptions->ShowSized();
        ExportOptions->Show();
    };

    // ---- Project file
    x.Selectfile1.OnClick = [&s, &x, saveRequest] {
        FileDialogRequest r = saveRequest("Vanzo Project Files (*.vnz)|*.vnz", "vnz");
        r.fileName = x.AppendtoVanzoProjectFile1.Hint;
        const auto chosen = DialogsOf(s).SaveFile(r);
        if (!chosen || chosen->path.empty())
            return;
        x.AppendtoVanzoProjectFile1.Hint = CompleteProjectFileName(chosen->path);
        s.Export_Dir = FolderOf(chosen->path);
    };
    x.Append1.OnClick = [&s, &x] {
        if (s.CurrentNetwork != nullptr)
            AppendNetworkToProjectFile(s, *s.CurrentNetwork, x.AppendtoVanzoProjectFile1.Hint,
                                       true);
    };

    // ---- Draw Lines > Relations
    Relations2.OnClick = [this, &s, redraw] {
        std::string text = Relations2.Hint;
        if (!AskSelection(s, "Select Relation Number(s)",
                          "Empty string or list of relations,\ne.g. 1-3,6,10-15", text))
            return;
        Relations2.Hint = text;
        RelationsToDraw.clear();
        if (!text.empty()) {
            Selection parsed;
            ParseSelection("[" + text + "]", parsed);
            for (const TRange& r : parsed)
                RelationsToDraw.emplace_back(r.from, r.to);
        }
        redraw();
    };
}

void TForm8::ResetExportMenuSettings() {
    for (MenuItem* m : {&X.CreatealsoPDF1, &X.UseColors1, &X.UseGrayScale1, &X.DifferentWidths1})
        m->Checked = false;
    X.SVG1.Tag = 2;
    X.GreyScale2.Checked = false;
}

bool TForm8::ReadExportMenuKey(const std::string& key, const std::string& line, std::size_t p) {
    const std::map<std::string, MenuItem*> flags{{"Form8.CreatealsoPDF1", &X.CreatealsoPDF1},
                                                 {"UseColors1", &X.UseColors1},
                                                 {"UseGrayScale1", &X.UseGrayScale1},
                                                 {"DifferentWidths1", &X.DifferentWidths1}};
    if (auto it = flags.find(key); it != flags.end()) {
        it->second->Checked = true;
        return true;
    }
    if (key == "Form8.SVGwithoutControls") {
        X.SVG1.Tag = 1;
        return true;
    }
    if (key == "Form8.LocateVosviewer1.Hint") {
        // Only a path is read here; nothing is started because of it.
        X.LocateVosviewer1.Hint = p <= line.size() ? line.substr(p) : std::string();
        return true;
    }
    return false;
}

bool TForm8::ExportMenuKeyLines(const std::string& key, std::vector<std::string>& lines) const {
    const std::map<std::string, const MenuItem*> flags{{"Form8.CreatealsoPDF1", &X.CreatealsoPDF1},
                                                       {"UseColors1", &X.UseColors1},
                                                       {"UseGrayScale1", &X.UseGrayScale1},
                                                       {"DifferentWidths1", &X.DifferentWidths1}};
    if (auto it = flags.find(key); it != flags.end()) {
        if (it->second->Checked)
            lines.push_back(key);
        return true;
    }
    if (key == "Form8.SVGwithoutControls") {
        if (X.SVG1.Tag == 1)
            lines.push_back(key);
        return true;
    }
    if (key == "Form8.LocateVosviewer1.Hint") {
        lines.push_back(key + " " + X.LocateVosviewer1.Hint);
        return true;
    }
    return false;
}

} // namespace vanzo
