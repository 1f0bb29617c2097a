/*
 * The constructor sets the window's look and ties menu items, keys and form events to handlers,
 * which work on Memo1.Lines and the session. FormCreate then lets saved settings replace the
 * starting place and size, and FormActivate applies Look again. FrameOpen and MessagePassDepth
 * tell the handlers that a command is running: "#" then also requests a stop, and dropped files
 * are refused. Log lines are written here or by the functions of the report directives, not by
 * both.
 */
#include "core/report/report_window.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/macro_directives.h"
#include "core/frame/session.h"
#include "core/frame/window_text_saves.h"
#include "core/report/report_directives.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "platform/dialogs.h"
#include "platform/tempfile.h"
#include "platform/textfile.h"

#include <cstdlib>

namespace vanzo {

TForm4::TForm4(Session& s) : Form("Form4"), s_(s) {
    Caption = "Report";
    Left = 20;
    Top = 20;
    Work1.Visible = false;
    StopandExitVanzo1.Visible = false;
    SetClientWidth(930);
    SetClientHeight(349);

    Memo1.WordWrap = false;
    Memo1.ScrollBars = ScrollBars::Both;
    Memo1.Color = Look.background;
    Memo1.Font = Look.font;
    // OnResize is attached further down, so the memo has to be fitted by hand once the client size
    // is set.
    FitMemo();

    Save1.OnClick = [this] { Save1Click(); };
    SaveAs1.OnClick = [this] { SaveAs1Click(); };
    AddTime1.OnClick = [this] { AddTime1Click(); };
    ClearReport1.OnClick = [this] { ClearReport1Click(); };
    StopandExitVanzo1.OnClick = [this] { StopandExitVanzo1Click(); };
    Memo1.OnKeyPress = [this](char& key) { Memo1KeyPress(key); };
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormActivate(); };
    OnResize = [this] { FitMemo(); };
    // std::_Exit runs no destructors and no atexit handlers, so nothing that relies on them
    // happens. As a std::function the step can be replaced.
    ExitNow = [] { std::_Exit(0); };
}

// The File menu and the stop item take turns: while a frame is open the Report cannot be saved or
// emptied from the menu.
void TForm4::ShowFrameMenu(bool frameOpen) {
    StopandExitVanzo1.Visible = frameOpen;
    File1.Visible = !frameOpen;
    Changed();
}

void TForm4::FitMemo() {
    Memo1.SetBounds(0, 0, ClientWidth(), ClientHeight());
}

void TForm4::Save1Click() {
    if (SaveWindowText(s_, *this, Memo1.Lines, ""))
        AppendLogLine(s_, SaveReportLine(s_.ReportFileName));
    else
        ShowWriteFailure(s_, s_.ReportFileName);
}

void TForm4::SaveAs1Click() {
    FileDialogRequest request;
    request.fileName = "*.rep";
    request.defaultExtension = "rep";
    request.filter = "Report files (*.rep)|*.rep|All files (*.*)|*.*";
    std::optional<FileDialogResult> chosen = DialogsOf(s_).SaveFile(request);
    // A cancelled dialog neither saves nor logs.
    if (!chosen)
        return;
    // SaveReportAs logs the line itself when the save worked; a second one here would double it.
    SaveReportAs(s_, chosen->path);
}

void TForm4::AddTime1Click() {
    ReportMessage(s_, TimeMessage, TimeMessageLine());
}

void TForm4::ClearReport1Click() {
    Memo1.Lines.clear();
    Changed();
    AppendLogLine(s_, EmptyReportDirective);
}

void TForm4::StopandExitVanzo1Click() {
    // An empty ExitNow makes Yes do nothing, where calling it would throw.
    if (AskYesNo(s_, "Stop execution and exit Vanzo immediately?") && ExitNow)
        ExitNow();
}

void TForm4::Memo1KeyPress(char& key) {
    if (key == '#') {
        // The stop flag is set only while a command is running, so an idle "#" leaves no request
        // behind; EndCommand is called in both cases.
        if (s_.FrameOpen || s_.MessagePassDepth > 0)
            s_.StopRequested = true;
        EndCommand(s_);
    }
}

void TForm4::FormCreate() {
    AcceptsDrops = true;
    OnDropFiles = [this](const std::vector<std::string>& files) { FilesDropped(files); };
    LoadReportWindowSettings(*this, JoinPath(s_.WorkingFolder, "vanzo.ini"));
}

void TForm4::FormActivate() {
    Memo1.Font = Look.font;
    Memo1.Color = Look.background;
    Changed();
}

bool TForm4::FilesDropped(const std::vector<std::string>& files) {
    // An unset OpenDroppedFiles also counts as not passed on.
    if (s_.FrameOpen || s_.MessagePassDepth > 0 || !OpenDroppedFiles)
        return false;
    OpenDroppedFiles(files);
    return true;
}

bool LoadReportWindowSettings(TForm4& form, const std::string& path) {
    TextFileReader in;
    if (!in.Open(path))
        return false;
    std::string line;
    while (in.ReadLine(line)) {
        // Key and value are read with the same position p, so the key must be read first. Lines
        // with other keys change nothing.
        std::size_t p = 1;
        const std::string key = ReadToken(line, p);
        const int value = StringToInt(ReadQuotedTokenSigned(line, p));
        if (key == "Form4.Left")
            form.Left = value;
        else if (key == "Form4.Top")
            form.Top = value;
        else if (key == "Form4.Height")
            form.Height = value;
        else if (key == "Form4.Width")
            form.Width = value;
        else if (key == "Form4.ClientHeight")
            form.SetClientHeight(value);
        else if (key == "Form4.ClientWidth")
            form.SetClientWidth(value);
    }
    // Called once after the last key, so the form is told its final client size, even if no key
    // matched.
    form.Resized(form.ClientWidth(), form.ClientHeight());
    return true;
}

TForm4* ReportWindow(const RunContext& run) {
    return dynamic_cast<TForm4*>(run.Report);
}

} // namespace vanzo
