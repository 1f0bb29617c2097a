// The Tools menu's handlers: locating the outside programs and the delimited
// files' properties (the delimited exports, Send to Excel and Send to R and
// SPSS are exchange/delimited_export_commands.h's,
// exchange/excel_send_commands.h's and exchange/program_send_commands.h's).
// They write nothing to the Report or the log themselves; the exchange
// writers do.
#pragma once

#include "core/frame/outside_programs.h"
#include "exchange/standard_edition_send.h"

#include <string>

namespace vanzo {

class TForm1;
class MenuItem;

// The path of the program that is the user's own: located in the Tools
// menu or confirmed there (OwnProgramPaths); else R and PSPP found on the
// path and the standard edition found beside the running program or on the
// path; else empty. A path that only a settings file names is never given.
std::string LocatedProgramPath(const TForm1& f, OutsideProgram program);
// The same for a command the user chose from a menu: when the path the
// Locate item keeps (the main window's remembered values) is one from a
// settings file that is not the user's own, the user is asked first
// whether to use it (kept as the user's own when yes, set back when no).
// While a macro plays nothing is asked.
std::string ConfirmedProgramPath(TForm1& f, OutsideProgram program);

// A user program slot of the Tools menu (its Hint: the path and the
// parameter text) that is not the user's own (kept with the Locate items'
// paths) was filled by a settings file: the user is asked first, naming the
// program and its arguments (shown). Yes keeps it as the user's own; No sets
// the slot back to the user's own program, or empties it when there is none.
// The result is the Hint to start, or empty. While a macro plays nothing is
// asked and only the user's own program is given.
std::string ConfirmedUserProgram(TForm1& f, MenuItem& slot, const std::string& shown);
// Keeps what a slot holds now as the user's own program (an emptied slot
// forgets it): after the user added, edited or removed it.
void KeepUserProgram(TForm1& f, MenuItem& slot);

// Locate items (and the Draw window's Export > 2D > VOSviewer > Locate
// VOSviewer): an open dialog on the program's kept path, with the program's
// file filter; the chosen path becomes it.
void LocateProgram(TForm1& f, OutsideProgram program);
template <OutsideProgram Program> void LocateItem(TForm1& f, MenuItem&) {
    LocateProgram(f, Program);
}

// Tools > Vanzo: the network alone, with the partition, the vector, or
// both; with default labels, or labels (and descriptions) from files. The
// clicked item becomes its submenu's default.
void SendToStandardEdition(TForm1& f, MenuItem& item, SentObjects which);
void SendToStandardEdition(TForm1& f, MenuItem& item, SentLabels labelled, SentObjects which);
template <SentObjects Which> void SendItem(TForm1& f, MenuItem& item) {
    SendToStandardEdition(f, item, Which);
}
template <SentLabels Labelled, SentObjects Which>
void SendWithLabelsItem(TForm1& f, MenuItem& item) {
    SendToStandardEdition(f, item, Labelled, Which);
}

// Tools > Delimited File Properties (BOM1 is a check item): the delimiter of
// the ASCII or the UTF8 files.
void AskDelimiter(TForm1& f, MenuItem& item, bool utf8);
template <bool Utf8> void DelimiterItem(TForm1& f, MenuItem& item) {
    AskDelimiter(f, item, Utf8);
}

} // namespace vanzo
