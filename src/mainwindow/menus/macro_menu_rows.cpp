// The Macro menu: recording and playing macros, repeating the session or
// the last command, and storing the last command's constants as scalars.
// Playing and repeating wait disabled until the macro engine (and for the
// last command, the Options window) is connected.
#include "mainwindow/main_window.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/main_window_handler.h"

namespace vanzo {

namespace {

bool HasMacroEngine(const TForm1& f) {
    return f.Macro != nullptr;
}

bool HasMacroEngineAndOptions(const TForm1& f) {
    return f.Macro != nullptr && f.Options != nullptr;
}

constexpr MenuRow MacroMenuRowsTable[] = {
    // Checked while recording; the caption then names the macro file.
    Item(1, "Record1", "Record").Runs(&MainWindowHandler<&TForm1::Record1Click>),
    Item(1, "Addmessage1", "Add Message").Runs(&MainWindowHandler<&TForm1::Addmessage1Click>),
    Item(1, "Run1", "Play").Runs(&MainWindowHandler<&TForm1::Run1Click>).When(&HasMacroEngine),
    Item(1, "Repeat1", "Repeat Session")
        .Runs(&MainWindowHandler<&TForm1::Repeat1Click>)
        .When(&HasMacroEngine),
    Item(1, "RepeatLastCommandComplete1", "Repeat Last Command")
        .Runs(&MainWindowHandler<&TForm1::RepeatLastCommandComplete1Click>)
        .When(&HasMacroEngineAndOptions),
    Item(1, "EditRepeatLastCommand1", "Run Command")
        .Runs(&MainWindowHandler<&TForm1::EditRepeatLastCommand1Click>)
        .When(&HasMacroEngineAndOptions),
    Item(1, "SaveScalarsobtainedbylastcommand1",
         "Store constant(s) reported by Last Command to Scalar(s)")
        .Runs(&MainWindowHandler<&TForm1::SaveScalarsobtainedbylastcommand1Click>)
        .When(&HasMacroEngine),
};

} // namespace

std::span<const MenuRow> MacroMenuRows() {
    return MacroMenuRowsTable;
}

} // namespace vanzo
