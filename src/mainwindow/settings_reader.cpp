/*
 * Loads the settings file into the session, the open windows and the option and export values. A
 * line's first token is its key; the key table tells who owns it and in what form the value is
 * written, and the value then goes to SetRowValue or to the draw or export reader. A line of a
 * known key whose value finds no place is kept in KeptSettingLines. LoadIniFile makes one pass
 * over the file per owner, the main window first, and goes on only if that pass could open the
 * file. Defaults are restored before reading, so that keys absent from the file do not keep old
 * values.
 */
#include "mainwindow/settings_file.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/macro_directives.h"
#include "core/frame/remembered_values.h"
#include "core/frame/session.h"
#include "core/report/report_services.h"
#include "core/report/report_window.h"
#include "core/text/number_text.h"
#include "core/text/text_helpers.h"
#include "core/text/token_readers.h"
#include "draw/draw_window.h"
#include "export/export_defaults.h"
#include "export/export_options_window.h"
#include "mainwindow/ini_key_table.h"
#include "mainwindow/option_keys.h"
#include "mainwindow/options_values.h"
#include "mainwindow/settings_row_values.h"
#include "platform/textfile.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>
namespace vanzo {

namespace {

// The key of a line: the first token, with "&" removed from the caption
// lines and the travelling-salesman captions.
std::string LineKey(std::string_view line, std::size_t& p) {
    // Positions count from 1, and ReadToken moves p past the key. The edits below change the
    // copied key alone, so p still fits the untouched line.
    p = 1;
    std::string key = ReadToken(line, p);
    if (!key.empty() && key[0] == '&')
        key.erase(0, 1);
    // Index 4 is the character behind "TSP.", so "TSP.&Run" becomes "TSP.Run".
    if (key.starts_with("TSP.&"))
        key.erase(4, 1);
    return key;
}

// Expects p as LineKey leaves it, on the separator and counted from 1; as a zero-based offset the
// same number points just behind the separator. For "Key abc" p is 4 and the result is "abc". The
// test is needed because substr throws when the start lies beyond the end, as for a line that
// holds a key alone.
std::string RestOfLine(std::string_view line, std::size_t p) {
    return p <= line.size() ? std::string(line.substr(p)) : std::string();
}

// Collects the numbers in a local array and replaces the row once at the end. A line with fewer
// than forty gives the identity order rather than a half-read row; tokens after the fortieth are
// not looked at.
void ReadPalette(std::array<std::uint8_t, 40>& row, std::string_view line, std::size_t p) {
    std::array<std::uint8_t, 40> read{};
    std::size_t n = 0;
    while (n < read.size()) {
        const std::string tok = ReadToken(line, p);
        if (tok.empty())
            break;
        read[n++] = static_cast<std::uint8_t>(StringToInt(tok));
    }
    row = n == read.size() ? read : Session::IdentityPaletteOrder();
}

// The line lists character codes, so "65 66" becomes "AB". The old symbols are dropped first, and
// a line without codes leaves the string empty.
void ReadSymbols(std::string& symbols, std::string_view line, std::size_t p) {
    symbols.clear();
    for (;;) {
        const std::string tok = ReadToken(line, p);
        if (tok.empty())
            break;
        // Read as 64 bits so that the range test sees the number before it is narrowed to
        // char32_t.
        const std::int64_t code = StringToInt64(tok);
        // Only real characters: a code that is none would spoil the text.
        if (code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF))
            AppendUtf8(symbols, static_cast<char32_t>(code));
    }
}

// One value line of a row that belongs to the reading window.
void ReadRowLine(SettingsWindows& w, const IniRow& r, const std::string& line, std::size_t p) {
    Session& s = w.s;
    // The draw and export readers get the first try at their rows. When they are absent or turn
    // the key down, the row goes on to the common path below and ends in SetRowValue or among the
    // kept lines.
    if (r.owner == IniOwner::Draw && w.Draw != nullptr &&
        w.Draw->ReadDrawKey(std::string(r.key), line, p))
        return;
    if (r.owner == IniOwner::Export) {
        // The value: the rest of the line after the one separator that
        // ended the key (p is the separator's position, counted from 1).
        const std::string key(r.key);
        const std::string value = p <= line.size() ? line.substr(p) : std::string();
        if (w.ExportValues != nullptr && ReadExportDefaultsKey(*w.ExportValues, key, value))
            return;
        if (w.Export != nullptr && w.Export->ReadGeometryKey(key, value))
            return;
    }
    std::string value;
    switch (r.form) {
    case IniForm::Palette:
        // A Palette row's target must name a palette that SessionPalette knows, because the
        // pointer is used directly.
        ReadPalette(*SessionPalette(s, r.target.substr(2)), line, p);
        return;
    case IniForm::Symbols:
        ReadSymbols(s.PartitionSymbols, line, p);
        return;
    case IniForm::Text:
        value = RestOfLine(line, p);
        break;
    case IniForm::Recent:
        value = RestOfLine(line, p);
        break;
    // For the two flag forms the presence of the key is the message: the row's form decides
    // between 1 and 0, and the rest of the line is not read.
    case IniForm::FlagOn:
        value = "1";
        break;
    case IniForm::FlagOff:
        value = "0";
        break;
    // These forms have no single value to bind. The test further down skips SetRowValue for them,
    // so they go to the kept lines whole.
    case IniForm::FlagGroup:
    case IniForm::CaptionLine:
    case IniForm::Tsp:
        value = line;
        break;
    default:
        value = ReadQuotedTokenSigned(line, p);
        break;
    }
    if (r.form == IniForm::Recent && w.Main != nullptr) {
        // Cuts the two characters of "m:" and the eight of ".Caption": "m:Prog3.Caption" has 15
        // characters, and the 5 from the third on are "Prog3".
        const std::string name(r.target.substr(2, r.target.size() - 10));
        if (MenuItem* m = w.Main->FindMenuItem(name)) {
            m->Visible = !value.empty();
            // The caption starts with the item's number, "3 " for Prog3, and the tenth item shows
            // 0 to stay at one digit. An empty value hides the item and clears its caption.
            const std::string digit = name == "Prog10" ? "0" : name.substr(4);
            m->Caption = value.empty() ? value : digit + " " + value;
            return;
        }
    }
    if (r.form != IniForm::FlagGroup && r.form != IniForm::CaptionLine && r.form != IniForm::Tsp &&
        SetRowValue(w, r, value))
        return;
    // Stored under the table's key, so the resets can find the owner again through FindIniRow.
    // When a key comes twice, the later line replaces the earlier one.
    s.KeptSettingLines[std::string(r.key)] = line;
}

// A "Form1.EP" line and the two lines after it.
void ReadUserProgram(SettingsWindows& w, TextFileReader& in, const std::string& line,
                     std::size_t p) {
    // An empty list means there is no main window or it has no such items, and then the three
    // lines are kept as one record.
    const auto items = UserProgramItems(w.Main);
    if (items.empty()) {
        std::array<std::string, 3> rec{line, "", ""};
        // Both lines are taken from the file even when the record is dropped at the limit;
        // otherwise the caller would read them as settings lines.
        in.ReadLine(rec[1]);
        in.ReadLine(rec[2]);
        if (w.s.KeptUserPrograms.size() < UserProgramLimit)
            w.s.KeptUserPrograms.push_back(rec);
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        MenuItem* m = items[i];
        // Visible doubles as the mark for a used item. ResetMainWindow hides them all, so the
        // first program of the file gets the first item, the second the next.
        if (m->Visible)
            continue;
        m->Visible = true;
        // p counts from 1, so line[p - 1] is the character at p. The loop stops on the first
        // character that is no blank, and p - 1 is then its zero-based offset for RestOfLine.
        while (p <= line.size() && (line[p - 1] == ' ' || line[p - 1] == '\t'))
            ++p;
        m->Caption = IntToString(static_cast<std::int64_t>(i) + 1) + ". " +
                     std::string(Utf8Left(RestOfLine(line, p - 1), 200));
        std::string hint, more;
        in.ReadLine(hint);
        // The hint may run over two lines. A second line of exactly one space stands for no
        // continuation and is consumed without being added.
        if (in.ReadLine(more) && more != " ")
            hint += more;
        m->Hint = hint;
        return;
    }
    // Every user program shown already: the following lines are read as
    // ordinary lines.
}

// Puts the main window's settings back to their starting state before a read. It must run only
// once the file is known to open, or a failed load would wipe the current settings.
void ResetMainWindow(SettingsWindows& w) {
    Session& s = w.s;
    // Erasing gives the next iterator, so the loop does not advance it a second time. Kept lines
    // of other owners stay for their own passes.
    for (auto it = s.KeptSettingLines.begin(); it != s.KeptSettingLines.end();) {
        const IniRow* r = FindIniRow(it->first);
        it = r != nullptr && r->owner == IniOwner::Main ? s.KeptSettingLines.erase(it)
                                                        : std::next(it);
    }
    s.KeptUserPrograms.clear();
    // MainWindowEffects can turn this on but has no branch that turns it off, so it has to be
    // cleared here.
    s.OldStyleDialogs = false;
    for (const IniRow& r : IniRows())
        if (r.owner == IniOwner::Main && !r.reset.empty())
            SetRowValue(w, r, std::string(r.reset));
    if (w.Main == nullptr)
        return;
    for (MenuItem* m : UserProgramItems(w.Main))
        m->Visible = false;
    // The key for "Form1.amongconn1.checked" hides these two items and no key shows them again.
    // This stands after the loop above because SetRowValue can run those effects.
    for (const char* name : {"ReportMatrix1", "UpperTriangleonly1"})
        if (MenuItem* m = w.Main->FindMenuItem(name))
            m->Visible = true;
    if (!LargeEdition)
        if (MenuItem* m = w.Main->FindMenuItem("HideDrawingButtons1"))
            m->Checked = false;
}

// Reads the rows of the given windows; the keys of others are passed by.
bool ReadOwnedRows(SettingsWindows& w, const std::string& path,
                   std::initializer_list<IniOwner> owners) {
    TextFileReader in;
    // Opened before anything is erased, so a file that cannot be opened leaves the kept lines as
    // they were.
    if (!in.Open(path, TextEncoding::Ansi))
        return false;
    // The window's options go back to their defaults first.
    auto& kept = w.s.KeptSettingLines;
    auto owned = [&](IniOwner o) {
        return std::find(owners.begin(), owners.end(), o) != owners.end();
    };
    // The main window's kept lines were already erased by ResetMainWindow. For the other owners,
    // lines from an earlier load must go, or a key gone from the file would live on.
    if (!owned(IniOwner::Main))
        for (auto it = kept.begin(); it != kept.end();) {
            const IniRow* r = FindIniRow(it->first);
            it = r != nullptr && owned(r->owner) ? kept.erase(it) : std::next(it);
        }
    std::string line;
    while (in.ReadLine(line)) {
        std::size_t p = 1;
        const std::string key = LineKey(line, p);
        // Handled before the table lookup: the key's presence turns the option off, whatever its
        // line holds.
        if (key == "Form9.ProdHier" && owned(IniOwner::Options)) {
            w.s.Options.ProdHier = false;
            continue;
        }
        const IniRow* r = FindIniRow(key);
        if (r == nullptr || !owned(r->owner))
            continue;
        // ReadUserProgram takes further lines from the same reader, so the loop goes on behind the
        // whole record.
        if (r->form == IniForm::UserPrograms)
            ReadUserProgram(w, in, line, p);
        else
            ReadRowLine(w, *r, line, p);
        // A check box set by reading acts as if it had been clicked.
        if (r->key == "Form9.CheckBox1.Checked" || r->key == "Form9.CheckBox12")
            CheckBox1Click(w.s);
    }
    return true;
}

} // namespace

