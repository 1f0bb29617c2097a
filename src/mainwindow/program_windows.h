// The fifteen windows of the program, made once for the whole run and
// created in the program block's order: the main window first (its creation
// handler runs before any other window exists), then the network, partition,
// Report, permutation, cluster, hierarchy, Draw, Options, export options,
// about, vector, one-mode and two-mode blockmodeling and colour windows.
// Windows whose commands belong to later parts of the program are empty
// forms with their captions.
#pragma once

#include "about/about_window.h"
#include "blockmodel/blockmodeling_window.h"
#include "core/frame/session.h"
#include "core/report/report_window.h"
#include "draw/draw_window.h"
#include "export/colour_list_window.h"
#include "export/export_defaults.h"
#include "export/export_options_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/options_window.h"
#include "mainwindow/settings_file.h"
#include "objects/cluster_window.h"
#include "objects/hierarchy_window.h"
#include "objects/partition_window.h"
#include "objects/permutation_window.h"
#include "objects/vector_window.h"
#include "platform/ui/form.h"
#include "transform/network_window.h"

#include <array>

namespace vanzo {

class Dialogs;

class ProgramWindows {
public:
    ProgramWindows(Session& s, Dialogs& dialogs);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Runs every window's creation handler in the program block's order.
    // False when the main window's start-up was refused (the program ends).
    bool Create();

    // All fifteen, in creation order.
    std::array<Form*, 15> InOrder();

    // The export defaults: the export options window shows them, the
    // settings file keeps them, the Draw window's exports apply them. Made
    // before the windows, which hold it.
    ExportDefaults ExportValues;
    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
    TForm4 Form4;
    TForm5 Form5;
    TForm6 Form6;
    TForm7 Form7;
    TForm8 Form8;
    TForm9 Form9;
    TForm10 Form10;
    TForm11 Form11;
    TForm12 Form12;
    TForm1m Form1m;
    Tform2m Form2m;
    TForm13 Form13;
    // The windows the settings file reads and writes (Session::IniWindows).
    SettingsWindows Ini;

private:
    Session& s_;
};

} // namespace vanzo
