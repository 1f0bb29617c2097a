// The click handlers of the Draw window's Export menu and of Draw Lines >
// Relations, with the settings keys of the Export menu's options.
#include "draw/export_menu_handlers.h"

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

#include <map>

namespace vanzo {

namespace {

void Redraw(TForm8& w) {
    w.RedrawNetwork(w.Options.MarkVerticesUsing, true);
}

FileDialogRequest SaveRequest(const Session& s, const std::string& filter,
                              const std::string& extension) {
    FileDialogRequest r;
    r.filter = filter;
    r.defaultExtension = extension;
    r.initialFolder = s.Export_Dir;
    r.oldStyle = s.OldStyleDialogs;
    return r;
}

// The flags of the menu kept in the settings file, each under its key.
const std::map<std::string, bool DrawOptions::*>& ExportMenuFlags() {
    // One table serves resetting, reading and writing the settings, so a flag added here is
    // handled by all three. The pointers to members let it be built once and applied to the
    // Options of whichever window asks.
    static const std::map<std::string, bool DrawOptions::*> flags{
        {"Form8.CreatealsoPDF1", &DrawOptions::SvgAlsoPdf},
        {"UseColors1", &DrawOptions::SvgLineValueColors},
        {"UseGrayScale1", &DrawOptions::SvgLineValueGrey},
        {"DifferentWidths1", &DrawOptions::SvgLineValueWidths},
        {"Form8.GreyScaleJPG", &DrawOptions::JpegGreyScale}};
    return flags;
}

} // namespace

// ---- SVG pictures

void ToggleSvgSeries(TForm8& w, MenuItem&) {
    bool& series = w.Options.SvgSeries;
    series = !series;
    // The reminder comes on switching the series on, not on switching it off.
    if (series)
        DialogsOf(w.S()).ShowMessage(
            "Do not forget to set appropriate options in Options/PreviousNext/Apply to!");
}

// ---- SVG options

void ToggleSvgColors(TForm8& w, MenuItem&) {
    DrawOptions& o = w.Options;
    o.SvgLineValueColors = !o.SvgLineValueColors;
    // Colours and greys exclude each other: switching one on clears the other, while switching it
    // off leaves both off. ToggleSvgGreyScale mirrors this, so the two must change together.
    if (o.SvgLineValueColors)
        o.SvgLineValueGrey = false;
}

void ToggleSvgGreyScale(TForm8& w, MenuItem&) {
    DrawOptions& o = w.Options;
    o.SvgLineValueGrey = !o.SvgLineValueGrey;
    if (o.SvgLineValueGrey)
        o.SvgLineValueColors = false;
}

void ToggleSvgAlsoPdf(TForm8& w, MenuItem&) {
    bool& pdf = w.Options.SvgAlsoPdf;
    pdf = !pdf;
    // The flag is already flipped here, so a failed check has to put it back to false. Switching
    // off skips the check.
    if (pdf && !CheckInkscapeLocated(w.S(), w.InkscapePath ? w.InkscapePath() : std::string()))
        pdf = false;
}

// ---- The clipboard and the JPEG options

void CopyPicture(TForm8& w, MenuItem&) {
    // The name stands in the window during this one redraw and is cleared straight after, so that
    // later redraws do not find it.
    w.PendingPictureFile = "Copy to Clipboard";
    w.RedrawNetwork(w.Options.MarkVerticesUsing, false);
    w.PendingPictureFile.clear();
}

void JpegQuality(TForm8& w, MenuItem&) {
    // The dialog edits a copy, and the remembered quality changes when the input is accepted.
    int q = w.Remembered.JpegQuality;
    if (InputIntegerInRange(w.S(), "Compression quality", " Input integer in range [0..100]", q, 0,
                            100))
        w.Remembered.JpegQuality = q;
}

// ---- VOSviewer

void SendToVosviewerItem(TForm8& w, MenuItem&) {
    // A path callback set on the window takes precedence over the program located by the user.
    SendToVosviewer(w, w.VosviewerPath ? w.VosviewerPath() : w.Remembered.VosviewerProgram);
}

void LocateVosviewer(TForm8& w, MenuItem&) {
    Session& s = w.S();
    std::string& located = w.Remembered.VosviewerProgram;
    FileDialogRequest r;
    r.filter = "VOSviewer|VOSviewer*;vosviewer*|All files|*";
    // With a program already located, the dialog opens on its folder and file name.
    if (!located.empty()) {
        r.fileName = FileNameOf(located);
        r.initialFolder = FolderOf(located);
    }
    r.oldStyle = s.OldStyleDialogs;
    // Cancelling or an empty path keeps the earlier location.
    if (const auto chosen = DialogsOf(s).OpenFile(r); chosen && !chosen->path.empty())
        located = chosen->path;
}

// ---- Export options

void ShowExportOptions(TForm8& w, MenuItem&) {
    if (w.ExportOptions == nullptr)
        return;
    w.ExportOptions->ShowSized();
    w.ExportOptions->Show();
}

// ---- Project file

void SelectProjectFile(TForm8& w, MenuItem&) {
    Session& s = w.S();
    FileDialogRequest r = SaveRequest(s, "Vanzo Project Files (*.vnz)|*.vnz", "vnz");
    r.fileName = w.Remembered.ProjectFile;
    const auto chosen = DialogsOf(s).SaveFile(r);
    if (!chosen || chosen->path.empty())
        return;
    // The completed name is what is remembered and offered next time. The folder comes from the
    // path as chosen and becomes the starting folder of later requests made by SaveRequest.
    w.Remembered.ProjectFile = CompleteProjectFileName(chosen->path);
    s.Export_Dir = FolderOf(chosen->path);
}

// ---- Draw Lines > Relations

void DrawRelations(TForm8& w, MenuItem&) {
    std::string text = w.Remembered.DrawnRelations;
    if (!AskSelection(w.S(), "Select Relation Number(s)",
                      "Empty string or list of relations,\ne.g. 1-3,6,10-15", text))
        return;
    w.Remembered.DrawnRelations = text;
    // The old ranges go first, so an empty answer leaves the list empty instead of keeping the
    // previous choice.
    w.RelationsToDraw.clear();
    if (!text.empty()) {
        Selection parsed;
        // The user types the list without brackets and they are added for the parser: 1-3,6 goes
        // in as [1-3,6]. Each parsed range is then stored as a from-to pair.
        ParseSelection("[" + text + "]", parsed);
        for (const TRange& r : parsed)
            w.RelationsToDraw.emplace_back(r.from, r.to);
    }
    Redraw(w);
}

// Flags that are off have no line in the settings, so everything must be cleared before the keys
// are read; otherwise a flag set earlier would stay on.
void TForm8::ResetExportMenuSettings() {
    for (const auto& [key, flag] : ExportMenuFlags())
        Options.*flag = false;
    Remembered.SvgForm = SvgPage::WithControls;
}

// Returns whether the key belongs to this menu. For a flag the presence of its key is enough to
// switch it on; p is where the value starts in the line and matters for the path alone.
bool TForm8::ReadExportMenuKey(const std::string& key, const std::string& line, std::size_t p) {
    if (auto it = ExportMenuFlags().find(key); it != ExportMenuFlags().end()) {
        Options.*it->second = true;
        return true;
    }
    if (key == "Form8.SVGwithoutControls") {
        Remembered.SvgForm = SvgPage::Html;
        return true;
    }
    if (key == "Form8.LocateVosviewer1.Hint") {
        // Only a path is read here; nothing is started because of it.
        Remembered.VosviewerProgram = p <= line.size() ? line.substr(p) : std::string();
        return true;
    }
    return false;
}

// True means the key is known here, even if no line was added: a flag that is off yields true and
// no line. The keys and the form of each line must match what ReadExportMenuKey accepts.
bool TForm8::ExportMenuKeyLines(const std::string& key, std::vector<std::string>& lines) const {
    if (auto it = ExportMenuFlags().find(key); it != ExportMenuFlags().end()) {
        if (Options.*it->second)
            lines.push_back(key);
        return true;
    }
    if (key == "Form8.SVGwithoutControls") {
        if (Remembered.SvgForm == SvgPage::Html)
            lines.push_back(key);
        return true;
    }
    if (key == "Form8.LocateVosviewer1.Hint") {
        lines.push_back(key + " " + Remembered.VosviewerProgram);
        return true;
    }
    return false;
}

} // namespace vanzo
