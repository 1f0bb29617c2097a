// The Macro menu: recording and playing macros, repeating the session or
// the last command, and storing the last command's constants as scalars.
// Playing and repeating wait disabled until the macro engine (and for the
// last command, the Options window) is connected.
#include "mainwindow/main_window.h"
#include "mainwindow/menus/main_menus.h"

namespace vanzo {

namespace {

bool HasMacroEngine(const TForm1& f) {
    return f.Macro != nullptr;
}
bool HasMacroEngineAndOptions(const TForm1& f) {
    return f.Macro != nullptr && f.Options != nullptr;
}

void Record1Click(TForm1& f, MenuItem&) {
    f.Record1Click();
}
void Addmessage1Click(TForm1& f, MenuItem&) {
    f.Addmessage1Click();
}
void Run1Click(TForm1& f, MenuItem&) {
    f.Run1Click();
}
void Repeat1Click(TForm1& f, MenuItem&) {
    f.Repeat1Click();
}
void RepeatLastCommandComplete1Click(TForm1& f, MenuItem&) {
    f.RepeatLastCommandComplete1Click();
}
void EditRepeatLastCommand1Click(TForm1& f, MenuItem&) {
    f.EditRepeatLastCommand1Click();
}
void SaveScalarsobtainedbylastcommand1Click(TForm1& f, MenuItem&) {
    f.SaveScalarsobtainedbylastcommand1Click();
}

constexpr MenuRow Rows[] = {
    // Checked while recording; the caption then names the macro file.
    Item(1, "Record1", "Record").Runs(&Record1Click),
    Item(1, "Addmessage1", "Add Message").Runs(&Addmessage1Click),
    Item(1, "Run1", "Play").Runs(&Run1Click).When(&HasMacroEngine),
    Item(1, "Repeat1", "Repeat Session").Runs(&Repeat1Click).When(&HasMacroEngine),
    Item(1, "RepeatLastCommandComplete1", "Repeat Last Command")
        .Runs(&RepeatLastCommandComplete1Click)
        .When(&HasMacroEngineAndOptions),
    Item(1, "EditRepeatLastCommand1", "Run Command")
        .Runs(&EditRepeatLastCommand1Click)
        .When(&HasMacroEngineAndOptions),
    Item(1, "SaveScalarsobtainedbylastcommand1",
         "Store constant(s) reported by Last Command to Scalar(s)")
        .Runs(&SaveScalarsobtainedbylastcommand1Click)
        .When(&HasMacroEngine),
};

} // namespace

std::span<const MenuRow> MacroMenuRows() {
    return Rows;
}

} // namespace vanzo
