// The Draw menu and the network panel's Draw Network button: the drawn
// objects are checked against the network and the largest network the
// Options window allows to draw, the view is set, and the drawing's
// definition paints and logs it.
#include "mainwindow/menus/draw_menu_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/command_needs.h"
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

// True means the drawing must stop, and the user has then already been told why. A network of
// exactly the limit passes: with a limit of 5000, 5000 vertices are drawn and 5001 bring the
// warning.
bool TooLarge(Session& s, const net1& net) {
    if (net.dimen <= s.Options.MaxVerticesToDraw)
        return false;
    ShowWarning(
        s, "If you want to draw networks of such size\nenlarge max. number of vertices to draw "
           "in Options/ReadWrite.\nCurrent max. number of vertices is " +
               IntToString(s.Options.MaxVerticesToDraw) + ".");
    return true;
}

// A network of at least one vertex whose vertices have records.
bool HasDrawableNetwork(const Session& s) {
    const net1* net = s.CurrentNetwork;
    // Vertices are numbered from 1, so the record of the last one sits at index dimen and the
    // array needs dimen + 1 entries: 3 vertices need a size of at least 4. Testing dimen >= 1
    // first also keeps a negative count out of the unsigned cast.
    return net != nullptr && net->dimen >= 1 && FullVertexData &&
           net->vd.size() > static_cast<std::size_t>(net->dimen);
}

// A missing network, an empty one, a missing partition and a different size all give the same
// false, so they share one message. The null tests come before the sizes are read.
bool PartitionFits(const Session& s) {
    const net1* net = s.CurrentNetwork;
    const clu1* part = s.CurrentPartition;
    return net != nullptr && net->dimen >= 1 && part != nullptr && part->dimen == net->dimen;
}

// The same rule as for the partition, applied to the current vector. SetsDrawView relies on it
// when it dereferences CurrentVector without a test of its own.
bool VectorFits(const Session& s) {
    const net1* net = s.CurrentNetwork;
    const vec* vector = s.CurrentVector;
    return net != nullptr && net->dimen >= 1 && vector != nullptr && vector->dimen == net->dimen;
}

// Both are compared with the same network, so passing also means that the partition and the vector
// have equal sizes.
bool PartitionAndVectorFit(const Session& s) {
    return PartitionFits(s) && VectorFits(s);
}

// The checks of each drawing, in order; the second vector is not checked
// here (the painter checks it).
constexpr Need NetworkNeeds[] = {{&HasNetwork, "Network needed."}, {&HasDrawableNetwork, ""}};
// The size check stands first so that a wrong partition is reported; the second need has an empty
// message, which SetsDrawView takes as a silent stop.
constexpr Need PartitionNeeds[] = {{&PartitionFits, "Network and Partition of equal size needed."},
                                   {&HasDrawableNetwork, ""}};
constexpr Need VectorNeeds[] = {{&VectorFits, "Network and Vector of equal size needed."},
                                {&HasDrawableNetwork, ""}};
constexpr Need PartitionAndVectorNeeds[] = {
    {&PartitionAndVectorFit, "Network, Partition, and Vector of equal size needed."},
    {&HasDrawableNetwork, ""}};
// No partition is checked because the drawing creates its own from the network's size. A missing
// network therefore stops this drawing without a message, unlike the plain network drawing.
constexpr Need NullPartitionNeeds[] = {{&HasDrawableNetwork, ""}};

// The spans point at the constexpr arrays above, which live as long as the program. The return
// after the switch covers a value outside the enumerators.
constexpr std::span<const Need> NeedsOf(DrawnObjects what) {
    switch (what) {
    case DrawnObjects::Network:
        return NetworkNeeds;
    case DrawnObjects::Partition:
        return PartitionNeeds;
    case DrawnObjects::Vectors:
        return VectorNeeds;
    case DrawnObjects::PartitionAndVectors:
        return PartitionAndVectorNeeds;
    case DrawnObjects::NullPartition:
        return NullPartitionNeeds;
    }
    return NetworkNeeds;
}

// NullPartition counts as without vectors here, so it gets no vector check and no message about
// negative values.
constexpr bool WithVectors(DrawnObjects what) {
    return what == DrawnObjects::Vectors || what == DrawnObjects::PartitionAndVectors;
}

} // namespace

// The menu rows use this as their enabling condition. The large editions answer false even when a
// Draw window exists.
bool DrawWindowConnected(const TForm1& f) {
    return f.DrawWindow != nullptr && !LargeEdition;
}

