// The Draw window's layout commands: the items of Layout > Energy, Tile
// Components, Circular, EigenValues, VOS Mapping and Pivot MDS, of the Layers
// menu and of Options > Interrupt, with the options they hold. The window
// owns one; the handlers are in layout_menu_handlers.cpp.
#pragma once

#include "platform/random.h"
#include "platform/ui/menu_item.h"

#include <cstdint>
#include <vector>

namespace vanzo {

class Form;

struct LayoutMenus {
    LayoutMenus(Form& f, MenuItem& layout, MenuItem& energy, MenuItem& circular,
                MenuItem& usingPartition, MenuItem& layers, MenuItem& options);

    // ---- Layout > Energy
    MenuItem KamadaKawai2;
    MenuItem Free1, SeparateComponents1, OptimizeInsideClusters1, FixFirstLast1, FixMiddle1,
        SelectedGroupOnly1, FixSelected1;
    MenuItem FruchtermanReingold1;
    MenuItem Frucht2D1, Frucht3D1, Factor1;
    MenuItem StartingPositions1;
    MenuItem Random1, Circular1, Givenxy1, Givenz1;
    MenuItem TileComponents1;
    // ---- Layout > Circular
    MenuItem Random2, usingPermutation1, DifferentCenters1, Concentric1;
    // ---- Layout > EigenValues, VOS Mapping, Pivot MDS
    MenuItem EigenValues1, N1231;
    MenuItem VOSMapping1, N2D7, N3D6, N_VosSeparator, LocateVOSMAPEXE1;
    MenuItem PivotMDS1, RandomPivots1, N2D4, d1, PivotsfromCluster1, N2D5, N3D4;
    // ---- Layers
    MenuItem InyDirection1, InyDirectionRandom1, InzDirection1, InzDirectionRandom1;
    MenuItem Averagingx1, AveragingxForward1, AveragingxBackward1, AveragingxSelected1;
    MenuItem Averagingxy1, AveragingxyForward1, AveragingxyBackward1, AveragingxySelected1;
    MenuItem TileinxDirection1, TileinxyPlane1;
    MenuItem OptimizeinX1, OptimizeinXForward1, OptimizeinXBackward1, OptimizeinXComplete1;
    MenuItem UseAlsoMovings1;
    MenuItem OptimizeinXY1, OptimizeinXYForward1, OptimizeinXYBackward1, OptimizeinXYComplete1;
    MenuItem Resolution1, Minimal1, Low1, Middle1, High1;
    MenuItem TypeofLayout1, Type2D1, Type3D1;
    // ---- Options > Interrupt
    MenuItem Interrupt1, InterruptNo1, InterruptEvery1, StopAfterFirstInterrupt1;
    // ---- The hidden progress item of the Kamada-Kawai layout by parts
    MenuItem Component1;

    // ---- Options
    char StartPositionCode = 'r';
    double FruchtFaktor = 1.0;
    std::int64_t InterruptPeriod = 30;
    // The monotonic milliseconds the interrupt period is counted from.
    std::int64_t InterruptTimer = 0;
    int LayerResolution = 2;
    // The mode of the last eigenvector layout (the EIGEN line's default).
    char EigenMode = 'n';

    // The run's random generator (the main window's, once connected).
    Random ownRandom;
    Random* random = &ownRandom;

    // True while a layout command runs.
    bool Busy = false;
    // The items that run a layout.
    std::vector<MenuItem*> Commands();

    bool GivenZ() const { return Givenz1.Checked; }
    bool InterruptsOn() const { return InterruptEvery1.Checked; }
    // Shows the 2D or the 3D items of the Layers menu.
    void ShowLayerType(bool threeD);
};

} // namespace vanzo
