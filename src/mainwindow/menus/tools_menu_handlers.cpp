#include "mainwindow/menus/tools_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "draw/draw_window.h"
#include "exchange/delimited_exchange.h"
#include "exchange/excel_exchange.h"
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

// The Locate item of a program: the main window's, VOSviewer's in the Draw
// window; nullptr when the window is not there.
MenuItem* LocateItem(TForm1& f, OutsideProgram program) {
    if (program == OutsideProgram::Vosviewer)
        return f.DrawWindow != nullptr ? &f.DrawWindow->X.LocateVosviewer1 : nullptr;
    return f.FindMenuItem(LocateItemName(program));
}

// An item whose Hint holds what a settings file proposes (shown: the program
// and its arguments) rather than the user's own value: the user is asked
// once whether to keep it as theirs. Yes keeps the Hint as the user's own;
// No sets the Hint back to the user's own value. While a macro plays nothing
// is asked and the Hint stays a proposal.
void ConfirmProposal(TForm1& f, MenuItem& item, const std::string& what, const std::string& shown) {
    if (MacroPlaying(f))
        return;
    if (f.Dlg().AskYesNo("A settings file names this program as " + what + ":\n" + shown +
                         "\nUse this program and keep it as yours?"))
        KeepOwnPath(f, item.Name(), item.Hint);
    else
        item.Hint = f.OwnPrograms.Get(item.Name());
}

// The open dialog on the item's Hint; a chosen file becomes the Hint and
// the user's own path of the program. Nothing is tested, started, reported
// or logged.
void Locate(TForm1& f, MenuItem& item, const std::string& filter) {
    FileDialogRequest request;
    request.filter = filter;
    if (!item.Hint.empty()) {
        request.fileName = FileNameOf(item.Hint);
        request.initialFolder = FolderOf(item.Hint);
    }
    request.oldStyle = f.S().OldStyleDialogs;
    if (const auto chosen = f.Dlg().OpenFile(request)) {
        item.Hint = chosen->path;
        KeepOwnPath(f, item.Name(), chosen->path);
    }
}

bool HasClusterMembers(const Session& s) {
    return s.CurrentCluster != nullptr && s.CurrentCluster->k != nullptr;
}

bool WithBom(const TForm1& f) {
    const MenuItem* item = f.FindMenuItem("BOM1");
    return item != nullptr && item->Checked;
}

void SendExcel(TForm1& f, int what) {
    Session& s = f.S();
    const std::string excel = ConfirmedProgramPath(f, OutsideProgram::Excel);
    std::string file;
    if (SendToExcel(s, excel, file, s.Options.SaveUnicode, s.Utf8Delimiter, s.AsciiDelimiter,
                    WithBom(f), what))
        OpenInExcel(s, excel, file);
}

// A delimiter property item: the delimiter and the item's caption from the
// answer 1..4.
void AskDelimiter(TForm1& f, MenuItem& item, int& delimiter, const char* files, const char* head) {
    int tag = delimiter;
    if (!InputIntegerInRange(f.S(), std::string("Delimiter when using ") + files + " files",
                             "1-Tab, 2-Semicolon, 3-Comma, 4-Space", tag, 1, 4))
        return;
    delimiter = tag;
    const MenuItem* names = f.FindMenuItem("Delimiter1");
    const std::string hint = names != nullptr ? names->Hint : std::string();
    const auto from = static_cast<std::size_t>(10 * tag - 10);
    item.Caption = head + (from < hint.size() ? hint.substr(from, 10) : std::string());
}

} // namespace

std::string LocatedProgramPath(const TForm1& f, OutsideProgram program) {
    const std::string own = f.OwnPrograms.Get(LocateItemName(program));
    return own.empty() ? FoundProgram(program) : own;
}

std::string ConfirmedProgramPath(TForm1& f, OutsideProgram program) {
    MenuItem* item = LocateItem(f, program);
    if (item != nullptr && !HintNamesNoProgram(program, item->Hint) &&
        item->Hint != f.OwnPrograms.Get(item->Name()))
        ConfirmProposal(f, *item, ProgramWhat(program), item->Hint);
    return LocatedProgramPath(f, program);
}

