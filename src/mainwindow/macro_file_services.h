// The files a replayed line reaches beyond the object model: the settings
// file (LOADINI, SAVEINI) and project files (RDVNZ, WRVNZ).
#pragma once

namespace vanzo {

struct MacroContext;

void ConnectMacroFileServices(MacroContext& macro);

} // namespace vanzo
