// The Draw menu and the network panel's Draw Network button: the drawn
// objects are checked against the network and the largest network the
// Options window allows to draw, the drawing modes are set, the Draw window
// paints and the drawing is logged.
#include "mainwindow/menus/draw_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/object_lists.h"
#include "core/text/number_text.h"
#include "draw/draw_window.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "objects/vector_object.h"
#include "partitionops/one_partition.h"
#include "platform/dialogs.h"

namespace vanzo {

namespace {

// Says which objects are checked and shown. Whether a second vector joins in is not part of it:
// that travels separately in f.Draw.Tag.
enum class Drawn { Network, Partition, Vectors, PartitionAndVectors };

// Returns true after warning, and the callers then stop. The limit itself is still allowed: with a
// limit of 5000, the warning starts at 5001 vertices.
bool TooLarge(Session& s, const net1& net) {
    if (net.dimen <= s.Options.MaxVerticesToDraw)
        return false;
    ShowWarning(
        s, "If you want to draw networks of such size\nenlarge max. number of vertices to draw "
           "in Options/ReadWrite.\nCurrent max. number of vertices is " +
               IntToString(s.Options.MaxVerticesToDraw) + ".");
    return true;
}

bool Records(const net1& net) {
    // Indexing starts at 1, so 3 vertices need at least 4 entries. Both callers rule out a vertex
    // count below 1 before asking.
    return FullVertexData && net.vd.size() > static_cast<std::size_t>(net.dimen);
}

// Steps common to every draw command: the whole layout, the drawing modes,
// the second and third partitions, the picture and its log line.
void ShowDrawing(TForm1& f, bool partition, bool vectors) {
    // The caller must already have checked the window, the network and the drawn objects; nothing
    // is tested again here.
    Session& s = f.S();
    TForm8* w = f.DrawWindow;
    w->ZoomWindow = ZoomRect{};
    w->PartitionShown = partition;
    w->VectorShown = vectors;
    // Draw.Tag is 1 for a drawing with the second vector and 0 otherwise, and has to be set before
    // this point.
    w->VectorChoice = f.Draw.Tag;
    // The marking mode is replaced for the time of the redraw, and the old value is handed to
    // RedrawNetwork as an argument. It is put back before the log line is written, so the
    // temporary mode does not outlast the drawing.
    const std::uint8_t saved = w->MarkVerticesUsing;
    w->MarkVerticesUsing = 10;
    // Found again for every drawing, before the redraw. An unchecked item sets the pointer to null
    // and so drops a partition used earlier.
    s.SecondPartition = w->SecondPartitionforFont1.Checked
                            ? FindSecondPartition(s, f.Drugipart.Visible, f.Drugipart.Text)
                            : nullptr;
    s.ThirdPartition = w->UseThirdPartitionforFontSize1.Checked
                           ? FindThirdPartition(s, f.TretjiPart.Visible, f.TretjiPart.Text)
                           : nullptr;
    w->Show();
    w->RedrawNetwork(saved, true);
    w->MarkVerticesUsing = saved;
    w->LogDrawCommand();
}

// Checks the objects of the chosen kind, then the vertex records, the negative values and the size
// limit, and hands over to ShowDrawing when nothing has stopped it. A missing window ends it
// silently.
void DrawWith(TForm1& f, Drawn what) {
    Session& s = f.S();
    TForm8* w = f.DrawWindow;
    if (w == nullptr)
        return;
    // These kinds show no vector, so a 1 left by an earlier drawing with two vectors is cleared.
    // For the vector kinds the caller sets the tag.
    if (what == Drawn::Network || what == Drawn::Partition)
        f.Draw.Tag = 0;
    net1* net = s.CurrentNetwork;
    const clu1* part = s.CurrentPartition;
    const vec* vector = s.CurrentVector;
    // Every case returns unless its objects exist and match, so after the switch the network, and
    // the vector where one is drawn, can be dereferenced.
    switch (what) {
    case Drawn::Network:
        if (net == nullptr) {
            ShowWarning(s, "Network needed.");
            return;
        }
        if (net->dimen < 1 || !Records(*net))
            return;
        break;
    case Drawn::Partition:
        // The null tests stand before the size comparison, which reads both objects.
        if (net == nullptr || part == nullptr || part->dimen != net->dimen || net->dimen < 1) {
            ShowWarning(s, "Network and Partition of equal size needed.");
            return;
        }
        break;
    case Drawn::Vectors:
        if (net == nullptr || vector == nullptr || vector->dimen != net->dimen || net->dimen < 1) {
            ShowWarning(s, "Network and Vector of equal size needed.");
            return;
        }
        break;
    case Drawn::PartitionAndVectors:
        // Partition and vector are each compared with the network, which makes them equal to each
        // other as well.
        if (net == nullptr || part == nullptr || vector == nullptr || part->dimen != net->dimen ||
            vector->dimen != net->dimen || net->dimen < 1) {
            ShowWarning(s, "Network, Partition, and Vector of equal size needed.");
            return;
        }
        break;
    }
    // A network without vertex records ends the drawing without a message, after the size messages
    // have had their turn.
    if (!Records(*net))
        return;
    if (what == Drawn::Vectors || what == Drawn::PartitionAndVectors) {
        // Stops at the first negative value, so the user sees one message per drawing. The stored
        // values stay negative.
        for (vint v = 1; v <= vector->dimen; ++v)
            if (vector->p[static_cast<std::size_t>(v)] < 0) {
                DialogsOf(s).ShowMessage("Negative values treated as positive.");
                break;
            }
    }
    if (TooLarge(s, *net))
        return;
    // Both flags are passed for every kind: Network gives false and false, which switches off what
    // the previous drawing showed, and PartitionAndVectors gives true and true.
    ShowDrawing(f, what == Drawn::Partition || what == Drawn::PartitionAndVectors,
                what == Drawn::Vectors || what == Drawn::PartitionAndVectors);
}

// The menu items show the Draw window before the checks when a network exists
// that it may draw: one above the drawing limit leaves no empty window behind
// the warning.
void ShowFirst(TForm1& f) {
    // Does nothing without a window or a network, so it can be called before any check.
    const net1* net = f.S().CurrentNetwork;
    if (f.DrawWindow != nullptr && net != nullptr && net->dimen <= f.S().Options.MaxVerticesToDraw)
        f.DrawWindow->Show();
}

} // namespace

bool DrawWindowConnected(const TForm1& f) {
    return f.DrawWindow != nullptr && !LargeEdition;
}

// Like the other items that go through DrawWith, it shows the window first; the panel's button
// calls DrawWith directly and leaves that step out.
void Draw1Click(TForm1& f, MenuItem&) {
    ShowFirst(f);
    DrawWith(f, Drawn::Network);
}

void DrawPartition1Click(TForm1& f, MenuItem&) {
    ShowFirst(f);
    DrawWith(f, Drawn::Partition);
}

void DrawVector1Click(TForm1& f, MenuItem&) {
    // DrawWith does not touch the tag for vector kinds, so the 0 here is what undoes a second
    // vector chosen by an earlier item.
    f.Draw.Tag = 0;
    ShowFirst(f);
    DrawWith(f, Drawn::Vectors);
}

void DrawVectors1Click(TForm1& f, MenuItem&) {
    // Asks for the second vector as well. DrawWith checks the first vector alone against the
    // network.
    f.Draw.Tag = 1;
    ShowFirst(f);
    DrawWith(f, Drawn::Vectors);
}

void DrawVectorPartition1Click(TForm1& f, MenuItem&) {
    f.Draw.Tag = 0;
    ShowFirst(f);
    DrawWith(f, Drawn::PartitionAndVectors);
}

void DrawPartitionVectors1Click(TForm1& f, MenuItem&) {
    // The tag is the sole difference from the item with one vector; the checks and the shown kinds
    // are the same.
    f.Draw.Tag = 1;
    ShowFirst(f);
    DrawWith(f, Drawn::PartitionAndVectors);
}

// Makes its own checks because no Drawn value stands for a partition yet to be created. A missing
// network or missing records end it silently; the size limit still warns.
void DrawSelectAll1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    f.Draw.Tag = 0;
    const net1* net = s.CurrentNetwork;
    if (f.DrawWindow == nullptr || net == nullptr || net->dimen < 1 || !Records(*net))
        return;
    if (TooLarge(s, *net))
        return;
    // Created after the last check, so a refused drawing adds nothing to the partition list.
    CreateConstantPartition(s, net->dimen, 0);
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    // The window's own VectorShown is passed back in, so vectors stay shown or hidden as in the
    // last drawing.
    ShowDrawing(f, true, f.DrawWindow->VectorShown);
}

