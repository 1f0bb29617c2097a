// The user programs of the Tools menu: up to 25 slots (items EP11, EP21, ...
// EP251) that start a program the user chose, with fixed parameters. A slot
// is its menu item: Visible when it holds a program, Caption "n. name", Hint
// the program's path padded with blanks to 100 characters followed by the
// parameter text. Removing a program empties its slot and leaves the others
// in place; Add fills the first empty slot, and the program list and the
// settings file pass over empty slots, so no program after a gap is lost.
#pragma once

#include <string>
#include <vector>

namespace vanzo {

class TForm1;
class MenuItem;

inline constexpr std::size_t UserProgramPathWidth = 100;

// Sets Tools1's Tag (the menu index of the first slot) and Hint (the number
// of slots), and connects the list overlay ListBox1.
void PlaceUserProgramSlots(TForm1& f);

// The program's name in a slot's caption: the text after "n. ".
std::string ProgramName(const std::string& caption);

// The slots in order, as many as Tools1's Hint says.
std::vector<MenuItem*> UserProgramSlots(const TForm1& f);

void AddPro1Click(TForm1& f, MenuItem& item);
void EditProgram1Click(TForm1& f, MenuItem& item);
void RemoveProgram1Click(TForm1& f, MenuItem& item);
// Every slot item: starts its own program.
void UserProgramClick(TForm1& f, MenuItem& item);

// Fills ListBox1 with the occupied slots; true when it listed one.
bool ShowProgramList(TForm1& f);
void ListBox1DblClick(TForm1& f);
void ListBox1KeyPress(TForm1& f, char& key);

// Starts the program of a slot from its Hint: the path, and the parameter
// text as one argument when it is neither empty nor a single blank. Nothing
// happens for an empty slot; a failed start warns "Cannot run the program.".
void RunUserProgram(TForm1& f, const std::string& hint, bool visible);
// The argument vector RunUserProgram starts for a slot's Hint.
std::vector<std::string> UserProgramArguments(const std::string& hint);

// One line of the program list: the caption cut to 29 characters and padded
// to 30, the path cut to 59 and padded to 60, then the parameter text.
std::string ProgramListLine(const std::string& caption, const std::string& hint);

} // namespace vanzo
