// Joining the main window and the macro engine: the replay sees the main
// window's eleven selectors, the start-up replay and the command-line files
// go through the runner, and MEMORYSTATUS reaches Info > Memory.
#pragma once

#include "macro/macro_context.h"
#include "macro/object_selectors.h"

namespace vanzo {

class Dialogs;
class TForm1;

ObjectSelectors MainWindowSelectors(TForm1& form);

// Both must live as long as the window runs.
void ConnectMacroEngine(TForm1& form, MacroContext& macro, Dialogs& dialogs);

} // namespace vanzo
