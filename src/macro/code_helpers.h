// Steps shared by the rows of several command tables.
#pragma once

#include <cstdint>
#include <string>

namespace vanzo {

struct MacroCall;
struct clu1;
struct Session;

// A selection list ("[...]") holding "?" while a macro file is played is
// asked again with the text between the brackets proposed; the answer is
// put back between brackets. False on Cancel.
bool ReaskSelection(MacroCall& call, std::string& selection, const std::string& caption,
                    const std::string& prompt);

// While a macro file is played, a number given as a number (not as a kind
// letter) is asked again with the value proposed. False on Cancel.
bool ReaskNumber(MacroCall& call, std::int64_t& value, bool givenAsNumber,
                 const std::string& caption, const std::string& prompt);

// The log line of an edit replayed as it was read (PUT).
void LogLineAsRead(MacroCall& call);

// The second network's VertexID object that a replayed SELECT2 line put in
// the second-partition slot, for the product or union that follows it (large
// editions; nullptr otherwise). The slot is cleared, so a later line without
// its own SELECT2 takes none.
const clu1* TakeSecondVertexIds(Session& s);

} // namespace vanzo