bool ReadMainWindowSettings(SettingsWindows& w, const std::string& path) {
    {
        // A trial opening in its own scope: ResetMainWindow must not run for a file that cannot be
        // read, and ReadOwnedRows opens the file afresh.
        TextFileReader probe;
        if (!probe.Open(path, TextEncoding::Ansi))
            return false;
    }
    ResetMainWindow(w);
    ReadOwnedRows(w, path, {IniOwner::Main});
    // The normalization items' marks are those the file names; the default
    // one when it names none.
    if (w.Remembered != nullptr)
        MarkNormalizeFlowWhenNoneIs(*w.Remembered);
    // Called after the marks are settled, so the callback meets the finished state.
    if (w.AfterMainWindowRead)
        w.AfterMainWindowRead();
    return true;
}

// Resets the option flags only after the trial opening, then reads the option rows. Changed is
// called once at the end, not for each row.
bool LoadOptions(SettingsWindows& w, const std::string& path) {
    {
        TextFileReader probe;
        if (!probe.Open(path, TextEncoding::Ansi))
            return false;
    }
    ResetOptionFlags(w.s.Options);
    ReadOwnedRows(w, path, {IniOwner::Options});
    w.s.Options.Changed();
    return true;
}

bool ReadDrawSettings(SettingsWindows& w, const std::string& path) {
    {
        TextFileReader probe;
        if (!probe.Open(path, TextEncoding::Ansi))
            return false;
    }
    // Without a draw window there is nothing to reset, but the pass still runs so that its lines
    // are kept.
    if (w.Draw != nullptr)
        w.Draw->ResetDrawSettings();
    return ReadOwnedRows(w, path, {IniOwner::Draw});
}

