// The log of the run: its name ("log<N>.log" with the smallest free N in the
// working folder), its header of object counters and current objects,
// recording into a macro file, and Macro > Add Message. Lines are appended
// one at a time by AppendLogLine (core/frame/log_line.h).
#pragma once

#include <string>

namespace vanzo {

struct Session;

// The header: the six BEGIN lines with the kinds' counters, a PARAM line for
// each kind with a current object, and an empty line.
std::string LogHeader(const Session& s);
// Rewrites the bound log file with the header. False when it cannot be written.
bool StartLogFile(Session& s);
// Binds the log to "log<N>.log" in the working folder, N the smallest number
// from 1 up with no such file (tested and taken in one step), and starts it.
bool OpenNewLogFile(Session& s);
// Creates "rep<N>.rep" in the working folder empty, N taken as for the log
// ("rep1.rep" in a fresh folder; an earlier run's report is kept), and
// keeps its full name as ReportFileName.
bool CreateReportFile(Session& s);

// The name a chosen macro file gets: ".mcr" appended unless the name has a
// "." four characters from its end.
std::string MacroFileName(const std::string& chosen);
// Asks the macro file in a save dialog; false on Cancel.
bool AskMacroFileName(Session& s, std::string& path);
// Binds the log to the macro file and writes its header; RecordingMacro
// becomes true. False (nothing changed) when the file cannot be written.
bool StartRecording(Session& s, const std::string& path);
// The caption of the Record item while recording.
std::string RecordingCaption(const std::string& path);
// Asks "Are you sure you want to stop recording?".
bool ConfirmStopRecording(Session& s);
// A fresh log is started; RecordingMacro becomes false.
bool StopRecording(Session& s);

// Macro > Add Message: asks a text and appends "Msg " and the text with its
// special characters as references.
void AddMacroMessage(Session& s);

} // namespace vanzo
