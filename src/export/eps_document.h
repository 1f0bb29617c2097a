// The EPS/PS picture of a layout around its drawing: the header comments,
// the PostScript prolog (colour dictionary ColorDict and drawing dictionary
// GraphPic) and the trailer with the background, the drawing, the logo and
// the closing operators. The drawing itself is TWriterState::body.
#pragma once

#include "export/export_state.h"

#include <chrono>
#include <string>

namespace vanzo {

// Widens the tight box by the margins (never below 0 at the left and the
// bottom) and writes the header.
bool WriteEpsHeader(TWriterState& w);
// ColorDict and GraphPic; only the EPS kinds carry it.
bool WritePostScriptProlog(TWriterState& w);
// The legend, the dictionaries' opening, the background, the body, the
// logo and "showpage end end".
bool FinishEpsFile(TWriterState& w);

// "mm-dd-yyyy, hh:mm:ss" in local time: the header's creation date.
std::string EpsCreationDate(std::chrono::system_clock::time_point now);

} // namespace vanzo
