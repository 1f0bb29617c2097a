// Steps shared by the rows of several command tables.
#pragma once

#include <string>

namespace vanzo {

struct MacroCall;

// The renaming lines (NETNAME, CLUNAME, ...): the title becomes the number,
// ". ", the decoded name (the call's first argument, a rest), " (", the
// dimension and ")"; the log gets the kind letter, the number, the code and
// the name as it stood on the line.
void RenameFromLine(MacroCall& call, std::string& title, long long number, long long dimension);

// The log line of an edit replayed as it was read (PUT).
void LogLineAsRead(MacroCall& call);

} // namespace vanzo
