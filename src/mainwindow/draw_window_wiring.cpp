#include "mainwindow/draw_window_wiring.h"

#include "core/model/object_lists.h"
#include "core/model/session.h"
#include "draw/draw_window.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/menu_handlers.h"
#include "mainwindow/options_window.h"
#include "objects/vector_object.h"
#include "platform/shell.h"
#include "transform/network_window.h"

namespace vanzo {

void ConnectDrawWindow(TForm1& f, TForm8& draw, TForm2& editor, TForm9* options) {
    Session& s = f.S();
    f.DrawWindow = &draw;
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
    editor.RedrawDrawWindow = [&draw] { draw.RedrawNetwork(draw.MarkVerticesUsing, true); };
    draw.OpenAddress = [&f](const std::string& address) {
        const std::string browser = f.Item("WebBrowser1").Hint;
        if (!browser.empty())
            StartProgram({browser, address});
    };
    draw.AddPartitionTitle = [&f](const std::string& title) { ShowNewObject(f.Clustering, title); };
    draw.ShowCurrentTitle = [&f, &s](char kind) {
        if (kind == 'N' && s.CurrentNetwork != nullptr)
            f.Relations.Text = s.CurrentNetwork->vsebina;
        if (kind == 'C' && s.CurrentPartition != nullptr)
            f.Clustering.Text = s.CurrentPartition->vsebina;
        if (kind == 'V' && s.CurrentVector != nullptr)
            f.Vector.Text = s.CurrentVector->vsebina;
        f.Changed();
    };
    if (options != nullptr)
        draw.ShowColorPage = [options](int table) { options->ShowClusterColorPage(table); };
    f.NetButton1.OnClick = [&f] { NetButton1Click(f); };
    f.UpdateCommandItems();
}

} // namespace vanzo
