/*
 * Connects the Draw window with the windows around it by filling in callbacks. ConnectDrawWindow
 * covers the selectors, the network editor, the browser and the colour page; ConnectExportOptions
 * covers the export settings, the outside programs and the colours of the export windows. The
 * callbacks keep references or pointers to the windows and the session, which must live as long as
 * the callbacks can be called.
 */
#include "mainwindow/draw_window_wiring.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/object_lists.h"
#include "draw/draw_window.h"
#include "export/colour_list_window.h"
#include "export/export_defaults_options.h"
#include "export/export_options_window.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/draw_menu_commands.h"
#include "mainwindow/menus/tools_menu_handlers.h"
#include "mainwindow/options_window.h"
#include "objects/vector_object.h"
#include "platform/shell.h"
#include "transform/network_window.h"

namespace vanzo {

void ConnectDrawWindow(TForm1& f, TForm8& draw, TForm2& editor, TForm9* options) {
    Session& s = f.S();
    f.DrawWindow = &draw;
    // The three look-ups pass on the selector's visibility and text as they are at the time of the
    // call, so a later choice by the user is seen without wiring again.
    draw.LookUpSecondPartition = [&f, &s] {
        return FindSecondPartition(s, f.Drugipart.Visible, f.Drugipart.Text);
    };
    draw.LookUpThirdPartition = [&f, &s] {
        return FindThirdPartition(s, f.TretjiPart.Visible, f.TretjiPart.Text);
    };
    draw.LookUpSecondVector = [&f, &s] {
        return FindSecondVector(s, f.Drugivekt.Visible, f.Drugivekt.Text);
    };
    draw.ShowVertexLinesEditor = [&editor](vint v) { editor.ShowVertexLinesEditor(v, -1); };
    editor.RedrawDrawWindow = [&draw] { draw.RedrawNetwork(draw.Options.MarkVerticesUsing, true); };
    // Only the browser the user located is started, and a failed start is told.
    draw.OpenAddress = [&f, &s](const std::string& address) {
        const std::string browser = ConfirmedProgramPath(f, OutsideProgram::WebBrowser);
        if (browser.empty())
            ShowWarning(s, "Locate the web browser first: \"Tools / Web Browser\"");
        else if (!StartProgram({browser, address}))
            ShowWarning(s, "Cannot start " + browser);
    };
    draw.AddPartitionTitle = [&f](const std::string& title) { ShowNewObject(f.Clustering, title); };
    // The kind is 'N' for the network, 'C' for the partition and 'V' for the vector. With another
    // letter, or with no current object of that kind, the texts stay as they are.
    draw.ShowCurrentTitle = [&f, &s](char kind) {
        if (kind == 'N' && s.CurrentNetwork != nullptr)
            f.Relations.Text = s.CurrentNetwork->vsebina;
        if (kind == 'C' && s.CurrentPartition != nullptr)
            f.Clustering.Text = s.CurrentPartition->vsebina;
        if (kind == 'V' && s.CurrentVector != nullptr)
            f.Vector.Text = s.CurrentVector->vsebina;
        f.Changed();
    };
    // The Options window may be absent; ShowColorPage is then not set here.
    if (options != nullptr)
        draw.ShowColorPage = [options](ColorPage table) {
            // The enum's value is used directly as the table number, where 1 and 2 are the
            // partition tables and other values mean the relation colours. The numbering of
            // ColorPage must keep to this.
            options->ShowClusterColorPage(static_cast<int>(table));
        };
    f.NetButton1.OnClick = [&f] { NetButton1Click(f); };
    f.UpdateCommandItems();
}

void ConnectExportOptions(TForm1& f, TForm8& draw, TForm10& options, TForm13& colors) {
    Session& s = f.S();
    draw.ExportOptions = &options;
    // The Draw window gets a pointer to the values and not a copy, so the options window must
    // outlive its use.
    draw.ExportValues = &options.Values();
    options.ColorList = &colors;
    draw.InkscapePath = [&f] { return ConfirmedProgramPath(f, OutsideProgram::Inkscape); };
    // VOSviewer's path is kept and confirmed as the Tools menu's programs are.
    draw.VosviewerPath = [&f] { return ConfirmedProgramPath(f, OutsideProgram::Vosviewer); };
    draw.X.LocateVosviewer1.OnClick = [&f] { LocateProgram(f, OutsideProgram::Vosviewer); };
    options.OldStyleDialogs = [&s] { return s.OldStyleDialogs; };
    // The session asks for the defaults through this hook, so they are taken from the options as
    // they stand at that moment.
    s.ReadGraphMLDefaults = [&options](GraphMLKeyDefaults& d) {
        ExportGraphMLDefaults(options.Values(), d);
    };
    options.PanelColor = [&f] { return f.Panel1.Color; };
    options.BoxColor = [&f] { return f.Relations.Color; };
    colors.PaintList = [&f](ListBox& list) {
        list.Color = f.ListBox1.Color;
        // The whole font is copied first and its colour replaced after; the other way round the
        // copy would overwrite the colour.
        list.Font = f.ListBox1.Font;
        list.Font.color = f.Relations.Font.color;
    };
}

} // namespace vanzo