// Runs in a fixed order: show the window if asked, check the needs, report negative values, check
// the size limit, create the null partition, then set the view. A false result leaves the zoom,
// the shown objects and the second and third partitions as they were, since these are written
// after the last check.
template <DrawnObjects What, SecondVectorSource Second, bool ShowsFirst>
bool SetsDrawView(TForm1& f) {
    Session& s = f.S();
    TForm8* w = f.DrawWindow;
    if (w == nullptr)
        return false;
    // This comes before the needs are checked, so the window can appear and the drawing still be
    // refused, for instance when the partition has another size than the network.
    if (const net1* net = s.CurrentNetwork;
        ShowsFirst && net != nullptr && net->dimen <= s.Options.MaxVerticesToDraw)
        w->Show();
    // The needs are tried in table order and the first unmet one decides the message. Past this
    // block the network is known to exist with vertex records, and so are the objects named by
    // What, which the dereferences below depend on.
    if (const Need* missing = FirstMissingNeed(s, NeedsOf(What))) {
        if (!missing->message.empty())
            ShowWarning(s, std::string(missing->message));
        return false;
    }
    if constexpr (WithVectors(What)) {
        const vec& vector = *s.CurrentVector;
        // Values are stored from index 1. The loop leaves at the first negative value, so the
        // message appears once however many there are, and the vector itself is not changed here.
        for (vint v = 1; v <= vector.dimen; ++v)
            if (vector.p[static_cast<std::size_t>(v)] < 0) {
                DialogsOf(s).ShowMessage("Negative values treated as positive.");
                break;
            }
    }
    // The limit is tested before the null partition is created, so a network too large to draw
    // leaves no unused partition in the list.
    if (TooLarge(s, *s.CurrentNetwork))
        return false;
    if constexpr (What == DrawnObjects::NullPartition) {
        // One class number, 0, for as many vertices as the network has. The next line reads
        // CurrentPartition to show the new object, so the creation has to come first.
        CreateConstantPartition(s, s.CurrentNetwork->dimen, 0);
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    }
    // A default rectangle drops any zoom left from the previous drawing.
    w->ZoomWindow = ZoomRect{};
    // True for Partition, PartitionAndVectors and NullPartition; the other two kinds switch off a
    // partition shown before.
    w->PartitionShown = What != DrawnObjects::Network && What != DrawnObjects::Vectors;
    // NullPartition skips the assignment, so VectorShown keeps the value the last drawing gave it.
    if constexpr (What != DrawnObjects::NullPartition)
        w->VectorShown = WithVectors(What);
    w->VectorChoice = Second;
    // With the option off the pointer is set to null, so a partition found for an earlier drawing
    // does not linger in the session.
    s.SecondPartition = w->Options.FontColorBySecondPartition
                            ? FindSecondPartition(s, f.Drugipart.Visible, f.Drugipart.Text)
                            : nullptr;
    s.ThirdPartition = w->Options.FontSizeByThirdPartition
                           ? FindThirdPartition(s, f.TretjiPart.Visible, f.TretjiPart.Text)
                           : nullptr;
    return true;
}

// The template's body is in this source file while DrawItem in the header takes its address, so
// the combinations used by the menu table are instantiated here by name. The button's
// combinations, with ShowsFirst false, need no entry because NetButton1Click below uses them in
// this same file.
template bool SetsDrawView<DrawnObjects::Network, SecondVectorSource::None, true>(TForm1&);
template bool SetsDrawView<DrawnObjects::Partition, SecondVectorSource::None, true>(TForm1&);
template bool SetsDrawView<DrawnObjects::Vectors, SecondVectorSource::None, true>(TForm1&);
template bool SetsDrawView<DrawnObjects::Vectors, SecondVectorSource::Selector, true>(TForm1&);
template bool
SetsDrawView<DrawnObjects::PartitionAndVectors, SecondVectorSource::None, true>(TForm1&);
template bool
SetsDrawView<DrawnObjects::PartitionAndVectors, SecondVectorSource::Selector, true>(TForm1&);
template bool SetsDrawView<DrawnObjects::NullPartition, SecondVectorSource::None, false>(TForm1&);

