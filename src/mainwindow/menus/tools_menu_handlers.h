// The Tools menu's handlers: locating the outside programs and the delimited
// files' properties (the delimited exports, Send to Excel and Send to R and
// SPSS are exchange/delimited_export_commands.h's,
// exchange/excel_send_commands.h's and exchange/program_send_commands.h's).
// They write nothing to the Report or the log themselves; the exchange
// writers do.
#pragma once

#include "core/frame/outside_programs.h"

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

// Locate items: an open dialog on the program's kept path; the chosen path
// becomes it.
void LocateRGui1Click(TForm1& f, MenuItem& item);
void LocateSPSS1Click(TForm1& f, MenuItem& item);
void LocateExcel1Click(TForm1& f, MenuItem& item);
void LocateVanzo1Click(TForm1& f, MenuItem& item);
void WebBrowser1Click(TForm1& f, MenuItem& item);
void InkscapeClick(TForm1& f, MenuItem& item);
// The Draw window's Export > 2D > VOSviewer > Locate VOSviewer.
void LocateVosviewer1Click(TForm1& f, MenuItem& item);

// Tools > Vanzo: the network alone, with the partition, the vector, or
// both; with default labels, or labels (and descriptions) from files.
void SendtoVanzo1Click(TForm1& f, MenuItem& item);
void withDefaultVertexLabels1Click(TForm1& f, MenuItem& item);
void withDefaultVertexLabels2Click(TForm1& f, MenuItem& item);
void withDefaultVertexLabels3Click(TForm1& f, MenuItem& item);
void SendtoVanzoAddVertexLabels1Click(TForm1& f, MenuItem& item);
void AddVertexLabelsfromFiles1Click(TForm1& f, MenuItem& item);
void AddVertexLabelsfromFiles2Click(TForm1& f, MenuItem& item);
void AddVertexLabelsfromFiles3Click(TForm1& f, MenuItem& item);
void andDescriptionsfromFiles1Click(TForm1& f, MenuItem& item);
void AddVertexLabelsandDescriptionsfromFiles1Click(TForm1& f, MenuItem& item);
void AddVertexLabelsandDescriptionsfromFiles2Click(TForm1& f, MenuItem& item);
void AddVertexLabelsandDescriptionsfromFiles3Click(TForm1& f, MenuItem& item);

// Tools > Delimited File Properties (BOM1 is a check item).
void Ascii1Click(TForm1& f, MenuItem& item);
void UTF81Click(TForm1& f, MenuItem& item);

} // namespace vanzo
