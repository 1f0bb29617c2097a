// The Report window: a plain-text window that collects the output of the
// whole run, with its File menu and "Stop and Exit Vanzo" (shown only while a
// command frame is open).
#pragma once

#include "core/frame/report_sink.h"
#include "platform/font.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <functional>
#include <string>
#include <vector>

namespace vanzo {

struct RunContext;
struct Session;

// How the Report text looks (applied on every activation).
struct ReportLook {
    FontSpec font{"Courier New", 14, {true, false, false, false}, ColorBlack}; // 18 px high
    Color background = RgbColor(245, 222, 179);
};

class TForm4 : public Form, public ReportSink {
public:
    explicit TForm4(Session& s);

    // The rich edit, used as plain text; its lines are the Report.
    Memo Memo1{*this, "Memo1"};

    MenuItem File1{*this, "File1", nullptr, "File"};
    MenuItem Save1{*this, "Save1", &File1, "Save"};
    MenuItem SaveAs1{*this, "SaveAs1", &File1, "Save As"};
    MenuItem AddTime1{*this, "AddTime1", &File1, "Date-Time"};
    MenuItem ClearReport1{*this, "ClearReport1", &File1, "Empty Report"};
    MenuItem Work1{*this, "Work1", nullptr, "Work"};
    MenuItem StopandExitVanzo1{*this, "StopandExitVanzo1", nullptr, "Stop and Exit Vanzo"};

    // File > Save: the Report to the report file; log line SAVEREPORT.
    void Save1Click();
    // File > Save As: the Report to a chosen file; log line SAVEREPORT.
    void SaveAs1Click();
    // File > Date-Time: the date and time between two lines of 32 "-".
    void AddTime1Click();
    // File > Empty Report; log line EMPTYREPORT.
    void ClearReport1Click();
    // Asks, and on Yes ends the program at once.
    void StopandExitVanzo1Click();
    // "#" closes the command frame; the key is typed in any case.
    void Memo1KeyPress(char& key);
    // Reads the window's place from "vanzo.ini" of the working folder.
    void FormCreate();
    // Applies Look to the Report text.
    void FormActivate();
    // Files dropped on the Report: opened by OpenDroppedFiles, except while a
    // command is running (they would start a second command inside it).
    // Returns whether they were passed on.
    bool FilesDropped(const std::vector<std::string>& files);

    ReportLook Look;
    // Opens files by their extension (set by the main window).
    std::function<void(const std::vector<std::string>&)> OpenDroppedFiles;
    // Ends the process at once, without the main window's closing steps.
    std::function<void()> ExitNow;

    const std::vector<std::string>& Lines() const { return Memo1.Lines; }

    Form& ReportForm() override { return *this; }
    Memo& ReportMemo() override { return Memo1; }
    void ShowFrameMenu(bool frameOpen) override;

private:
    void FitMemo();
    Session& s_;
};

// Reads the keys "Form4.Left", "Form4.Top", "Form4.Height", "Form4.Width",
// "Form4.ClientHeight" and "Form4.ClientWidth" from a settings file; each is
// applied when met. False when the file cannot be opened.
bool LoadReportWindowSettings(TForm4& form, const std::string& path);

// The run's Report window, for the menus and fields beyond what the frame
// writes; null when the run has no Report or writes to another sink.
TForm4* ReportWindow(const RunContext& run);

} // namespace vanzo
