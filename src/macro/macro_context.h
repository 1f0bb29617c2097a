// What a replay works with: the session, the main window's selectors, the
// numbering of the run in progress, the state of Repeat Last Command, and
// the services of windows that the macro words reach (settings, Draw window,
// outside programs), which their owners plug in.
#pragma once

#include "core/frame/outside_programs.h"
#include "macro/macro_roles.h"
#include "macro/object_numbers.h"
#include "macro/object_selectors.h"
#include "platform/random.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vanzo {

struct Session;
class TForm8;

// The services a macro line can ask for beyond the object model. An empty
// slot means the service is not there; the runner then logs the line and
// goes on.
struct MacroServices {
    // LOADINI / SAVEINI with the settings file's name; false when it failed.
    std::function<bool(const std::string&)> LoadIni;
    std::function<bool(const std::string&)> SaveIni;
    // MEMORYSTATUS: the memory report of Info > Memory.
    std::function<void()> MemoryStatus;
    // EXCEL, WRITER, WRITESPSSNET, WRITESPSSVECPAR and the SVG pictures:
    // the path of the outside program that is the user's own (located or
    // confirmed in the Tools menu, or found as the Tools menu finds it);
    // empty when there is none. The program a replayed line names, or one a
    // settings file names and the user has not confirmed, is never started.
    std::function<std::string(OutsideProgram)> LocatedProgram;
    // The Draw window, which the E lines of pictures and layouts show and
    // paint (without it they change the layout only), and whose "Given z"
    // the GIVENZ line sets.
    TForm8* DrawWindow = nullptr;
    // BLOCKMODEL1M / BLOCKMODEL2M: a blockmodeling run with the model the
    // one-mode (false) or two-mode (true) window holds now and the main
    // window's start mode; false when the run was refused.
    std::function<bool(bool twoMode)> RunBlockModel;
    // EXIT: ends the program at once (the windowed program; the headless
    // run stops after the macro instead).
    std::function<void()> ExitProgram;
};

// Repeat Last Command and Run Command: the state that the Macro menu item
// and the Options window hold.
struct RepeatCommandState {
    RepeatCommandState() = default;
    RepeatCommandState(const RepeatCommandState&) = delete;
    RepeatCommandState& operator=(const RepeatCommandState&) = delete;
    // The repetition count proposed next time: the main window's remembered
    // value once connected (the settings file keeps it), else the state's own.
    int ownCount = 0;
    int* RepetitionCount = &ownCount;
    // The Fix items, in the order of MacroRole.
    std::array<bool, MacroRoleCount> Fix{};
    // The Run Command box: its command lines and its text (the line to run).
    std::vector<std::string> LastCommands;
    std::string CommandText;
    // The caption of the Options window while it repeats.
    std::string Caption = "  Options";
};

struct MacroContext {
    explicit MacroContext(Session& session) : s(session) {}
    Session& s;
    ObjectSelectors selectors;
    MacroServices services;
    MacroNumbering numbering;
    RepeatCommandState repeat;
    // The run's random generator (the main window's, once connected).
    Random ownRandom;
    Random* random = &ownRandom;
    // Set by EXIT: the caller ends the program after the run.
    bool ExitRequested = false;
    // Above 0 while macro lines run (a played file, Repeat Last Command):
    // the program then asks before it starts an outside program.
    int Playing = 0;
    // Why the line being carried out failed, when the failure showed no
    // message of its own (an object that is not there, a selection without
    // its end); the runner adds it to its closing message.
    std::string FailureReason;
};

} // namespace vanzo
