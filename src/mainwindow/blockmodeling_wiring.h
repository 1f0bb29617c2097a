// Joins the two blockmodeling windows to the main window (the start mode,
// the check items of the run, the colours, the Blockmodeling* items) and to
// the macro engine (the replayed BLOCKMODEL1M / BLOCKMODEL2M lines run with
// the windows' state).
#pragma once

#include "blockmodel/blockmodeling_window.h"

#include <functional>

namespace vanzo {

class TForm1;
struct MacroContext;

void ConnectBlockmodelingWindows(TForm1& f, TForm1m& one, Tform2m& two);
// The replay service: the run of the window of the line's kind.
void ConnectBlockmodelingMacro(MacroContext& macro, TForm1m& one, Tform2m& two);

} // namespace vanzo