bool LoadExportDefaults(SettingsWindows& w, const std::string& path) {
    {
        TextFileReader probe;
        if (!probe.Open(path, TextEncoding::Ansi))
            return false;
    }
    // The flags go back first because a flag written by its mere presence could not otherwise be
    // switched off by leaving it out.
    if (w.ExportValues != nullptr)
        ResetExportFlags(*w.ExportValues);
    const bool ok = ReadOwnedRows(w, path, {IniOwner::Export});
    if (w.ExportValues != nullptr)
        w.ExportValues->Changed();
    return ok;
}

// Looks for its two keys directly, without the key table. With a window, reading stops at the
// height, so a width further down is not applied; without one the whole file is read and the lines
// are kept.
bool LoadBlockModelWindow1M(SettingsWindows& w, const std::string& path) {
    TextFileReader in;
    if (!in.Open(path, TextEncoding::Ansi))
        return false;
    std::string line;
    while (in.ReadLine(line)) {
        std::size_t p = 1;
        const std::string key = LineKey(line, p);
        if (key != "Form1m.Width" && key != "Form1m.Height")
            continue;
        if (w.OneMode == nullptr) {
            w.s.KeptSettingLines[key] = line;
            continue;
        }
        const int value = StringToInt(ReadQuotedTokenSigned(line, p));
        if (key == "Form1m.Width") {
            w.OneMode->Width = value;
        } else {
            w.OneMode->Height = value;
            break; // the height ends the window's reading
        }
    }
    return true;
}

