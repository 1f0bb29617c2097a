#include "mainwindow/macro_wiring.h"

#include "macro/macro_runner.h"
#include "mainwindow/command_line_files.h"
#include "mainwindow/macro_file_services.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/tools_menu_handlers.h"

namespace vanzo {

ObjectSelectors MainWindowSelectors(TForm1& f) {
    ObjectSelectors s;
    s.Relations = &f.Relations;
    s.Clustering = &f.Clustering;
    s.Permutation = &f.Permutation;
    s.Cluster = &f.Cluster;
    s.Hierarchy = &f.Hierarchy;
    s.Vector = &f.Vector;
    s.Druginet = &f.Druginet;
    s.Drugipart = &f.Drugipart;
    s.TretjiPart = &f.TretjiPart;
    s.Drugiperm = &f.Drugiperm;
    s.Drugivekt = &f.Drugivekt;
    return s;
}

void ConnectMacroEngine(TForm1& f, MacroContext& macro, Dialogs& dialogs) {
    macro.selectors = MainWindowSelectors(f);
    macro.random = &f.Rng;
    macro.repeat.RepetitionCount = &f.Remembered.RepeatLastCommandCount;
    macro.services.MemoryStatus = [&f] { f.Memory1Click(); };
    macro.services.DrawWindow = f.DrawWindow;
    // Replayed lines start only the programs located in the Tools menu.
    macro.services.LocatedProgram = [&f](OutsideProgram p) { return LocatedProgramPath(f, p); };
    ConnectMacroFileServices(macro);
    // Replayed blockmodeling lines run with the blockmodeling windows' state.
    macro.services.RunBlockModel = f.Commands.RunBlockModel;
    // The start-up replay takes the logged arguments without asking.
    f.Commands.RunMacro = [&macro](const std::string& file) {
        return PlayMacroFile(macro, file, false);
    };
    f.Commands.RefreshObjectLists = [&macro] { RefreshObjectLists(macro.s, macro.selectors); };
    f.Commands.OpenFileByExtension = [&macro, &dialogs](const std::string& name) {
        return OpenCommandLineFile(name, dialogs, &macro);
    };
    // Play, Repeat Session and Store constant(s) of the Macro menu.
    f.Macro = &macro;
    f.UpdateCommandItems();
}

} // namespace vanzo
