/*
 * Joins the Options window to the main window and opens its pages. While main.Options is null the
 * menu items do nothing; ConnectOptionsWindow sets it, along with the window's handlers. Creation
 * shows the session's options and then loads the settings file, and showing or activating the
 * window copies the main window's colours. The page openers hand a page and a title to ShowPage.
 */
#include "mainwindow/options_openers.h"

#include "core/frame/session.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/balance_menu_handlers.h"
#include "mainwindow/menus/clustering_menu_handlers.h"
#include "mainwindow/menus/constraint_menu_handlers.h"
#include "mainwindow/menus/fragment_menu_handlers.h"
#include "mainwindow/options_values.h"
#include "mainwindow/options_window.h"
#include "mainwindow/settings_file.h"
#include "mainwindow/signed_page.h"

#include <string>

namespace vanzo {

void TForm1::ReadOptions1Click() {
    if (Options != nullptr)
        Options->ShowOptionsPage();
}

void TForm1::Blockmodel1Click() {
    if (Options != nullptr)
        Options->ShowPage(Options->RadioGroup1, "  Blockmodel");
}

void TForm1::MissingValues1Click() {
    ReadOptions1Click();
}

void OptionsFormCreate(TForm1& main, TForm9& o, SettingsWindows& ini) {
    ShowOptionValues({o, main.S()});
    LoadOptions(ini, main.Settings.WorkingFolder + "/vanzo.ini");
}

void OptionsFormActivate(TForm1& main, TForm9& o) {
    if (o.SignedOptions.Visible)
        SetupSignedPartitionPanel(o, main.S());
    o.Color = main.Relations.Color;
    // The casts give the list a single element type; the two controls are of different classes, so
    // the type could not be deduced without them.
    for (Control* c :
         {static_cast<Control*>(&o.CheckListBox1), static_cast<Control*>(&o.LastCommands)})
        c->Color = main.ListBox1.Color;
    const Color font = main.Relations.Font.color;
    o.LastCommands.Font.color = font;
    for (Panel* p : {&o.Panel42, &o.Panel43, &o.Panel44}) {
        p->Font.color = font;
        p->Color = o.Panel41.Color;
    }
}

void ConnectOptionsWindow(TForm1& main, TForm9& o, SettingsWindows& ini) {
    main.Options = &o;
    o.Button8.OnClick = [&main] { DendrogramRunClick(main); };
    o.Button6.OnClick = [&main] { SignedPartitioningRunClick(main); };
    o.Button9.OnClick = [&main] { RelationalConstraintRunClick(main); };
    o.Button7.OnClick = [&main] { FragmentFindClick(main); };

    ini.Options = &o;
    o.OnCreate = [&main, &o, &ini] { OptionsFormCreate(main, o, ini); };
    // Shown by an opener, or brought to the front by the user.
    o.OnShow = [&main, &o] { OptionsFormActivate(main, o); };
    // Copies the handler just assigned, so this line must stay below the OnShow assignment.
    o.OnActivate = o.OnShow;
    main.UpdateCommandItems();
}

void ShowFragmentPage(TForm9& o) {
    o.ShowPage(o.GroupBox2, "  Searching for Fragments");
}

void ShowDendrogramPage(TForm1& main, TForm9& o, DendrogramRun mode) {
    main.Remembered.DendrogramPage = mode;
    const bool clustering = mode == DendrogramRun::Clustering;
    o.RadioGroup3.Visible = clustering;
    o.DendroSVGPDF.Visible = clustering;
    // The button and the panel height must be set before ShowPage, which sizes the window from the
    // page. With the bounds Layout gives, RUN comes to 224 + 152 + 5 = 381 for clustering and to
    // 179 + 17 + 5 = 201 otherwise, which makes the panel 416 or 236 high.
    o.Button8.Top = clustering ? o.RadioGroup3.Top + o.RadioGroup3.Height + 5
                               : o.Label14.Top + o.Label14.Height + 5;
    o.Panel32a.Height = o.Button8.Top + o.Button8.Height + 10;
    const char* caption = clustering                      ? "  Hierarchical Clustering"
                          : mode == DendrogramRun::SvgPdf ? "  SVG + PDF Dendrogram"
                                                          : "  EPS Dendrogram";
    o.ShowPage(o.Panel32a, caption);
}

void ShowRelationalConstraintPage(TForm9& o) {
    o.ShowPage(o.relconst, "  Clustering with Constraint");
}

void ShowMatrixPicturePage(TForm9& o) {
    o.ShowPage(o.GroupBox4, "  Export as Matrix to EPS + SVG + PDF");
}

} // namespace vanzo