bool LoadBlockModelWindow2M(SettingsWindows& w, const std::string& path) {
    TextFileReader in;
    if (!in.Open(path, TextEncoding::Ansi))
        return false;
    // This key counts by its presence alone, so the line from an earlier file must be dropped
    // before reading. Width and height need no such step, as a new line replaces the old one.
    w.s.KeptSettingLines.erase("Form2m.IgnoreDiagonal");
    std::string line;
    while (in.ReadLine(line)) {
        std::size_t p = 1;
        const std::string key = LineKey(line, p);
        if (key != "Form2m.Width" && key != "Form2m.Height" && key != "Form2m.IgnoreDiagonal")
            continue;
        if (w.TwoMode == nullptr) {
            w.s.KeptSettingLines[key] = line;
            continue;
        }
        if (key == "Form2m.IgnoreDiagonal") {
            // Checks the box (never unchecks it) and ends the reading.
            if (auto* box = dynamic_cast<CheckBox*>(w.TwoMode->FindControl("IgnoreDiagonal")))
                box->Checked = true;
            // Size lines below this one are therefore not applied to an open window.
            break;
        }
        const int value = StringToInt(ReadQuotedTokenSigned(line, p));
        if (key == "Form2m.Width")
            w.TwoMode->Width = value;
        else
            w.TwoMode->Height = value;
    }
    return true;
}

