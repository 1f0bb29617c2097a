// The click handlers of the Draw window's layout commands: Layout > Energy,
// Tile Components, Circular, VOS Mapping, Pivot MDS, the Layers
// menu and Options > Interrupt.
#include "draw/layout_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "draw/draw_menu_handlers.h"
#include "draw/draw_window.h"
#include "layout/eigenvector_layout.h"
#include "layout/layout_transforms.h"
#include "layout/pivot_mds.h"
#include "layout/vos_mapping.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"

namespace vanzo {

namespace {

void Redraw(TForm8& w) {
    w.RedrawNetwork(w.Options.MarkVerticesUsing, true);
}

// Both null tests come before the sizes are compared, so a missing network or partition gives
// false and is never read through.
bool SizedPartition(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
           s.CurrentPartition->dimen == s.CurrentNetwork->dimen;
}

// The option is kept two below the number the layer routines get: a stored 0 gives 2, a stored 3
// gives 5.
int Resolution(const TForm8& w) {
    return w.Options.LayerResolution + 2;
}

} // namespace

void RunLayoutOnce(TForm8& w, void (*layout)(TForm8&, MenuItem&), MenuItem& item) {
    if (w.L.Busy)
        return;
    // The initialiser sets Busy and binds to it in one step; the destructor clears it on every way
    // out of the layout, an exception included. Without that, one failed layout would leave all
    // later clicks ignored.
    struct Guard {
        bool& busy;
        ~Guard() { busy = false; }
    } guard{w.L.Busy = true};
    layout(w, item);
}

// ---- Energy

void KamadaKawai(TForm8& w, MenuItem& item, EnergyLayoutKind kind) {
    Session& s = w.S();
    const bool needsPartition = kind == EnergyLayoutKind::KamadaInsideClusters ||
                                kind == EnergyLayoutKind::KamadaFixSelected;
    // Tested before the radio item changes, so a refused click leaves the earlier choice checked.
    if (needsPartition && !SizedPartition(s)) {
        ShowWarning(s, "Network and Partition of equal size needed.");
        return;
    }
    // The item becomes the checked one of its radio group.
    CheckRadioItem(w, item);
    RunEnergyLayout(w, kind);
}

void EnergyLayoutItem(TForm8& w, EnergyLayoutKind kind) {
    RunEnergyLayout(w, kind);
}

void FruchtermanFactor(TForm8& w, MenuItem&) {
    Session& s = w.S();
    LayoutMenus& l = w.L;
    const double before = l.FruchtFaktor;
    double f = before;
    bool ok = false;
    // A negative number asks again; cancelling, zero or a positive number ends the loop. With 1.5
    // before, -1 brings the dialog back, 0 keeps 1.5 and 2 is stored.
    for (;;) {
        ok = InputReal(s, "Factor", "Optimal distance among vertices", f, 2);
        if (!ok || f >= 0)
            break;
    }
    l.FruchtFaktor = ok && f > 0 ? f : before;
    l.Factor1.Caption = "Factor: " + RealToString(l.FruchtFaktor, 0, 2);
}

// ---- Interrupt

void InterruptEvery(TForm8& w, MenuItem&) {
    LayoutMenus& l = w.L;
    // Set before the dialog, so cancelling still turns the option on, with the old period.
    w.Options.InterruptEvery = true;
    std::int64_t period = l.InterruptPeriod;
    if (InputInteger(w.S(), "Interrupt period", "Interruput period in seconds", period) &&
        period >= 0)
        l.InterruptPeriod = period;
    // The settings code saves this caption and reads the period back as its second word, so the
    // number must stay in that place.
    l.InterruptEvery1.Caption = "Every " + IntToString(l.InterruptPeriod) + " seconds";
}

// ---- Layers

void AverageLayers(TForm8& w, LayerAveraging mode) {
    if (w.PartitionShown && AverageLayerCoordinates(w, mode))
        Redraw(w);
}

void TileLayersX(TForm8& w, MenuItem&) {
    if (!SizedPartition(w.S()))
        return;
    TileLayersInX(w, Resolution(w));
    Redraw(w);
}

void TileLayersXY(TForm8& w, MenuItem&) {
    if (!SizedPartition(w.S()))
        return;
    TileLayersInXY(w, Resolution(w));
    Redraw(w);
}

void OptimizeLayersX(TForm8& w, LayerDirection direction) {
    if (!w.PartitionShown)
        return;
    // When NoLineInsideLayers holds, the grid method runs with the resolution and the moving
    // option; otherwise the exchanges run, which take neither.
    const bool changed =
        NoLineInsideLayers(w)
            ? OptimizeLayersInXOnGrid(w, direction, Resolution(w), w.Options.UseAlsoMovings)
            : OptimizeLayersInXByExchanges(w, direction);
    if (changed)
        Redraw(w);
    else
        DialogsOf(w.S()).ShowMessage("Not changed!");
}

void OptimizeLayersXY(TForm8& w, LayerDirection direction) {
    if (!SizedPartition(w.S()))
        return;
    if (OptimizeLayersInXY(w, direction, Resolution(w)))
        Redraw(w);
    else
        DialogsOf(w.S()).ShowMessage("Not changed!");
}

void LayerType2D(TForm8& w, MenuItem&) {
    w.L.ShowLayerType(false);
    w.Changed();
}

void LayerType3D(TForm8& w, MenuItem&) {
    w.L.ShowLayerType(true);
    w.Changed();
}

// ---- VOS Mapping, Pivot MDS

// The located program's path is kept (settings); nothing starts it.
void LocateVosMapping(TForm8& w, MenuItem&) {
    // A reference into the remembered settings: the assignment below changes the stored path
    // directly, and a cancelled dialog or an empty path leaves it as it was.
    std::string& located = w.Remembered.VosMappingProgram;
    FileDialogRequest request;
    request.filter = "vosmapexe.exe | *.exe";
    request.fileName = FileNameOf(located);
    request.initialFolder = FolderOf(located);
    if (const auto chosen = DialogsOf(w.S()).OpenFile(request); chosen && !chosen->path.empty())
        located = chosen->path;
}

} // namespace vanzo
