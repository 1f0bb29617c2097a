/*
 * Switches the Layers menu between its 2D and 3D items, keeping LayersIn3D and the visible items
 * in step from construction on.
 */
#include "layout/layout_menus.h"

namespace vanzo {

LayoutMenus::LayoutMenus(Form& f, LayoutOptions& options) : form_(f), Options(options) {
    // Also sets LayersIn3D in the window's record to false, whatever it held.
    ShowLayerType(false);
}

void LayoutMenus::ShowLayerType(bool threeD) {
    Options.LayersIn3D = threeD;
    for (MenuItem* m :
         {&InyDirection1, &InyDirectionRandom1, &Averagingx1, &TileinxDirection1, &OptimizeinX1})
        m->Visible = !threeD;
    for (MenuItem* m :
         {&InzDirection1, &InzDirectionRandom1, &Averagingxy1, &TileinxyPlane1, &OptimizeinXY1})
        m->Visible = threeD;
}

} // namespace vanzo
