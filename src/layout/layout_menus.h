// The Draw window's layout commands: the items of Layout > Energy, Tile
// Components, Circular, EigenValues, VOS Mapping and Pivot MDS, of the Layers
// menu and of Options > Interrupt, and the options they show. The window
// owns one; its rows are draw/draw_layout_menu.cpp, the handlers
// draw/layout_menu_handlers.cpp.
#pragma once

#include "layout/layout_options.h"
#include "platform/random.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/menu_rows.h"

#include <cstdint>
#include <string>

namespace vanzo {

class Form;

struct LayoutMenus {
    // The items are the window's, made from its rows; found by designer name.
    // The options are the window's record, which the items show.
    LayoutMenus(Form& f, LayoutOptions& options);

private:
    Form& form_; // first: the items below are found in it

public:
    // ---- Layout > Energy
    MenuItem& Free1 = MenuItemNamed(form_, "Free1");
    MenuItem& SeparateComponents1 = MenuItemNamed(form_, "SeparateComponents1");
    MenuItem& OptimizeInsideClusters1 = MenuItemNamed(form_, "OptimizeInsideClusters1");
    MenuItem& FixFirstLast1 = MenuItemNamed(form_, "FixFirstLast1");
    MenuItem& FixMiddle1 = MenuItemNamed(form_, "FixMiddle1");
    MenuItem& SelectedGroupOnly1 = MenuItemNamed(form_, "SelectedGroupOnly1");
    MenuItem& FixSelected1 = MenuItemNamed(form_, "FixSelected1");
    MenuItem& Frucht2D1 = MenuItemNamed(form_, "Frucht2D1");
    MenuItem& Frucht3D1 = MenuItemNamed(form_, "Frucht3D1");
    MenuItem& Factor1 = MenuItemNamed(form_, "Factor1");
    MenuItem& Random1 = MenuItemNamed(form_, "Random1");
    MenuItem& Circular1 = MenuItemNamed(form_, "Circular1");
    MenuItem& Givenz1 = MenuItemNamed(form_, "Givenz1");
    MenuItem& TileComponents1 = MenuItemNamed(form_, "TileComponents1");
    // ---- Layout > Circular
    MenuItem& Random2 = MenuItemNamed(form_, "Random2");
    MenuItem& usingPermutation1 = MenuItemNamed(form_, "usingPermutation1");
    MenuItem& DifferentCenters1 = MenuItemNamed(form_, "DifferentCenters1");
    MenuItem& Concentric1 = MenuItemNamed(form_, "Concentric1");
    // ---- Layout > EigenValues, VOS Mapping, Pivot MDS
    MenuItem& N1231 = MenuItemNamed(form_, "N1231");
    MenuItem& VOSMapping1 = MenuItemNamed(form_, "VOSMapping1");
    MenuItem& N2D7 = MenuItemNamed(form_, "N2D7");
    MenuItem& N3D6 = MenuItemNamed(form_, "N3D6");
    MenuItem& LocateVOSMAPEXE1 = MenuItemNamed(form_, "LocateVOSMAPEXE1");
    MenuItem& RandomPivots1 = MenuItemNamed(form_, "RandomPivots1");
    MenuItem& N2D4 = MenuItemNamed(form_, "N2D4");
    MenuItem& d1 = MenuItemNamed(form_, "d1");
    MenuItem& N3D4 = MenuItemNamed(form_, "N3D4");
    // ---- Layers
    MenuItem& InyDirection1 = MenuItemNamed(form_, "InyDirection1");
    MenuItem& InyDirectionRandom1 = MenuItemNamed(form_, "InyDirectionRandom1");
    MenuItem& InzDirection1 = MenuItemNamed(form_, "InzDirection1");
    MenuItem& InzDirectionRandom1 = MenuItemNamed(form_, "InzDirectionRandom1");
    MenuItem& Averagingx1 = MenuItemNamed(form_, "Averagingx1");
    MenuItem& AveragingxForward1 = MenuItemNamed(form_, "AveragingxForward1");
    MenuItem& Averagingxy1 = MenuItemNamed(form_, "Averagingxy1");
    MenuItem& TileinxDirection1 = MenuItemNamed(form_, "TileinxDirection1");
    MenuItem& TileinxyPlane1 = MenuItemNamed(form_, "TileinxyPlane1");
    MenuItem& OptimizeinX1 = MenuItemNamed(form_, "OptimizeinX1");
    MenuItem& OptimizeinXForward1 = MenuItemNamed(form_, "OptimizeinXForward1");
    MenuItem& OptimizeinXComplete1 = MenuItemNamed(form_, "OptimizeinXComplete1");
    MenuItem& OptimizeinXY1 = MenuItemNamed(form_, "OptimizeinXY1");
    MenuItem& OptimizeinXYComplete1 = MenuItemNamed(form_, "OptimizeinXYComplete1");
    MenuItem& Type3D1 = MenuItemNamed(form_, "Type3D1");
    // ---- Options > Interrupt
    MenuItem& InterruptNo1 = MenuItemNamed(form_, "InterruptNo1");
    MenuItem& InterruptEvery1 = MenuItemNamed(form_, "InterruptEvery1");
    MenuItem& StopAfterFirstInterrupt1 = MenuItemNamed(form_, "StopAfterFirstInterrupt1");
    // ---- The hidden progress item of the Kamada-Kawai layout by parts
    MenuItem& Component1 = MenuItemNamed(form_, "Component1");

    // ---- Options
    LayoutOptions& Options;
    double FruchtFaktor = 1.0;
    std::int64_t InterruptPeriod = 30;
    // The monotonic milliseconds the interrupt period is counted from.
    std::int64_t InterruptTimer = 0;
    // The mode of the last eigenvector layout (the EIGEN line's default).
    char EigenMode = 'n';
    // Layout > EigenValues: the answer accepted last, which its item shows
    // and the question proposes (the settings file does not keep it).
    std::string SelectedEigenvalues = "1 1 1";

    // The run's random generator (the main window's, once connected).
    Random ownRandom;
    Random* random = &ownRandom;

    // True while a layout command runs.
    bool Busy = false;

    bool GivenZ() const { return Options.GivenZ; }
    bool InterruptsOn() const { return Options.InterruptEvery; }
    // Sets the layers' layout type and shows its items of the Layers menu.
    void ShowLayerType(bool threeD);
};

} // namespace vanzo