// Turns the panel's check boxes into window options, unchecks boxes whose object is missing or
// does not fit, and draws what is left. A partition of the wrong size thus leads to a message and
// a drawing without it, not to a refusal.
void NetButton1Click(TForm1& f) {
    Session& s = f.S();
    TForm8* w = f.DrawWindow;
    if (w == nullptr)
        return;
    const net1* net = s.CurrentNetwork;
    // This is the one combination that ends the click without a drawing. It is tested before any
    // window option is written, so the window keeps its former modes.
    if (f.VectButton2.Checked && f.Drugivekt.Visible && !f.VectButton1.Checked) {
        ShowWarning(s, "If Second Vector is checked First Vector must be checked as well.");
        f.VectButton2.Checked = false;
        f.Changed();
        return;
    }
    // Without a network this and the later corrections are skipped; the boxes stay checked and the
    // needs of the chosen drawing give the message.
    if (f.ClsButton.Checked && net != nullptr && s.CurrentCluster == nullptr) {
        DialogsOf(s).ShowMessage("No Cluster selected.");
        f.ClsButton.Checked = false;
    }
    w->Options.MarkClusterOnly = f.ClsButton.Checked;
    // A checked box counts while its selector is visible; a hidden second partition is treated as
    // not chosen.
    w->Options.FontColorBySecondPartition = f.ParButton2.Checked && f.Drugipart.Visible;
    // Both marking modes depend on the second partition, so they cannot stay on without it.
    if (!w->Options.FontColorBySecondPartition)
        w->Options.MarkSecondPartitionClusters = w->Options.MarkSecondPartitionSymbols = false;
    const bool symbols =
        w->Options.MarkSecondPartitionClusters || w->Options.MarkSecondPartitionSymbols;
    // When the second partition marks clusters or symbols, the two font items give way to the item
    // that colours symbols by the third partition.
    w->SecondPartitionforFont1.Visible = !symbols;
    w->UseThirdPartitionforFontSize1.Visible = !symbols;
    w->UseThirdPartitionforColorofSymbols1.Visible = symbols;
    // Depends on the option written above. SetsDrawView repeats this lookup with the option as it
    // stands after the corrections below.
    s.SecondPartition = w->Options.FontColorBySecondPartition
                            ? FindSecondPartition(s, f.Drugipart.Visible, f.Drugipart.Text)
                            : nullptr;
    w->Options.FontSizeByThirdPartition = f.ParButton3.Checked && f.TretjiPart.Visible;
    // One check box drives both uses of the third partition, so the two options are kept equal.
    w->Options.SymbolColorByThirdPartition = w->Options.FontSizeByThirdPartition;
    s.ThirdPartition = w->Options.FontSizeByThirdPartition
                           ? FindThirdPartition(s, f.TretjiPart.Visible, f.TretjiPart.Text)
                           : nullptr;
    if (f.ParButton1.Checked && net != nullptr &&
        (s.CurrentPartition == nullptr || s.CurrentPartition->dimen != net->dimen)) {
        DialogsOf(s).ShowMessage("First Partition does not match with First Network.");
        f.ParButton1.Checked = false;
    }
    // The option was on but the lookup found nothing: the box, the option and the marking modes
    // are cleared, and the items return to the state they have when no symbols are marked.
    if (w->Options.FontColorBySecondPartition && net != nullptr && s.SecondPartition == nullptr) {
        f.ParButton2.Checked = false;
        w->Options.FontColorBySecondPartition = false;
        w->SecondPartitionforFont1.Visible = true;
        w->Options.MarkSecondPartitionClusters = w->Options.MarkSecondPartitionSymbols = false;
        w->UseThirdPartitionforFontSize1.Visible = true;
        w->UseThirdPartitionforColorofSymbols1.Visible = false;
    }
    if (w->Options.FontSizeByThirdPartition && net != nullptr && s.ThirdPartition == nullptr) {
        f.ParButton3.Checked = false;
        w->Options.FontSizeByThirdPartition = w->Options.SymbolColorByThirdPartition = false;
    }
    if (f.VectButton1.Checked && net != nullptr &&
        (s.CurrentVector == nullptr || s.CurrentVector->dimen != net->dimen)) {
        DialogsOf(s).ShowMessage("First Vector does not match with First Network.");
        f.VectButton1.Checked = false;
        // The second vector may not stand without the first, the same rule as at the start of the
        // click, so it is unchecked together with it.
        if (f.VectButton2.Checked && f.Drugivekt.Visible)
            f.VectButton2.Checked = false;
    }
    f.Changed();
    // Read after the corrections, so a second vector unchecked above no longer counts.
    const bool second = f.VectButton2.Checked && f.Drugivekt.Visible;
    using enum DrawnObjects;
    constexpr SecondVectorSource None = SecondVectorSource::None;
    constexpr SecondVectorSource Selector = SecondVectorSource::Selector;
    // The boxes left checked choose the drawing. With the partition and both vectors checked it is
    // PartitionAndVectors with the selector; with the partition unchecked by a mismatch the same
    // click draws Vectors with the selector.
    if (f.ParButton1.Checked && f.VectButton1.Checked)
        RunMenuCommand(f, second ? DrawItem<PartitionAndVectors, Selector, false>
                                 : DrawItem<PartitionAndVectors, None, false>);
    else if (f.ParButton1.Checked)
        RunMenuCommand(f, DrawItem<Partition, None, false>);
    else if (f.VectButton1.Checked)
        RunMenuCommand(f, second ? DrawItem<Vectors, Selector, false>
                                 : DrawItem<Vectors, None, false>);
    else
        RunMenuCommand(f, DrawItem<Network, None, false>);
}

} // namespace vanzo
