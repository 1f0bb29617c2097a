// Replaying a log or macro file line by line, or one given command line:
// the header lines set the numbering, a few macro words are carried out
// here, every command line goes to the dispatcher of its kind letter, and
// OBJECTS1..OBJECTS4 repeat the next line with increasing arguments.
#pragma once

#include "macro/macro_roles.h"

#include <string>

namespace vanzo {

struct MacroContext;
struct Session;

// Every role's offset: the number of the last object of its kind (the
// kind's counter less 1), as for a played file.
RoleOffsets OffsetsFromCounters(const Session& s);

// File mode (fileName not empty): plays the file. Single-line mode
// (fileName empty): carries out `line`. True when the run went through; a
// line that failed stops the run with "Abnormal termination of running
// macro file!". EXIT sets ctx.ExitRequested and ends the run.
bool RunMacro(MacroContext& ctx, const std::string& fileName, const RoleOffsets& offsets,
              const std::string& line = {});

// Plays a file as Macro > Play (macroMode true: commands ask their
// parameters again) or as a log (false) does: offsets from the counters,
// then DrawWindowOff cleared, the selectors refreshed, MacroMode cleared.
bool PlayMacroFile(MacroContext& ctx, const std::string& fileName, bool macroMode);

} // namespace vanzo