// Settles the check boxes first and draws last: the choices are copied to the checked state of the
// Draw window's items, objects that do not fit are unchecked with their boxes, and the remaining
// boxes select the drawing.
void NetButton1Click(TForm1& f) {
    Session& s = f.S();
    TForm8* w = f.DrawWindow;
    if (w == nullptr)
        return;
    const net1* net = s.CurrentNetwork;
    // Returns before any item of the Draw window is changed; the user has to click again after the
    // box is cleared.
    if (f.VectButton2.Checked && f.Drugivekt.Visible && !f.VectButton1.Checked) {
        ShowWarning(s, "If Second Vector is checked First Vector must be checked as well.");
        f.VectButton2.Checked = false;
        f.Changed();
        return;
    }
    if (f.ClsButton.Checked && net != nullptr && s.CurrentCluster == nullptr) {
        DialogsOf(s).ShowMessage("No Cluster selected.");
        f.ClsButton.Checked = false;
    }
    w->SelectedGroup1.Checked = f.ClsButton.Checked;
    w->SecondPartitionforFont1.Checked = f.ParButton2.Checked && f.Drugipart.Visible;
    // The two marking items need the second partition and are switched off with it, which also
    // makes symbols false below.
    if (!w->SecondPartitionforFont1.Checked)
        w->PartitionClasses1.Checked = w->ShapesBelongingtoPartitionClusters1.Checked = false;
    const bool symbols =
        w->PartitionClasses1.Checked || w->ShapesBelongingtoPartitionClusters1.Checked;
    w->SecondPartitionforFont1.Visible = !symbols;
    w->UseThirdPartitionforFontSize1.Visible = !symbols;
    w->UseThirdPartitionforColorofSymbols1.Visible = symbols;
    s.SecondPartition = w->SecondPartitionforFont1.Checked
                            ? FindSecondPartition(s, f.Drugipart.Visible, f.Drugipart.Text)
                            : nullptr;
    w->UseThirdPartitionforFontSize1.Checked = f.ParButton3.Checked && f.TretjiPart.Visible;
    // The third partition's font size and symbol colour are switched by the same box.
    w->UseThirdPartitionforColorofSymbols1.Checked = w->UseThirdPartitionforFontSize1.Checked;
    s.ThirdPartition = w->UseThirdPartitionforFontSize1.Checked
                           ? FindThirdPartition(s, f.TretjiPart.Visible, f.TretjiPart.Text)
                           : nullptr;
    // Starts from no second vector; the vector branches at the end set 1 when it is still wanted.
    f.Draw.Tag = 0;
    if (f.ParButton1.Checked && net != nullptr &&
        (s.CurrentPartition == nullptr || s.CurrentPartition->dimen != net->dimen)) {
        DialogsOf(s).ShowMessage("First Partition does not match with First Network.");
        f.ParButton1.Checked = false;
    }
    // Comes after the lookup, because the missing result is what shows that the chosen partition
    // cannot be used. Clearing the marking items means the visible items must be reset as well.
    if (w->SecondPartitionforFont1.Checked && net != nullptr && s.SecondPartition == nullptr) {
        f.ParButton2.Checked = false;
        w->SecondPartitionforFont1.Checked = false;
        w->SecondPartitionforFont1.Visible = true;
        w->PartitionClasses1.Checked = w->ShapesBelongingtoPartitionClusters1.Checked = false;
        w->UseThirdPartitionforFontSize1.Visible = true;
        w->UseThirdPartitionforColorofSymbols1.Visible = false;
    }
    if (w->UseThirdPartitionforFontSize1.Checked && net != nullptr && s.ThirdPartition == nullptr) {
        f.ParButton3.Checked = false;
        w->UseThirdPartitionforFontSize1.Checked = w->UseThirdPartitionforColorofSymbols1.Checked =
            false;
    }
    if (f.VectButton1.Checked && net != nullptr &&
        (s.CurrentVector == nullptr || s.CurrentVector->dimen != net->dimen)) {
        DialogsOf(s).ShowMessage("First Vector does not match with First Network.");
        f.VectButton1.Checked = false;
        // Unchecking the first vector alone would leave the combination that the start of the
        // click refuses.
        if (f.VectButton2.Checked && f.Drugivekt.Visible)
            f.VectButton2.Checked = false;
    }
    f.Changed();
    // Has to follow the corrections, which may just have unchecked the second vector.
    const bool second = f.VectButton2.Checked && f.Drugivekt.Visible;
    if (f.ParButton1.Checked && f.VectButton1.Checked) {
        // Set before DrawWith, since ShowDrawing copies the tag into the window's vector choice.
        f.Draw.Tag = second ? 1 : 0;
        DrawWith(f, Drawn::PartitionAndVectors);
    } else if (f.ParButton1.Checked) {
        DrawWith(f, Drawn::Partition);
    } else if (f.VectButton1.Checked) {
        f.Draw.Tag = second ? 1 : 0;
        DrawWith(f, Drawn::Vectors);
    } else {
        // Also reached when corrections have unchecked everything, so the network is still drawn
        // alone. Without a network, DrawWith gives the message.
        DrawWith(f, Drawn::Network);
    }
}

} // namespace vanzo