std::string ConfirmedUserProgram(TForm1& f, MenuItem& slot, const std::string& shown) {
    if (!slot.Visible)
        return std::string();
    if (slot.Hint == f.OwnPrograms.Get(slot.Name()))
        return slot.Hint;
    if (MacroPlaying(f))
        return std::string();
    ConfirmProposal(f, slot,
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

void LocateVosviewer1Click(TForm1& f, MenuItem& item) {
    Locate(f, item, "VOSviewer|VOSviewer*;vosviewer*|All files|*");
}

void LocateRGui1Click(TForm1& f, MenuItem& item) {
    Locate(f, item, "R programs (R, Rterm)|R;Rterm|All files|*");
}
void LocateSPSS1Click(TForm1& f, MenuItem& item) {
    Locate(f, item, "SPSS syntax readers (pspp, spss)|pspp;spss;stats|All files|*");
}
void LocateExcel1Click(TForm1& f, MenuItem& item) {
    Locate(f, item, "Spreadsheet programs (localc, libreoffice)|localc;libreoffice|All files|*");
}
void LocateVanzo1Click(TForm1& f, MenuItem& item) {
    Locate(f, item, "Vanzo|Vanzo|All files|*");
}
void WebBrowser1Click(TForm1& f, MenuItem& item) {
    Locate(f, item, "All files|*");
}
void InkscapeClick(TForm1& f, MenuItem& item) {
    Locate(f, item, "Inkscape|inkscape*|All files|*");
}

// After a send its item becomes the default (bold) item of its submenu.
static void SendDefault(TForm1& f, MenuItem& item, SentObjects which) {
    SendObjectsToStandardEdition(f.S(), ConfirmedProgramPath(f, OutsideProgram::Vanzo), which);
    item.MakeDefault();
}
static void SendWithLabels(TForm1& f, MenuItem& item, SentLabels labelled, SentObjects which) {
    SendObjectsWithLabelFiles(f.S(), f.Dlg(), ConfirmedProgramPath(f, OutsideProgram::Vanzo),
                              labelled, which);
    item.MakeDefault();
}

void SendtoVanzo1Click(TForm1& f, MenuItem& item) {
    SendDefault(f, item, SentObjects::Network);
}
void withDefaultVertexLabels1Click(TForm1& f, MenuItem& item) {
    SendDefault(f, item, SentObjects::WithPartition);
}
void withDefaultVertexLabels2Click(TForm1& f, MenuItem& item) {
    SendDefault(f, item, SentObjects::WithVector);
}
void withDefaultVertexLabels3Click(TForm1& f, MenuItem& item) {
    SendDefault(f, item, SentObjects::WithPartitionAndVector);
}
void SendtoVanzoAddVertexLabels1Click(TForm1& f, MenuItem& item) {
    SendWithLabels(f, item, SentLabels::Labels, SentObjects::Network);
}
void AddVertexLabelsfromFiles1Click(TForm1& f, MenuItem& item) {
    SendWithLabels(f, item, SentLabels::Labels, SentObjects::WithPartition);
}
void AddVertexLabelsfromFiles2Click(TForm1& f, MenuItem& item) {
    SendWithLabels(f, item, SentLabels::Labels, SentObjects::WithVector);
}
void AddVertexLabelsfromFiles3Click(TForm1& f, MenuItem& item) {
    SendWithLabels(f, item, SentLabels::Labels, SentObjects::WithPartitionAndVector);
}
void andDescriptionsfromFiles1Click(TForm1& f, MenuItem& item) {
    SendWithLabels(f, item, SentLabels::LabelsAndDescriptions, SentObjects::Network);
}
void AddVertexLabelsandDescriptionsfromFiles1Click(TForm1& f, MenuItem& item) {
    SendWithLabels(f, item, SentLabels::LabelsAndDescriptions, SentObjects::WithPartition);
}
void AddVertexLabelsandDescriptionsfromFiles2Click(TForm1& f, MenuItem& item) {
    SendWithLabels(f, item, SentLabels::LabelsAndDescriptions, SentObjects::WithVector);
}
void AddVertexLabelsandDescriptionsfromFiles3Click(TForm1& f, MenuItem& item) {
    SendWithLabels(f, item, SentLabels::LabelsAndDescriptions, SentObjects::WithPartitionAndVector);
}

// The Excel items check quietly, the cluster too.
void CurrentNetwork4Click(TForm1& f, MenuItem&) {
    if (f.S().CurrentNetwork != nullptr)
        SendExcel(f, 1);
}
void CurrentPartition3Click(TForm1& f, MenuItem&) {
    if (f.S().CurrentPartition != nullptr)
        SendExcel(f, 2);
}
void PartitionsselectedbyCluster3Click(TForm1& f, MenuItem&) {
    if (f.S().CurrentPartition != nullptr && HasClusterMembers(f.S()))
        SendExcel(f, 3);
}
void AllPartitions3Click(TForm1& f, MenuItem&) {
    if (f.S().CurrentPartition != nullptr)
        SendExcel(f, 4);
}
void CurrentVector2Click(TForm1& f, MenuItem&) {
    if (f.S().CurrentVector != nullptr)
        SendExcel(f, 5);
}
void VectorsselectedbyCluster3Click(TForm1& f, MenuItem&) {
    if (f.S().CurrentVector != nullptr && HasClusterMembers(f.S()))
        SendExcel(f, 6);
}
void AllVectors3Click(TForm1& f, MenuItem&) {
    if (f.S().CurrentVector != nullptr)
        SendExcel(f, 7);
}
void AllPartitionsandVectors3Click(TForm1& f, MenuItem&) {
    if (f.S().CurrentPartition != nullptr || f.S().CurrentVector != nullptr)
        SendExcel(f, 8);
}

void Ascii1Click(TForm1& f, MenuItem& item) {
    AskDelimiter(f, item, f.S().AsciiDelimiter, "ASCII", "ASCII: ");
}
void UTF81Click(TForm1& f, MenuItem& item) {
    AskDelimiter(f, item, f.S().Utf8Delimiter, "UTF8", "UTF8: ");
}

} // namespace vanzo