namespace {

// True when the file holds a line beyond the readers' limit, which would
// end every reading pass there.
bool HasOverlongLine(const std::string& path) {
    TextFileReader in;
    if (!in.Open(path, TextEncoding::Ansi))
        return false;
    std::string line;
    // Runs until the reader stops, either at the end of the file or at a line too long;
    // LineTooLong then tells which it was. A file that will not open gives false here, and the
    // later pass reports it.
    while (in.ReadLine(line)) {
    }
    return in.LineTooLong();
}

void KeepMissingBlockmodelLines(SettingsWindows& w, const std::string& path) {
    TextFileReader in;
    if (!in.Open(path, TextEncoding::Ansi))
        return;
    std::string line;
    while (in.ReadLine(line)) {
        std::size_t p = 1;
        const std::string key = LineKey(line, p);
        const IniRow* r = FindIniRow(key);
        // emplace leaves an existing entry alone, so lines held from before win over those in the
        // file.
        if (r != nullptr && r->owner == IniOwner::Blockmodel)
            w.s.KeptSettingLines.emplace(key, line);
    }
}

} // namespace

// Loads the whole file as one command. Every path out must pass EndCommandWithTime to match
// BeginCommand.
bool LoadIniFile(SettingsWindows& w, const std::string& path, bool logLine) {
    Session& s = w.s;
    BeginCommand(s, "Loading INI File");
    if (HasOverlongLine(path)) {
        // Nothing is changed: the keys after the line would be missing.
        ShowWarning(s, std::string(LineTooLongText));
        EndCommandWithTime(s);
        return false;
    }
    if (w.Options != nullptr)
        w.Options->Close();
    // This pass alone decides success; the results of the later ones are not looked at.
    const bool ok = ReadMainWindowSettings(w, path);
    if (ok) {
        LoadOptions(w, path);
        ReadDrawSettings(w, path);
        LoadExportDefaults(w, path);
        if (w.Report != nullptr)
            LoadReportWindowSettings(*w.Report, path);
        else
            ReadOwnedRows(w, path, {IniOwner::Report});
        // The blockmodeling windows read their keys at start-up only; a run
        // without them keeps those it holds and, for the others, the lines
        // as read, to write them back.
        if (w.OneMode == nullptr && w.TwoMode == nullptr)
            KeepMissingBlockmodelLines(w, path);
    }
    if (!ok)
        ShowWarning(s, "Cannot open file " + path);
    else if (logLine)
        s.Hooks.Log(FileDirectiveLine(LoadIniDirective, path));
    // The recent-file hook follows the end of the command and is reached on success only.
    EndCommandWithTime(s);
    if (ok)
        s.Hooks.RecentFile(path);
    return ok;
}

bool LoadIniFile(Session& s, const std::string& path, bool logLine) {
    if (s.IniWindows != nullptr)
        return LoadIniFile(*s.IniWindows, path, logLine);
    // Without registered windows the load still works on the session: values bound to it are set,
    // and rows that need a window are kept as lines.
    SettingsWindows none(s);
    return LoadIniFile(none, path, logLine);
}

} // namespace vanzo
