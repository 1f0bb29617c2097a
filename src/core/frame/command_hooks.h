// What the object model needs of the command frame, the log and the message
// boxes. The command frame fills these slots; an empty slot does nothing, so
// tests and headless code can leave the ones they do not watch.
#pragma once

#include <functional>
#include <string>

namespace vanzo {

struct CommandHooks {
    // Opens the command frame with its title line.
    std::function<void(const std::string&)> BeginCommand;
    // Writes one line to the Report.
    std::function<void(const std::string&)> ReportLine;
    // Appends one line to the log of the run.
    std::function<void(const std::string&)> AppendLogLine;
    // Closes the command frame with the time spent.
    std::function<void()> EndCommandWithTime;
    // A warning message box.
    std::function<void(const std::string&)> ShowWarning;
    // The time spent since the command began, as the frame writes it.
    std::function<std::string()> ElapsedTimeText;
    // Puts a file first in the File menu's list of recently used files.
    std::function<void(const std::string&)> AddRecentFile;

    void Begin(const std::string& title) const {
        if (BeginCommand)
            BeginCommand(title);
    }
    void Report(const std::string& line) const {
        if (ReportLine)
            ReportLine(line);
    }
    void Log(const std::string& line) const {
        if (AppendLogLine)
            AppendLogLine(line);
    }
    void End() const {
        if (EndCommandWithTime)
            EndCommandWithTime();
    }
    void Warn(const std::string& text) const {
        if (ShowWarning)
            ShowWarning(text);
    }
    void RecentFile(const std::string& name) const {
        if (AddRecentFile)
            AddRecentFile(name);
    }
    std::string Elapsed() const { return ElapsedTimeText ? ElapsedTimeText() : std::string(); }
};

} // namespace vanzo
