// The frame every command runs in: BeginCommand opens it with the command's
// title in the Report and in the log and disables the other windows,
// ReportLine writes the command's lines and lets pending window messages
// through, EndCommandWithTime closes it with the time spent. Also the message
// boxes commands use to refuse or to ask (the saves of window texts:
// core/frame/window_text_saves.h).
#pragma once

#include <functional>
#include <string>

namespace vanzo {

struct Session;
class Clock;
class Dialogs;
class TextFileReader;
class TextFileWriter;

// The run's clock (the system clock when the session has none) and dialogs
// (when the session has none, every question is cancelled).
const Clock& RunClock(const Session& s);
Dialogs& DialogsOf(Session& s);

// The lines of 78 "=" that frame a command's title.
inline const std::string FrameRule(78, '=');

void BeginCommand(Session& s, const std::string& title);
void BeginCommandWithoutWorking(Session& s, const std::string& title);
void ReportLine(Session& s, const std::string& text);
// Lets pending window messages through, as ReportLine does after each line:
// long computations call it now and then (through their progress hook) so
// that the windows repaint.
void LetMessagesThrough(Session& s);
void EndCommand(Session& s);
void EndCommandWithTime(Session& s);

// The time since the command began, as the time line writes it ("0:00:07").
std::string ElapsedSinceCommandStart(const Session& s);

// Points the session's object-model hooks at the frame.
void InstallFrameHooks(Session& s);

void ShowWarning(Session& s, const std::string& text);
// Runs a command. One that runs out of memory has its frame closed and says
// "Not enough memory!"; the program goes on. False when that happened.
bool RunCatchingOutOfMemory(Session& s, const std::function<void()>& command);
void ShowWarningAndFail(Session& s, const std::string& text, bool& ok);
// "It is not possible to write to file " and the path, through the frame's
// warning hook when one is installed; counts the failure in FailedSaves.
void ShowWriteFailure(Session& s, const std::string& path);
// The file is closed; a file being written is dropped, so a half-written
// file never replaces the one it was meant to replace.
void ShowWarningCloseAndFail(Session& s, const std::string& text, bool& ok, TextFileReader& file);
void ShowWarningCloseAndFail(Session& s, const std::string& text, bool& ok, TextFileWriter& file);
bool AskYesNo(Session& s, const std::string& text);

// The lines of "x.tmp" in the working folder, added to the Report under the
// caption between lines of 78 "-".
void CopyTempFileToReport(Session& s, const std::string& caption);

} // namespace vanzo
