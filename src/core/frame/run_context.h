// What a run keeps while commands run: the frame's hooks and bookkeeping,
// the Report and the log, the dialogs and the clock, the frame's windows,
// the stop request, the constants the last command reported and the macro
// mode. Session holds one; the command frame reads and changes it.
#pragma once

#include "core/frame/command_hooks.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vanzo {

class Clock;
class Dialogs;
class Form;
class ReportSink;
class ObjectFileOutput;
struct GraphMLKeyDefaults;

struct RunContext {
    // The direction of degrees, cores and neighbourhoods (0 input, 1 output,
    // 2 all): set by the Input / Output / All menu items and by replayed
    // lines that carry it.
    std::uint8_t DirectionMode = 0;

    // The main figure the running command reported (read by the macro engine).
    double ReportedConstant = 0;
    // The constants the last command that reports constants left, first
    // constant first (Repeat Last Command and SCALARS make vectors of them).
    std::array<double, 16> ReportedConstants{};

    // ---- Macro replay
    // True while a macro file is played: replayed commands ask their
    // parameters again, proposing the logged values; readers write their
    // title as a Report line instead of opening a command.
    bool MacroMode = false;
    // Set by DRAWWINDOW OFF: layouts neither show nor redraw the Draw window.
    bool DrawWindowOff = false;

    // The command frame, log and message boxes as the object model sees them.
    CommandHooks Hooks;

    // ---- Command frame, Report, log and dialogs
    // While not 0 the frame and ReportLine do nothing (the Options window's
    // Button4.Tag; set around Repeat Last Command).
    int ReportSuppressed = 0;
    // Monotonic milliseconds of the run's clock when the command began, and
    // of the last progress line.
    std::int64_t CommandStartTime = 0;
    std::int64_t LastProgressTime = 0;
    std::string WorkingFolder = ".";
    std::string ReportFileName;
    std::string LogFileName;
    // Saves that failed in this run (ShowWriteFailure): a macro line whose
    // save failed ends its macro, and a headless run ends with status 1.
    int FailedSaves = 0;
    // Bytes that CheckMemoryFor lets one allocation take; 0: what the
    // system has available (tests set a small figure).
    std::int64_t MemoryBudget = 0;
    bool RecordingMacro = false;
    // The last texts of the two-field and multi-field dialogs.
    std::array<std::string, 7> DialogValues;
    // The last line read from a text file; also the logged answer of a
    // replayed dividing-values question.
    std::string LineBuffer;
    // The output file open for the object-file writers: the project file
    // while its sections are written, or an exchange file.
    ObjectFileOutput* OutputFile = nullptr;
    // Not owned. Null Report: the frame writes nowhere; null clock: the
    // system clock; null dialogs: every question is cancelled.
    ReportSink* Report = nullptr;
    Dialogs* dialogs = nullptr;
    const Clock* clock = nullptr;
    // Fills the GraphML keys' defaults from the export options window (set
    // by the program; without it they keep the window's initial values).
    std::function<void(GraphMLKeyDefaults&)> ReadGraphMLDefaults;
    // The windows the frame disables, the main window first.
    std::vector<Form*> FrameWindows;
    // Frame bookkeeping: open between begin and end; the depth of message
    // passes made by ReportLine (above 0 while a command is running).
    bool FrameOpen = false;
    int MessagePassDepth = 0;
    // "#" typed in the Report while a command runs: ends the command and,
    // in a macro, the repetitions still to come (the runner clears it).
    bool StopRequested = false;

    // Set by the Draw window when a click on a vertex opens the network
    // editor; cleared when the editor is opened from the Network menu.
    bool FromDrawWindowFlag = false;
};

} // namespace vanzo
