#include "mainwindow/menus/tools_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/remembered_values.h"
#include "core/frame/session.h"
#include "draw/draw_window.h"
#include "exchange/delimited_exchange.h"
#include "exchange/standard_edition_send.h"
#include "macro/macro_context.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/user_programs.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"
#include "platform/shell.h"
#include "platform/tempfile.h"

namespace vanzo {

namespace {

const char* LocateItemName(OutsideProgram program) {
    switch (program) {
    case OutsideProgram::R:
        return "LocateRGui1";
    case OutsideProgram::Spss:
        return "LocateSPSS1";
    case OutsideProgram::Excel:
        return "LocateExcel1";
    case OutsideProgram::Vanzo:
        return "LocateVanzo1";
    case OutsideProgram::WebBrowser:
        return "WebBrowser1";
    case OutsideProgram::Inkscape:
        return "Inkscape1";
    case OutsideProgram::Vosviewer:
        return "LocateVosviewer1";
    }
    return "";
}

// What the confirmation question calls the program.
const char* ProgramWhat(OutsideProgram program) {
    switch (program) {
    case OutsideProgram::R:
        return "R (Tools > R > Locate R)";
    case OutsideProgram::Spss:
        return "SPSS (Tools > SPSS > Locate SPSS)";
    case OutsideProgram::Excel:
        return "the spreadsheet (Tools > Excel > Locate Excel)";
    case OutsideProgram::Vanzo:
        return "Vanzo (Tools > Vanzo > Locate Vanzo)";
    case OutsideProgram::WebBrowser:
        return "the web browser (Tools > Web Browser)";
    case OutsideProgram::Inkscape:
        return "Inkscape (Tools > Inkscape)";
    case OutsideProgram::Vosviewer:
        return "VOSviewer (Export > 2D > VOSviewer > Locate VOSviewer)";
    }
    return "";
}

// Where a program that was not located is looked for: R and PSPP on the
// path, the standard edition beside the running program, then on the path.
std::string FoundProgram(OutsideProgram program) {
    switch (program) {
    case OutsideProgram::R:
        return FindOnPath("R");
    case OutsideProgram::Spss:
        return FindOnPath("pspp");
    case OutsideProgram::Vanzo: {
        const std::string folder = RunningProgramFolder();
        const std::string beside = folder.empty() ? std::string() : JoinPath(folder, "Vanzo");
        return IsExecutableFile(beside) ? beside : FindOnPath("Vanzo");
    }
    default:
        return std::string();
    }
}

// A Hint that names no program of its own: empty, or the item's default
// ("Vanzo", "Excel").
bool HintNamesNoProgram(OutsideProgram program, const std::string& hint) {
    return hint.empty() || (program == OutsideProgram::Vanzo && hint == "Vanzo") ||
           (program == OutsideProgram::Excel && hint == "Excel");
}

bool MacroPlaying(const TForm1& f) {
    return f.Macro != nullptr && f.Macro->Playing > 0;
}

void KeepOwnPath(TForm1& f, const std::string& item, const std::string& path) {
    if (!f.OwnPrograms.Set(item, path))
        ShowWarning(f.S(), "Cannot keep the path of the program: " + OwnProgramPathsFile());
}

// Where the path a program's Locate item chooses is kept: a field of the
// main window's remembered values; VOSviewer's, of the Draw window's
// (nullptr when the window is not there).
std::string* ProposedPath(TForm1& f, OutsideProgram program) {
    RememberedValues& r = f.Remembered;
    switch (program) {
    case OutsideProgram::R:
        return &r.RPath;
    case OutsideProgram::Spss:
        return &r.SpssPath;
    case OutsideProgram::Excel:
        return &r.ExcelPath;
    case OutsideProgram::Vanzo:
        return &r.VanzoPath;
    case OutsideProgram::WebBrowser:
        return &r.WebBrowserPath;
    case OutsideProgram::Inkscape:
        return &r.InkscapePath;
    case OutsideProgram::Vosviewer:
        return f.DrawWindow != nullptr ? &f.DrawWindow->Remembered.VosviewerProgram : nullptr;
    }
    return nullptr;
}

// A path that holds what a settings file proposes (shown: the program and
// its arguments) rather than the user's own value, kept under the name
// `own`: the user is asked once whether to keep it as theirs. Yes keeps it
// as the user's own; No sets it back to the user's own value. While a
// macro plays nothing is asked and the path stays a proposal.
void ConfirmProposal(TForm1& f, const std::string& own, std::string& path, const std::string& what,
                     const std::string& shown) {
    if (MacroPlaying(f))
        return;
    if (f.Dlg().AskYesNo("A settings file names this program as " + what + ":\n" + shown +
                         "\nUse this program and keep it as yours?"))
        KeepOwnPath(f, own, path);
    else
        path = f.OwnPrograms.Get(own);
}

// The open dialog on the kept path; a chosen file becomes it and the
// user's own path of the program (kept under the name `own`). Nothing is
// tested, started, reported or logged.
void Locate(TForm1& f, const std::string& own, std::string& path, const std::string& filter) {
    FileDialogRequest request;
    request.filter = filter;
    if (!path.empty()) {
        request.fileName = FileNameOf(path);
        request.initialFolder = FolderOf(path);
    }
    request.oldStyle = f.S().OldStyleDialogs;
    if (const auto chosen = f.Dlg().OpenFile(request)) {
        path = chosen->path;
        KeepOwnPath(f, own, chosen->path);
    }
}

// The open dialog's filter of a Locate item.
const char* LocateFilter(OutsideProgram program) {
    switch (program) {
    case OutsideProgram::R:
        return "R programs (R, Rterm)|R;Rterm|All files|*";
    case OutsideProgram::Spss:
        return "SPSS syntax readers (pspp, spss)|pspp;spss;stats|All files|*";
    case OutsideProgram::Excel:
        return "Spreadsheet programs (localc, libreoffice)|localc;libreoffice|All files|*";
    case OutsideProgram::Vanzo:
        return "Vanzo|Vanzo|All files|*";
    case OutsideProgram::Inkscape:
        return "Inkscape|inkscape*|All files|*";
    case OutsideProgram::Vosviewer:
        return "VOSviewer|VOSviewer*;vosviewer*|All files|*";
    case OutsideProgram::WebBrowser:
        break;
    }
    return "All files|*";
}

} // namespace

std::string LocatedProgramPath(const TForm1& f, OutsideProgram program) {
    const std::string own = f.OwnPrograms.Get(LocateItemName(program));
    return own.empty() ? FoundProgram(program) : own;
}

std::string ConfirmedProgramPath(TForm1& f, OutsideProgram program) {
    const std::string own = LocateItemName(program);
    std::string* path = ProposedPath(f, program);
    if (path != nullptr && !HintNamesNoProgram(program, *path) && *path != f.OwnPrograms.Get(own)) {
        const std::string shown = *path;
        ConfirmProposal(f, own, *path, ProgramWhat(program), shown);
    }
    return LocatedProgramPath(f, program);
}

std::string ConfirmedUserProgram(TForm1& f, MenuItem& slot, const std::string& shown) {
    if (!slot.Visible)
        return std::string();
    if (slot.Hint == f.OwnPrograms.Get(slot.Name()))
        return slot.Hint;
    if (MacroPlaying(f))
        return std::string();
    ConfirmProposal(f, slot.Name(), slot.Hint,
                    "the user program \"" + ProgramName(slot.Caption) + "\" (Tools > " +
                        slot.Caption + ")",
                    shown);
    // No, and no program of the user's own in the slot: it is emptied.
    if (slot.Hint.empty())
        slot.Visible = false;
    return slot.Hint;
}

void KeepUserProgram(TForm1& f, MenuItem& slot) {
    KeepOwnPath(f, slot.Name(), slot.Visible ? slot.Hint : std::string());
}

void LocateProgram(TForm1& f, OutsideProgram program) {
    if (std::string* path = ProposedPath(f, program))
        Locate(f, LocateItemName(program), *path, LocateFilter(program));
}

// After a send its item becomes the default (bold) item of its submenu.
void SendToStandardEdition(TForm1& f, MenuItem& item, SentObjects which) {
    SendObjectsToStandardEdition(f.S(), ConfirmedProgramPath(f, OutsideProgram::Vanzo), which);
    item.MakeDefault();
}
void SendToStandardEdition(TForm1& f, MenuItem& item, SentLabels labelled, SentObjects which) {
    SendObjectsWithLabelFiles(f.S(), f.Dlg(), ConfirmedProgramPath(f, OutsideProgram::Vanzo),
                              labelled, which);
    item.MakeDefault();
}

void AskDelimiter(TForm1& f, MenuItem& item, bool utf8) {
    int& delimiter = utf8 ? f.S().Utf8Delimiter : f.S().AsciiDelimiter;
    const std::string files = utf8 ? "UTF8" : "ASCII";
    int tag = delimiter;
    if (!InputIntegerInRange(f.S(), "Delimiter when using " + files + " files",
                             "1-Tab, 2-Semicolon, 3-Comma, 4-Space", tag, 1, 4))
        return;
    delimiter = tag;
    item.Caption = files + ": " + std::string(DelimiterName(tag));
}

} // namespace vanzo
