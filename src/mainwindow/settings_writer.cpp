/*
 * Writes the settings as an INI file by walking the row table in its order and turning each row
 * into no line, one line or several. A row is offered first to the window that owns it, then
 * handled by its form, and at last asked for its current value. Where no value can be had, the
 * line kept in the session is written back, so a setting survives a save made while nothing holds
 * it. Saving succeeds when the file both opens and closes without failure; otherwise the user gets
 * a message.
 */
#include "mainwindow/settings_file.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/report/report_services.h"
#include "core/text/number_text.h"
#include "draw/draw_window.h"
#include "export/export_defaults.h"
#include "export/export_options_window.h"
#include "mainwindow/ini_key_table.h"
#include "mainwindow/menus/user_programs.h"
#include "mainwindow/settings_row_values.h"
#include "platform/textfile.h"
#include "platform/ui/form.h"
#include "platform/utf8.h"

#include <string>
#include <vector>

namespace vanzo {

namespace {

constexpr TextWriteOptions IniFileOptions{TextEncoding::Ansi, LineEnd::CrLf};

// An empty result means that no line was kept, and the callers then write nothing. The kept text
// is a whole line: callers write it without putting the key in front.
std::string KeptLine(const Session& s, std::string_view key) {
    auto it = s.KeptSettingLines.find(std::string(key));
    return it == s.KeptSettingLines.end() ? std::string() : it->second;
}

// A flag's line is the bare key, so its presence is the whole message. A FlagOn row appears for
// "1" and a FlagOff row for "0"; with the opposite value the row leaves no line.
bool FlagWritten(const IniRow& r, const std::string& v) {
    return (r.form == IniForm::FlagOn && v == "1") || (r.form == IniForm::FlagOff && v == "0");
}

void WriteUserPrograms(SettingsWindows& w, TextFileWriter& file) {
    const auto items = UserProgramItems(w.Main);
    // No program items in the menu means the records kept in the session go back line by line, so
    // they are not lost.
    if (items.empty()) {
        for (const auto& rec : w.s.KeptUserPrograms)
            for (const auto& line : rec)
                file.WriteLine(line);
        return;
    }
    for (MenuItem* m : items) {
        if (!m->Visible)
            continue; // an emptied slot; the programs after it are kept
        file.WriteLine("Form1.EP " + std::string(Utf8Left(ProgramName(m->Caption), 197)));
        file.WriteLine(Utf8Left(m->Hint, 100));
        // Each program takes three lines: name, start of the hint, rest of the hint. A hint of 100
        // characters or fewer still gets a third line of one blank, which keeps the records
        // equally long.
        file.WriteLine(Utf8Length(m->Hint) > 100 ? std::string(Utf8Mid(m->Hint, 100, 200))
                                                 : std::string(" "));
    }
}

void WriteRow(SettingsWindows& w, TextFileWriter& file, const IniRow& r) {
    Session& s = w.s;
    std::string key(r.key);
    // A window that does not answer for the key lets the row fall through to the general handling
    // below.
    if (r.owner == IniOwner::Draw && w.Draw != nullptr) {
        std::vector<std::string> lines;
        if (w.Draw->DrawKeyLines(key, lines)) {
            for (const auto& line : lines)
                file.WriteLine(line);
            return;
        }
    }
    if (r.owner == IniOwner::Export) {
        std::vector<std::string> lines;
        if ((w.ExportValues != nullptr && ExportDefaultsKeyLines(*w.ExportValues, key, lines)) ||
            (w.Export != nullptr && w.Export->GeometryKeyLines(key, lines))) {
            for (const auto& line : lines)
                file.WriteLine(line);
            return;
        }
    }
    switch (r.form) {
    case IniForm::UserPrograms:
        WriteUserPrograms(w, file);
        return;
    case IniForm::Palette: {
        std::string line = key + " ";
        for (auto b : *SessionPalette(s, r.target.substr(2)))
            line += IntToString(b) + " ";
        file.WriteLine(line);
        return;
    }
    case IniForm::Symbols: {
        std::string line = key + " ";
        // DecodeUtf8 moves i past the character it reads, so the loop needs no step of its own.
        // Symbols are written as code numbers: "A" gives 65.
        for (std::size_t i = 0; i < s.PartitionSymbols.size();)
            line += IntToString(static_cast<std::int64_t>(DecodeUtf8(s.PartitionSymbols, i))) + " ";
        file.WriteLine(line);
        return;
    }
    case IniForm::Recent: {
        if (w.Main != nullptr) {
            // The item's name is the target without its first two and last eight characters; a
            // target of 20 characters gives a name of 10.
            if (MenuItem* m =
                    w.Main->FindMenuItem(std::string(r.target.substr(2, r.target.size() - 10)))) {
                const std::string name = RecentFileName(*m);
                if (!name.empty())
                    file.WriteLine(key + " " + name);
                return;
            }
        }
        break;
    }
    default:
        break;
    }
    if (r.form == IniForm::FlagGroup) {
        // Only the first of the group that is on.
        const auto rows = IniRows();
        // Each row of the group repeats this scan, and only the first row with a kept line finds
        // itself. If the second and third of three rows have lines, the second writes its own and
        // the others write nothing. Comparing addresses needs IniRows to give a view of one table,
        // not copies.
        for (const IniRow& g : rows) {
            if (g.group != r.group)
                continue;
            const std::string line = KeptLine(s, g.key);
            if (!line.empty()) {
                if (&g == &r)
                    file.WriteLine(line);
                return;
            }
        }
        return;
    }
    const auto value = GetRowValue(w, r);
    if (!value) {
        const std::string line = KeptLine(s, r.key);
        if (!line.empty())
            file.WriteLine(line);
        return;
    }
    switch (r.form) {
    case IniForm::FlagOn:
    case IniForm::FlagOff:
        if (FlagWritten(r, *value))
            file.WriteLine(key);
        return;
    // For this one key ".5" is written as "0.5"; other tokens go out unchanged.
    case IniForm::Token:
        // A token read back must not start with "." (it would be a quote).
        if (r.key == "Form1.LouvainCommunityDetectionAllPasses1" && !value->empty() &&
            (*value)[0] == '.')
            file.WriteLine(key + " 0" + *value);
        else
            file.WriteLine(key + " " + *value);
        return;
    default:
        file.WriteLine(key + " " + *value);
        return;
    }
}

} // namespace

void WriteIniFile(SettingsWindows& w, TextFileWriter& file, bool withReport) {
    if (withReport)
        BeginCommand(w.s, "Saving INI File");
    for (const IniRow& r : IniRows())
        WriteRow(w, file, r);
    if (withReport)
        EndCommandWithTime(w.s);
}

bool SaveIniFile(SettingsWindows& w, const std::string& path, bool withReport, LinkPolicy links) {
    TextFileWriter file;
    if (file.Open(path, IniFileOptions, links)) {
        WriteIniFile(w, file, withReport);
        if (file.Close())
            return true;
    }
    ShowWriteFailure(w.s, path);
    return false;
}

bool SaveIniFile(Session& s, const std::string& path, bool withReport) {
    if (s.IniWindows != nullptr)
        return SaveIniFile(*s.IniWindows, path, withReport);
    // A set built from the session alone takes the place of the windows, so the window branches in
    // WriteRow are passed over.
    SettingsWindows none(s);
    return SaveIniFile(none, path, withReport);
}

} // namespace vanzo
