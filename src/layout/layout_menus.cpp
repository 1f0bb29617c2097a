#include "layout/layout_menus.h"

namespace vanzo {

LayoutMenus::LayoutMenus(Form& f, MenuItem& layout, MenuItem& energy, MenuItem& circular,
                         MenuItem& usingPartition, MenuItem& layers, MenuItem& options)
    : KamadaKawai2{f, "KamadaKawai2", &energy, "Kamada-Kawai"}, Free1{f, "Free1", &KamadaKawai2,
                                                                      "Free"},
      SeparateComponents1{f, "SeparateComponents1", &KamadaKawai2, "Separate Components"},
      OptimizeInsideClusters1{f, "OptimizeInsideClusters1", &KamadaKawai2,
                              "Optimize inside Clusters only"},
      FixFirstLast1{f, "FixFirstLast1", &KamadaKawai2, "Fix First and Last Vertex"},
      FixMiddle1{f, "FixMiddle1", &KamadaKawai2, "Fix One Vertex in the Middle"},
      SelectedGroupOnly1{f, "SelectedGroupOnly1", &KamadaKawai2, "Selected Group Only"},
      FixSelected1{f, "FixSelected1", &KamadaKawai2, "Fix Selected Vertices"},
      FruchtermanReingold1{f, "FruchtermanReingold1", &energy, "Fruchterman-Reingold"},
      Frucht2D1{f, "Frucht2D1", &FruchtermanReingold1, "2D"},
      Frucht3D1{f, "Frucht3D1", &FruchtermanReingold1, "3D"}, Factor1{f, "Factor1",
                                                                      &FruchtermanReingold1,
                                                                      "Factor: 1.00"},
      StartingPositions1{f, "StartingPositions1", &energy, "Starting Positions"},
      Random1{f, "Random1", &StartingPositions1, "Random"}, Circular1{f, "Circular1",
                                                                      &StartingPositions1,
                                                                      "Circular"},
      Givenxy1{f, "Givenxy1", &StartingPositions1, "Given xy"}, Givenz1{f, "Givenz1",
                                                                        &StartingPositions1,
                                                                        "Given z"},
      TileComponents1{f, "TileComponents1", &layout, "Tile Components"}, Random2{f, "Random2",
                                                                                 &circular,
                                                                                 "Random"},
      usingPermutation1{f, "usingPermutation1", &circular, "using Permutation"},
      DifferentCenters1{f, "DifferentCenters1", &usingPartition, "Different Centers"},
      Concentric1{f, "Concentric1", &usingPartition, "Concentric"},
      EigenValues1{f, "EigenValues1", &layout, "EigenValues"}, N1231{f, "N1231", &EigenValues1,
                                                                     "1 1 1"},
      VOSMapping1{f, "VOSMapping1", &layout, "VOS Mapping"}, N2D7{f, "N2D7", &VOSMapping1, "2D"},
      N3D6{f, "N3D6", &VOSMapping1, "3D"}, N_VosSeparator{f, "N_VosSeparator", &VOSMapping1, "-"},
      LocateVOSMAPEXE1{f, "LocateVOSMAPEXE1", &VOSMapping1, "Locate vosmapexe"},
      PivotMDS1{f, "PivotMDS1", &layout, "Pivot MDS"}, RandomPivots1{f, "RandomPivots1", &PivotMDS1,
                                                                     "Random Pivots"},
      N2D4{f, "N2D4", &RandomPivots1, "2D"}, d1{f, "d1", &RandomPivots1, "3D"},
      PivotsfromCluster1{f, "PivotsfromCluster1", &PivotMDS1, "Pivots from Cluster"},
      N2D5{f, "N2D5", &PivotsfromCluster1, "2D"}, N3D4{f, "N3D4", &PivotsfromCluster1, "3D"},
      InyDirection1{f, "InyDirection1", &layers, "In y Direction"},
      InyDirectionRandom1{f, "InyDirectionRandom1", &layers, "In y Direction + Random in x"},
      InzDirection1{f, "InzDirection1", &layers, "In z Direction"},
      InzDirectionRandom1{f, "InzDirectionRandom1", &layers, "In z Direction + Random in xy"},
      Averagingx1{f, "Averagingx1", &layers, "Averaging x Coordinate"},
      AveragingxForward1{f, "AveragingxForward1", &Averagingx1, "Forward"},
      AveragingxBackward1{f, "AveragingxBackward1", &Averagingx1, "Backward"},
      AveragingxSelected1{f, "AveragingxSelected1", &Averagingx1, "Selected Vertex"},
      Averagingxy1{f, "Averagingxy1", &layers, "Averaging x and y Coordinates"},
      AveragingxyForward1{f, "AveragingxyForward1", &Averagingxy1, "Forward"},
      AveragingxyBackward1{f, "AveragingxyBackward1", &Averagingxy1, "Backward"},
      AveragingxySelected1{f, "AveragingxySelected1", &Averagingxy1, "Selected Vertex"},
      TileinxDirection1{f, "TileinxDirection1", &layers, "Tile in x Direction"},
      TileinxyPlane1{f, "TileinxyPlane1", &layers, "Tile in xy Plane"},
      OptimizeinX1{f, "OptimizeinX1", &layers, "Optimize Layers in x Direction"},
      OptimizeinXForward1{f, "OptimizeinXForward1", &OptimizeinX1, "Forward"},
      OptimizeinXBackward1{f, "OptimizeinXBackward1", &OptimizeinX1, "Backward"},
      OptimizeinXComplete1{f, "OptimizeinXComplete1", &OptimizeinX1, "Complete"},
      UseAlsoMovings1{f, "UseAlsoMovings1", &layers,
                      "Use also movings to free locations not only changings"},
      OptimizeinXY1{f, "OptimizeinXY1", &layers, "Optimize Layers in xy Plane"},
      OptimizeinXYForward1{f, "OptimizeinXYForward1", &OptimizeinXY1, "Forward"},
      OptimizeinXYBackward1{f, "OptimizeinXYBackward1", &OptimizeinXY1, "Backward"},
      OptimizeinXYComplete1{f, "OptimizeinXYComplete1", &OptimizeinXY1, "Complete"},
      Resolution1{f, "Resolution1", &layers, "Resolution"}, Minimal1{f, "Minimal1", &Resolution1,
                                                                     "Minimal"},
      Low1{f, "Low1", &Resolution1, "Low"}, Middle1{f, "Middle1", &Resolution1, "Middle"},
      High1{f, "High1", &Resolution1, "High"}, TypeofLayout1{f, "TypeofLayout1", &layers,
                                                             "Type of Layout"},
      Type2D1{f, "Type2D1", &TypeofLayout1, "2D"}, Type3D1{f, "Type3D1", &TypeofLayout1, "3D"},
      Interrupt1{f, "Interrupt1", &options, "Interrupt"}, InterruptNo1{f, "InterruptNo1",
                                                                       &Interrupt1, "No"},
      InterruptEvery1{f, "InterruptEvery1", &Interrupt1, "Every 30 seconds"},
      StopAfterFirstInterrupt1{f, "StopAfterFirstInterrupt1", &Interrupt1,
                               "Stop after First Interrupt"},
      Component1{f, "Component1", nullptr, "Component"} {
    SeparateComponents1.ShortCut = "Ctrl+K";
    OptimizeInsideClusters1.ShortCut = "Ctrl+I";
    Frucht2D1.ShortCut = "Shift+F2";
    Frucht3D1.ShortCut = "Shift+F3";
    TileComponents1.ShortCut = "Ctrl+T";
    N2D4.ShortCut = "Ctrl+F2";
    d1.ShortCut = "Ctrl+F3";
    // Selected Group Only is offered only while the window is zoomed in.
    SelectedGroupOnly1.Visible = false;
    Random1.Checked = true;
    Free1.Checked = true;
    // The resolution starts at Middle, the item of the value the commands use.
    Middle1.Checked = true;
    Type2D1.Checked = true;
    UseAlsoMovings1.Checked = true;
    InterruptEvery1.Checked = true;
    N2D7.Tag = 1;
    VOSMapping1.Tag = 1000;
    RandomPivots1.Tag = 20;
    N_VosSeparator.Visible = false;
    LocateVOSMAPEXE1.Visible = false;
    Component1.Visible = false;
    ShowLayerType(false);
}

std::vector<MenuItem*> LayoutMenus::Commands() {
    return {&Free1,
            &SeparateComponents1,
            &OptimizeInsideClusters1,
            &FixFirstLast1,
            &FixMiddle1,
            &SelectedGroupOnly1,
            &FixSelected1,
            &Frucht2D1,
            &Frucht3D1,
            &TileComponents1,
            &Random2,
            &usingPermutation1,
            &DifferentCenters1,
            &Concentric1,
            &N1231,
            &N2D7,
            &N3D6,
            &N2D4,
            &d1,
            &N2D5,
            &N3D4,
            &InyDirection1,
            &InyDirectionRandom1,
            &InzDirection1,
            &InzDirectionRandom1,
            &AveragingxForward1,
            &AveragingxBackward1,
            &AveragingxSelected1,
            &AveragingxyForward1,
            &AveragingxyBackward1,
            &AveragingxySelected1,
            &TileinxDirection1,
            &TileinxyPlane1,
            &OptimizeinXForward1,
            &OptimizeinXBackward1,
            &OptimizeinXComplete1,
            &OptimizeinXYForward1,
            &OptimizeinXYBackward1,
            &OptimizeinXYComplete1};
}

void LayoutMenus::ShowLayerType(bool threeD) {
    Type2D1.Checked = !threeD;
    Type3D1.Checked = threeD;
    for (MenuItem* m :
         {&InyDirection1, &InyDirectionRandom1, &Averagingx1, &TileinxDirection1, &OptimizeinX1})
        m->Visible = !threeD;
    for (MenuItem* m :
         {&InzDirection1, &InzDirectionRandom1, &Averagingxy1, &TileinxyPlane1, &OptimizeinXY1})
        m->Visible = threeD;
}

} // namespace vanzo
