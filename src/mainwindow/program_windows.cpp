/*
 * Builds the windows of a run, ties them to the session and to each other, and then runs their
 * creation handlers. The constructor does the wiring through pointers, references and callbacks
 * into its own members, so the object must stay in place while they are used. Create comes
 * afterwards, when the handlers can already rely on those links.
 */
#include "mainwindow/program_windows.h"

#include "core/frame/command_frame.h"
#include "mainwindow/blockmodeling_wiring.h"
#include "mainwindow/draw_window_wiring.h"
#include "mainwindow/network_commands_wiring.h"
#include "mainwindow/object_commands_wiring.h"
#include "mainwindow/object_windows_wiring.h"
#include "mainwindow/options_openers.h"

namespace vanzo {

ProgramWindows::ProgramWindows(Session& s, Dialogs& dialogs)
    : Form1(s, dialogs), Form2(s), Form3(s), Form4(s), Form5(s), Form6(s), Form7(s), Form8(s),
      Form9(s), Form10(s, ExportValues), Form12(s), Form1m(s), Form2m(s), Ini(s), s_(s) {
    s.dialogs = &dialogs;
    s.Report = &Form4;
    InstallFrameHooks(s);
    // The other windows of the frame follow the main window.
    s.FrameWindows = {&Form1, &Form2, &Form3, &Form5, &Form6, &Form7, &Form8, &Form12};
    // The main window itself and Form11 are not in this list; Form11 is reached through
    // AboutWindow below.
    Form1.ChildWindows = {&Form7, &Form6, &Form5,  &Form12, &Form3,  &Form2, &Form4,
                          &Form8, &Form9, &Form10, &Form1m, &Form2m, &Form13};
    Ini.Main = &Form1;
    Ini.Remembered = &Form1.Remembered;
    Ini.Report = &Form4;
    Ini.Draw = &Form8;
    Ini.ExportValues = &ExportValues;
    Ini.Export = &Form10;
    Ini.OneMode = &Form1m;
    Ini.TwoMode = &Form2m;
    s.IniWindows = &Ini;
    ConnectObjectCommands(Form1);
    ConnectNetworkCommands(Form1, Form2);
    ConnectObjectWindows(Form1, {Form3, Form5, Form6, Form7, Form12});
    ConnectOptionsWindow(Form1, Form9, Ini);
    ConnectDrawWindow(Form1, Form8, Form2, &Form9);
    ConnectExportOptions(Form1, Form8, Form10, Form13);
    // Asked at each call, so a later change of the list's font is seen.
    Form8.ListFontBold = [this] { return Form1.ListBox1.Font.style.bold; };
    ConnectBlockmodelingWindows(Form1, Form1m, Form2m);
    Form1.AboutWindow = &Form11;
    Form1.FillAboutBox = [this] {
        Color fontColor = Form1.Relations.Font.color;
        vanzo::FillAboutBox(Form11, Form1.Caption, fontColor);
    };
}

ProgramWindows::~ProgramWindows() {
    // Cleared only while it still points here, so settings windows installed by someone else stay.
    if (s_.IniWindows == &Ini)
        s_.IniWindows = nullptr;
}

std::array<Form*, 15> ProgramWindows::InOrder() {
    return {&Form1, &Form2,  &Form3,  &Form4,  &Form5,  &Form6,  &Form7, &Form8,
            &Form9, &Form10, &Form11, &Form12, &Form1m, &Form2m, &Form13};
}

bool ProgramWindows::Create() {
    // Runs ahead of the loop because a refusal must stop the run before any other window's
    // handler; the loop then skips Form1 so that its handler does not run twice.
    Form1.Created();
    if (Form1.StartupRefused)
        return false;
    for (Form* f : InOrder()) {
        if (f != &Form1)
            f->Created();
    }
    return true;
}

} // namespace vanzo
