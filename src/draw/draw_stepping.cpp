// Previous/Next stepping through networks, partitions and vectors, and the
// FishEye lenses: applied once with a chosen focus, or followed live under
// the pointer in FishEye mode.
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "draw/draw_window.h"
#include "layout/energy_layouts.h"
#include "layout/layout_transform_commands.h"
#include "layout/layout_transforms.h"

#include <cmath>
#include <functional>

namespace vanzo {

namespace {

// Moves the Draw window along the session's linked lists and bends its layout with a FishEye lens.
// StepPreviousNext works out how many steps are possible, then calls a step method for each, with
// waits and an optional layout in between. The lens changes the network's own coordinates, so
// SavedX and SavedY hold the originals, from which they are put back after a preview. AskFishEye
// does this within one dialog loop. The mode does it across mouse events: EnterFishEyeMode must
// fill the copies before FishEyeMouseMove and FishEyeMousePress use them, and ExitFishEyeMode
// drops them.
template <class T> T* Predecessor(T* head, const T* x) {
    // The lists are linked forward only, so going back means a walk from the head each time.
    for (T* p = head; p != nullptr; p = p->nasl)
        if (p->nasl == x)
            return p;
    // Reached for an empty list and for the head itself, which has nothing before it; callers then
    // stay where they are.
    return nullptr;
}

bool OnEdge(const ZoomRect& w, double cx, double cy) {
    return cx <= w.xmin || cx >= w.xmax || cy <= w.ymin || cy >= w.ymax;
}

// After the network stepped, the partition or vector shown beside it steps too
// (when `follow`) to what `step` gives, if that fits the network's n vertices;
// what does not fit is no longer shown.
template <class T, class Step>
void StepBesideNetwork(T*& current, Step step, bool follow, vint n, bool& shown,
                       const std::function<void(char)>& showTitle, char kind) {
    // current and shown are references to the session's pointer and the window's flag, so changes
    // here take effect at once.
    if (shown && follow) {
        T* to = step();
        if (to != nullptr && to->dimen == n) {
            current = to;
            if (showTitle)
                showTitle(kind);
        } else {
            // The current object itself stays as it was; it is only taken out of the picture.
            shown = false;
        }
    }
    // Catches the object that does not follow: it may have fitted the old network but not the new
    // one. With 10 values beside a network of 12 vertices it is hidden.
    if (shown && (current == nullptr || current->dimen != n))
        shown = false;
}

} // namespace

// Takes one step forward and redraws. Without networks, the partition and the vector move
// independently, each only if shown and chosen for stepping. Their dimension is not compared here;
// StepPreviousNext limits the number of steps by it.
void TForm8::StepToNextDrawObjects() {
    Session& s = s_;
    const SteppedObjects stepped = Options.Stepped;
    const bool partitions = StepsPartitions(stepped);
    const bool vectors = StepsVectors(stepped);
    if (!StepsNetworks(stepped)) {
        if (PartitionShown && partitions && s.CurrentPartition != nullptr &&
            s.CurrentPartition->nasl) {
            s.CurrentPartition = s.CurrentPartition->nasl;
            // The callback may be unset, and calling an empty std::function throws.
            if (ShowCurrentTitle)
                ShowCurrentTitle('C');
            ApplyRealProportions();
            RedrawNetwork(Options.MarkVerticesUsing, false);
        }
        if (VectorShown && vectors && s.CurrentVector != nullptr && s.CurrentVector->nasl) {
            s.CurrentVector = s.CurrentVector->nasl;
            if (ShowCurrentTitle)
                ShowCurrentTitle('V');
            ApplyRealProportions();
            RedrawNetwork(Options.MarkVerticesUsing, false);
        }
    } else if (s.CurrentNetwork != nullptr && s.CurrentNetwork->nasl != nullptr) {
        s.CurrentNetwork = s.CurrentNetwork->nasl;
        if (ShowCurrentTitle)
            ShowCurrentTitle('N');
        // Taken after the switch, since the objects beside the network must fit the new one.
        const vint n = s.CurrentNetwork->dimen;
        StepBesideNetwork(
            s.CurrentVector, [&] { return s.CurrentVector ? s.CurrentVector->nasl : nullptr; },
            vectors, n, VectorShown, ShowCurrentTitle, 'V');
        StepBesideNetwork(
            s.CurrentPartition,
            [&] { return s.CurrentPartition ? s.CurrentPartition->nasl : nullptr; }, partitions, n,
            PartitionShown, ShowCurrentTitle, 'C');
        // Drawn once, after the network, vector and partition have settled, so no picture mixes
        // the new network with objects of the old one.
        ApplyRealProportions();
        RedrawNetwork(Options.MarkVerticesUsing, false);
    }
    SetCaptionFromObjects();
}

// Mirrors StepToNextDrawObjects, with Predecessor in place of the link to the next element; at the
// head of a list nothing moves.
void TForm8::StepToPreviousDrawObjects() {
    Session& s = s_;
    const SteppedObjects stepped = Options.Stepped;
    const bool partitions = StepsPartitions(stepped);
    const bool vectors = StepsVectors(stepped);
    if (!StepsNetworks(stepped)) {
        if (PartitionShown && partitions) {
            if (clu1* p = Predecessor(s.PartitionList, s.CurrentPartition)) {
                s.CurrentPartition = p;
                if (ShowCurrentTitle)
                    ShowCurrentTitle('C');
                ApplyRealProportions();
                RedrawNetwork(Options.MarkVerticesUsing, false);
            }
        }
        if (VectorShown && vectors) {
            if (vec* p = Predecessor(s.VectorList, s.CurrentVector)) {
                s.CurrentVector = p;
                if (ShowCurrentTitle)
                    ShowCurrentTitle('V');
                ApplyRealProportions();
                RedrawNetwork(Options.MarkVerticesUsing, false);
            }
        }
    } else if (net1* prev = Predecessor(s.NetworkList, s.CurrentNetwork)) {
        s.CurrentNetwork = prev;
        if (ShowCurrentTitle)
            ShowCurrentTitle('N');
        const vint n = prev->dimen;
        StepBesideNetwork(
            s.CurrentVector, [&] { return Predecessor(s.VectorList, s.CurrentVector); }, vectors, n,
            VectorShown, ShowCurrentTitle, 'V');
        StepBesideNetwork(
            s.CurrentPartition, [&] { return Predecessor(s.PartitionList, s.CurrentPartition); },
            partitions, n, PartitionShown, ShowCurrentTitle, 'C');
        ApplyRealProportions();
        RedrawNetwork(Options.MarkVerticesUsing, false);
    }
    SetCaptionFromObjects();
}

// Takes up to MaxNumber steps in one direction. The number is fixed before the first step as the
// smallest of the limits that apply, so the run ends where the first stepped list has nothing more
// to offer.
void TForm8::StepPreviousNext(bool forward) {
    Session& s = s_;
    const std::int64_t k = MaxNumber();
    const double w = SecondsToWait();
    // Stands for "no limit" in the minimum below, for kinds that are not stepped or not shown.
    const std::int64_t inf = Infinity;
    // Counts the neighbours in the chosen direction that have the current object's dimension
    // without a gap. Forward it stops at the first other dimension: 7 followed by 7, 7, 5, 7 gives
    // 2.
    auto countList = [&](auto* head, auto* current) -> std::int64_t {
        if (current == nullptr)
            return 0;
        std::int64_t c = 0;
        if (forward) {
            for (auto* p = current->nasl; p != nullptr && p->dimen == current->dimen; p = p->nasl)
                ++c;
        } else {
            // The walk starts at the head, so a different dimension sets the count back to 0 and
            // only the run right before the current object remains: 7, 5, 7, 7 before a current 7
            // gives 2.
            for (auto* p = head; p != nullptr && p != current; p = p->nasl)
                c = p->dimen == current->dimen ? c + 1 : 0;
        }
        return c;
    };
    // Networks are counted when they are stepped; partitions and vectors when
    // they are stepped without them.
    const bool networkKind = StepsNetworks(Options.Stepped);
    const bool partitionKind = !networkKind && StepsPartitions(Options.Stepped);
    const bool vectorKind = !networkKind && StepsVectors(Options.Stepped);
    const std::int64_t cp =
        PartitionShown && partitionKind ? countList(s.PartitionList, s.CurrentPartition) : inf;
    const std::int64_t cv =
        VectorShown && vectorKind ? countList(s.VectorList, s.CurrentVector) : inf;
    std::int64_t cn = inf;
    // Networks may differ in dimension from step to step, so all the remaining ones count; what
    // does not fit beside them is hidden by StepBesideNetwork.
    if (networkKind) {
        cn = 0;
        if (forward) {
            for (net1* p = s.CurrentNetwork->nasl; p != nullptr; p = p->nasl)
                ++cn;
        } else {
            for (net1* p = s.NetworkList; p != nullptr && p != s.CurrentNetwork; p = p->nasl)
                ++cn;
        }
    }
    // With k = 5, two partitions left and no other limit, h is 2.
    const std::int64_t h = std::min({k, cp, cv, cn});
    // Nothing to step to: the sound is the only effect, and the picture is not redrawn.
    if (h <= 0) {
        if (Beep)
            Beep();
        return;
    }
    if (h >= 2)
        Wait2.Visible = true;
    auto pause = [&](double seconds) {
        // Waits let window events through (a timer, not a loop on the clock).
        if (seconds > 0 && Wait)
            Wait(seconds);
    };
    for (std::int64_t i = 1; i <= h; ++i) {
        // Counts down the steps left, this one included: three steps show 3, 2, 1. A single step
        // shows no counter.
        if (h >= 2) {
            Wait2.Caption = IntToString(h - i + 1);
            Changed();
        }
        if (forward)
            StepToNextDrawObjects();
        else
            StepToPreviousDrawObjects();
        // The wait is split around the layout, so both the stepped picture and its new layout can
        // be seen: 3 seconds give 1.5 before and 1.5 after. Without a layout the halves simply
        // follow one another.
        pause(w / 2);
        if (Options.LayoutAfterStep != StepLayout::No)
            RunEnergyLayout(*this, Options.LayoutAfterStep == StepLayout::KamadaKawai
                                       ? EnergyLayoutKind::KamadaComponents
                                   : Options.LayoutAfterStep == StepLayout::Fruchterman2D
                                       ? EnergyLayoutKind::Fruchterman2D
                                       : EnergyLayoutKind::Fruchterman3D);
        pause(w / 2);
    }
    Wait2.Visible = false;
    Wait2.Caption = "Wait";
    Changed();
}

// Asks for focus and amount, previews the lens and repeats until the user keeps the result or
// cancels. Returns true with amount, focus x and focus y in values, which must have room for three
// numbers. The coordinates are the original ones on either return; the caller's run applies the
// lens.
bool TForm8::AskFishEye(bool cartesian, std::span<double> values) {
    net1* net = Network();
    if (net == nullptr)
        return false;
    Session& s = s_;
    const vint n = net->dimen;
    // A focal vertex remembered from a larger network may not exist here, so it is proposed as 0,
    // the window's center.
    std::vector<std::string> v{IntToString(FocalVertex > n ? 0 : FocalVertex),
                               RealToString(StringToDouble(Remembered.FishEyeAmount), 0, 5)};
    // Vertices are numbered from 1, so the copies have n + 1 places and place 0 stays unused.
    SavedX.assign(static_cast<std::size_t>(n) + 1, 0);
    SavedY.assign(static_cast<std::size_t>(n) + 1, 0);
    for (;;) {
        if (!InputQueryDialog(
                s, std::string(cartesian ? "Cartesian" : "Polar") + " Fisheye",
                {"Focal Vertex Number, or 0 for current window center", "Amount of movement"}, v))
            break;
        const auto vertex = ParseWholeNumber<std::int64_t>(v[0]);
        if (!vertex || *vertex < 0 || *vertex > n) {
            ShowWarning(s, "Input Vertex Number, or 0 for current window center.");
            continue;
        }
        const auto amount = ParseRealNumber(v[1]);
        if (!amount || *amount < 0) {
            ShowWarning(s, "Amount of movement must be larger than 0.");
            continue;
        }
        FocalVertex = static_cast<vint>(*vertex);
        Remembered.FishEyeAmount = RealToString(*amount, 0, 5);
        // Read back from the rounded text, so the preview uses just what is remembered: 2.1234567
        // is kept and applied as 2.12346.
        const double a = StringToDouble(Remembered.FishEyeAmount);
        double cx = (ZoomWindow.xmin + ZoomWindow.xmax) / 2,
               cy = (ZoomWindow.ymin + ZoomWindow.ymax) / 2;
        if (FocalVertex > 0) {
            cx = net->vd[static_cast<std::size_t>(FocalVertex)]->x;
            cy = net->vd[static_cast<std::size_t>(FocalVertex)]->y;
        }
        // A vertex can lie outside a zoomed window, so its position is checked too, before
        // anything has been moved.
        if (OnEdge(ZoomWindow, cx, cy)) {
            ShowWarning(s, "The focus must lie inside the window.");
            continue;
        }
        for (vint i = 1; i <= n; ++i) {
            SavedX[static_cast<std::size_t>(i)] = net->vd[static_cast<std::size_t>(i)]->x;
            SavedY[static_cast<std::size_t>(i)] = net->vd[static_cast<std::size_t>(i)]->y;
        }
        if (cartesian)
            FishEyeCartesian(s, ZoomWindow, a, cx, cy);
        else
            FishEyePolar(s, ZoomWindow, a, cx, cy);
        RedrawNetwork(Options.MarkVerticesUsing, true);
        const bool kept = AskYesNo(s, "Keep these coordinates?");
        // The run moves them again, as the preview did.
        for (vint i = 1; i <= n; ++i) {
            net->vd[static_cast<std::size_t>(i)]->x = SavedX[static_cast<std::size_t>(i)];
            net->vd[static_cast<std::size_t>(i)]->y = SavedY[static_cast<std::size_t>(i)];
        }
        if (kept) {
            values[0] = a;
            values[1] = cx;
            values[2] = cy;
            SavedX.clear();
            SavedY.clear();
            return true;
        }
        // The answer was no: the original picture is shown again, and the dialog proposes the last
        // input for another try.
        RedrawNetwork(Options.MarkVerticesUsing, true);
        v = {IntToString(FocalVertex), Remembered.FishEyeAmount};
    }
    SavedX.clear();
    SavedY.clear();
    return false;
}

void TForm8::EnterFishEyeMode(bool cartesian) {
    net1* net = Network();
    if (net == nullptr)
        return;
    if (RefreshesWhileDrawing() && ProcessMessages)
        ProcessMessages();
    // Copies only when the mode starts. Switching between Cartesian and Polar keeps the first
    // copies, so the originals are not lost.
    if (Options.FishEyeMode == FishEyeKind::Off) {
        const vint n = net->dimen;
        SavedX.assign(static_cast<std::size_t>(n) + 1, 0);
        SavedY.assign(static_cast<std::size_t>(n) + 1, 0);
        for (vint i = 1; i <= n; ++i) {
            SavedX[static_cast<std::size_t>(i)] = net->vd[static_cast<std::size_t>(i)]->x;
            SavedY[static_cast<std::size_t>(i)] = net->vd[static_cast<std::size_t>(i)]->y;
        }
        // The network's number and dimension are noted so that later mouse events can tell whether
        // the copies still belong to the current network.
        FishEyeNetwork = net->oznaka_tabele;
        FishEyeDimension = n;
    }
    Options.FishEyeMode = cartesian ? FishEyeKind::Cartesian : FishEyeKind::Polar;
    Exit1.Visible = true;
    Info1.Visible = Export1.Visible = FishEye2.Visible = Move1.Visible = false;
    FishEye1.Caption = "FishEye*";
    Changed();
}

// Does not put coordinates back itself; the mouse handlers have done so or kept the new ones
// before they call it. The copies must not be used after this.
void TForm8::ExitFishEyeMode() {
    SavedX.clear();
    SavedY.clear();
    Options.FishEyeMode = FishEyeKind::Off;
    FishEye1.Caption = "FishEye";
    Exit1.Visible = false;
    Info1.Visible = Export1.Visible = FishEye2.Visible = Move1.Visible = true;
    Changed();
    RedrawNetwork(Options.MarkVerticesUsing, true);
}

void TForm8::FishEyeMouseMove(int x, int y) {
    net1* net = s_.CurrentNetwork;
    // The current network was changed during the mode: the copies do not fit it, so the mode ends
    // without writing them.
    if (net == nullptr || net->oznaka_tabele != FishEyeNetwork || net->dimen != FishEyeDimension) {
        ExitFishEyeMode();
        return;
    }
    const double cx = ScreenToWorldX(x), cy = ScreenToWorldY(y);
    if (OnEdge(ZoomWindow, cx, cy))
        return;
    const double a = StringToDouble(Remembered.FishEyeAmount);
    if (Options.FishEyeMode == FishEyeKind::Cartesian)
        FishEyeCartesian(s_, ZoomWindow, a, cx, cy);
    else
        FishEyePolar(s_, ZoomWindow, a, cx, cy);
    RedrawNetwork(Options.MarkVerticesUsing, false);
    // The tooltip is set while the moved coordinates still hold, matching the picture just drawn.
    if (Options.LabelsAsTooltips)
        SetTooltip(x, y);
    // Put back after each move, so the next lens starts from the originals and the shifts do not
    // add up.
    for (vint i = 1; i <= net->dimen; ++i) {
        net->vd[static_cast<std::size_t>(i)]->x = SavedX[static_cast<std::size_t>(i)];
        net->vd[static_cast<std::size_t>(i)]->y = SavedY[static_cast<std::size_t>(i)];
    }
}

// Ends the mode with a click, whatever the outcome: the lens is kept only if the focus is inside
// the window and the user agrees.
void TForm8::FishEyeMousePress(int x, int y) {
    net1* net = s_.CurrentNetwork;
    if (net != nullptr && net->oznaka_tabele == FishEyeNetwork && net->dimen == FishEyeDimension) {
        const double cx = ScreenToWorldX(x), cy = ScreenToWorldY(y);
        if (OnEdge(ZoomWindow, cx, cy)) {
            ShowWarning(s_, "The focus must lie inside the window.");
        } else if (AskYesNo(s_, "Keep these coordinates?")) {
            // Read before ExitFishEyeMode sets the mode to Off.
            const bool cartesian = Options.FishEyeMode == FishEyeKind::Cartesian;
            const double a = StringToDouble(Remembered.FishEyeAmount);
            // The lens is applied anew from the originals at the clicked point, so the kept layout
            // agrees with the focus written to the log.
            for (vint i = 1; i <= net->dimen; ++i) {
                net->vd[static_cast<std::size_t>(i)]->x = SavedX[static_cast<std::size_t>(i)];
                net->vd[static_cast<std::size_t>(i)]->y = SavedY[static_cast<std::size_t>(i)];
            }
            if (cartesian)
                FishEyeCartesian(s_, ZoomWindow, a, cx, cy);
            else
                FishEyePolar(s_, ZoomWindow, a, cx, cy);
            // The amount as it was typed, where the line's run writes it with
            // 5 decimals.
            AppendLogLine(
                s_, FishEyeLine(cartesian, net->oznaka_tabele, Remembered.FishEyeAmount, cx, cy));
            SavedX.clear();
        } else {
            for (vint i = 1; i <= net->dimen; ++i) {
                net->vd[static_cast<std::size_t>(i)]->x = SavedX[static_cast<std::size_t>(i)];
                net->vd[static_cast<std::size_t>(i)]->y = SavedY[static_cast<std::size_t>(i)];
            }
        }
    }
    ExitFishEyeMode();
    MouseButtonDepth = 0;
}

} // namespace vanzo
