#include "mainwindow/macro_file_services.h"

#include "core/frame/session.h"
#include "macro/macro_context.h"
#include "mainwindow/settings_file.h"

#include <string>

namespace vanzo {

void ConnectMacroFileServices(MacroContext& macro) {
    Session& s = macro.s;
    MacroServices& services = macro.services;
    // The runner logs LOADINI and SAVEINI lines as they were read.
    services.LoadIni = [&s](const std::string& name) { return LoadIniFile(s, name, false); };
    services.SaveIni = [&s](const std::string& name) { return SaveIniFile(s, name, true); };
}

} // namespace vanzo
