// The click handlers of the Draw window's layout commands: Layout > Energy,
// Tile Components, Circular, EigenValues, VOS Mapping, Pivot MDS, the Layers
// menu and Options > Interrupt.
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "draw/draw_window.h"
#include "layout/circular_layouts.h"
#include "layout/eigenvector_layout.h"
#include "layout/energy_layouts.h"
#include "layout/layers_layout.h"
#include "layout/layout_transforms.h"
#include "layout/pivot_mds.h"
#include "layout/vos_mapping.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"

namespace vanzo {

void TForm8::DeclareLayoutHandlers() {
    Session& s = s_;
    LayoutMenus& l = L;
    auto redraw = [this] { RedrawNetwork(MarkVerticesUsing, true); };
    auto sizedPartition = [&s] {
        return s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
               s.CurrentPartition->dimen == s.CurrentNetwork->dimen;
    };
    // ---- Energy
    auto kamada = [this, &l](MenuItem& m, int kind, bool needsPartition) {
        m.OnClick = [this, &l, &m, kind, needsPartition] {
            Session& s = S();
            if (needsPartition && (s.CurrentNetwork == nullptr || s.CurrentPartition == nullptr ||
                                   s.CurrentPartition->dimen != s.CurrentNetwork->dimen)) {
                ShowWarning(s, "Network and Partition of equal size needed.");
                return;
            }
            // The item becomes the menu's default.
            ChooseItem(m, {&l.Free1, &l.SeparateComponents1, &l.OptimizeInsideClusters1,
                           &l.FixFirstLast1, &l.FixMiddle1, &l.FixSelected1});
            RunEnergyLayout(*this, kind);
        };
    };
    kamada(l.Free1, 1, false);
    kamada(l.SeparateComponents1, 8, false);
    kamada(l.OptimizeInsideClusters1, 9, true);
    kamada(l.FixFirstLast1, 2, false);
    kamada(l.FixMiddle1, 3, false);
    kamada(l.FixSelected1, 5, true);
    l.SelectedGroupOnly1.OnClick = [this] { RunEnergyLayout(*this, 4); };
    l.Frucht2D1.OnClick = [this] { RunEnergyLayout(*this, 7); };
    l.Frucht3D1.OnClick = [this] { RunEnergyLayout(*this, 6); };
    l.Factor1.OnClick = [&s, &l] {
        const double before = l.FruchtFaktor;
        double f = before;
        bool ok = false;
        for (;;) {
            ok = InputReal(s, "Factor", "Optimal distance among vertices", f, 2);
            if (!ok || f >= 0)
                break;
        }
        l.FruchtFaktor = ok && f > 0 ? f : before;
        l.Factor1.Caption = "Factor: " + RealToString(l.FruchtFaktor, 0, 2);
    };
    auto start = [&l](MenuItem& m, char code) {
        m.OnClick = [&l, &m, code] {
            l.StartPositionCode = code;
            ChooseItem(m, {&l.Random1, &l.Circular1, &l.Givenxy1});
        };
    };
    start(l.Random1, 'r');
    start(l.Circular1, 'c');
    start(l.Givenxy1, 'g');
    l.Givenz1.OnClick = [&l] { l.Givenz1.Checked = !l.Givenz1.Checked; };
    l.TileComponents1.OnClick = [this, &s, redraw] {
        net1* net = LaidOutNetwork(s);
        if (net == nullptr || net->dimen < 1 || net->dimen > s.Options.MaxVerticesToDraw ||
            net->l == nullptr)
            return;
        TileComponents(*this, 1, true);
        redraw();
    };
    // ---- Interrupt
    l.InterruptNo1.OnClick = [&l] {
        ChooseItem(l.InterruptNo1, {&l.InterruptNo1, &l.InterruptEvery1});
    };
    l.InterruptEvery1.OnClick = [&s, &l] {
        ChooseItem(l.InterruptEvery1, {&l.InterruptNo1, &l.InterruptEvery1});
        std::int64_t period = l.InterruptPeriod;
        if (InputInteger(s, "Interrupt period", "Interruput period in seconds", period) &&
            period >= 0)
            l.InterruptPeriod = period;
        l.InterruptEvery1.Caption = "Every " + IntToString(l.InterruptPeriod) + " seconds";
    };
    l.StopAfterFirstInterrupt1.OnClick = [&l] {
        l.StopAfterFirstInterrupt1.Checked = !l.StopAfterFirstInterrupt1.Checked;
    };
    // ---- Circular (Original is the Draw window's own first layout)
    l.Random2.OnClick = [this, redraw] {
        if (RandomCircularLayout(*this))
            redraw();
    };
    l.usingPermutation1.OnClick = [this, redraw] {
        if (CircularLayoutByPermutation(*this))
            redraw();
    };
    l.DifferentCenters1.OnClick = [this, redraw] {
        if (CircularLayoutByPartition(*this))
            redraw();
    };
    l.Concentric1.OnClick = [this, redraw] {
        if (ConcentricLayoutByPartition(*this))
            redraw();
    };
    // ---- Layers
    auto shown = [this] { return PartitionShown; };
    auto layers = [this, shown, redraw](MenuItem& m, bool random, bool inY) {
        m.OnClick = [this, shown, redraw, random, inY] {
            if (shown() && LayersLayout(*this, random, inY))
                redraw();
        };
    };
    layers(l.InyDirection1, false, true);
    layers(l.InyDirectionRandom1, true, true);
    layers(l.InzDirection1, false, false);
    layers(l.InzDirectionRandom1, true, false);
    auto average = [this, shown, redraw](MenuItem& m, int mode) {
        m.OnClick = [this, shown, redraw, mode] {
            if (shown() && AverageLayerCoordinates(*this, mode))
                redraw();
        };
    };
    average(l.AveragingxForward1, 1);
    average(l.AveragingxBackward1, -1);
    average(l.AveragingxSelected1, 10);
    average(l.AveragingxyForward1, 2);
    average(l.AveragingxyBackward1, -2);
    average(l.AveragingxySelected1, 20);
    auto resolution = [&l] { return l.LayerResolution + 2; };
    l.TileinxDirection1.OnClick = [this, sizedPartition, resolution, redraw] {
        if (!sizedPartition())
            return;
        TileLayersInX(*this, resolution());
        redraw();
    };
    l.TileinxyPlane1.OnClick = [this, sizedPartition, resolution, redraw] {
        if (!sizedPartition())
            return;
        TileLayersInXY(*this, resolution());
        redraw();
    };
    auto optimizeX = [this, &s, &l, shown, resolution, redraw](MenuItem& m, int direction) {
        m.OnClick = [this, &s, &l, shown, resolution, redraw, direction] {
            if (!shown())
                return;
            const bool changed = NoLineInsideLayers(*this)
                                     ? OptimizeLayersInXOnGrid(*this, direction, resolution(),
                                                               l.UseAlsoMovings1.Checked)
                                     : OptimizeLayersInXByExchanges(*this, direction);
            if (changed)
                redraw();
            else
                DialogsOf(s).ShowMessage("Not changed!");
        };
    };
    optimizeX(l.OptimizeinXForward1, Forward);
    optimizeX(l.OptimizeinXBackward1, Backward);
    optimizeX(l.OptimizeinXComplete1, Complete);
    auto optimizeXY = [this, &s, sizedPartition, resolution, redraw](MenuItem& m, int direction) {
        m.OnClick = [this, &s, sizedPartition, resolution, redraw, direction] {
            if (!sizedPartition())
                return;
            if (OptimizeLayersInXY(*this, direction, resolution()))
                redraw();
            else
                DialogsOf(s).ShowMessage("Not changed!");
        };
    };
    optimizeXY(l.OptimizeinXYForward1, Forward);
    optimizeXY(l.OptimizeinXYBackward1, Backward);
    optimizeXY(l.OptimizeinXYComplete1, Complete);
    l.UseAlsoMovings1.OnClick = [&l] { l.UseAlsoMovings1.Checked = !l.UseAlsoMovings1.Checked; };
    auto res = [&l](MenuItem& m, int value) {
        m.OnClick = [&l, &m, value] {
            l.LayerResolution = value;
            ChooseItem(m, {&l.Minimal1, &l.Low1, &l.Middle1, &l.High1});
        };
    };
    res(l.Minimal1, -1);
    res(l.Low1, 0);
    res(l.Middle1, 2);
    res(l.High1, 6);
    l.Type2D1.OnClick = [this, &l] {
        l.ShowLayerType(false);
        Changed();
    };
    l.Type3D1.OnClick = [this, &l] {
        l.ShowLayerType(true);
        Changed();
    };
    // ---- EigenValues, VOS Mapping, Pivot MDS
    l.N1231.OnClick = [this] { EigenvectorLayoutDialog(*this); };
    l.N2D7.OnClick = [this] { AskVosMappingParameters(*this, 2); };
    l.N3D6.OnClick = [this] { AskVosMappingParameters(*this, 3); };
    // The located program's path is kept (settings); nothing starts it.
    l.LocateVOSMAPEXE1.OnClick = [&s, &l] {
        FileDialogRequest request;
        request.filter = "vosmapexe.exe | *.exe";
        request.fileName = FileNameOf(l.LocateVOSMAPEXE1.Hint);
        request.initialFolder = FolderOf(l.LocateVOSMAPEXE1.Hint);
        if (const auto chosen = DialogsOf(s).OpenFile(request); chosen && !chosen->path.empty())
            l.LocateVOSMAPEXE1.Hint = chosen->path;
    };
    l.N2D4.OnClick = [this] { PivotMdsRandomDialog(*this, false); };
    l.d1.OnClick = [this] { PivotMdsRandomDialog(*this, true); };
    l.N2D5.OnClick = [this] { PivotMdsClusterDialog(*this, false); };
    l.N3D4.OnClick = [this] { PivotMdsClusterDialog(*this, true); };
    // A layout lets window events through while it runs: a click on another
    // layout meanwhile is ignored, so two never work on one network at once.
    for (MenuItem* m : l.Commands())
        m->OnClick = [&l, inner = std::move(m->OnClick)] {
            if (l.Busy)
                return;
            struct Guard {
                bool& busy;
                ~Guard() { busy = false; }
            } guard{l.Busy = true};
            inner();
        };
}

} // namespace vanzo
