// The click handlers of the Draw window's layout commands: Layout > Energy,
// Tile Components, Circular, VOS Mapping, Pivot MDS, the Layers
// menu and Options > Interrupt.
#pragma once

#include "layout/energy_layouts.h"
#include "layout/layers_layout.h"

namespace vanzo {

class TForm8;
class MenuItem;

// A layout lets window events through while it runs: a click on another
// layout meanwhile is ignored, so two never work on one network at once.
void RunLayoutOnce(TForm8& w, void (*layout)(TForm8&, MenuItem&), MenuItem& item);
template <void (*Layout)(TForm8&, MenuItem&)> void Laying(TForm8& w, MenuItem& item) {
    RunLayoutOnce(w, Layout, item);
}

// ---- Energy
// The Kamada-Kawai items: the clicked one becomes the checked one.
void KamadaKawai(TForm8& w, MenuItem& item, EnergyLayoutKind kind);
template <EnergyLayoutKind Kind> void KamadaKawaiItem(TForm8& w, MenuItem& item) {
    KamadaKawai(w, item, Kind);
}
void EnergyLayoutItem(TForm8& w, EnergyLayoutKind kind);
template <EnergyLayoutKind Kind> void EnergyItem(TForm8& w, MenuItem&) {
    EnergyLayoutItem(w, Kind);
}
void FruchtermanFactor(TForm8& w, MenuItem& item);

// ---- Interrupt
void InterruptEvery(TForm8& w, MenuItem& item);

// ---- Layers
void AverageLayers(TForm8& w, LayerAveraging mode);
template <LayerAveraging Mode> void AveragingItem(TForm8& w, MenuItem&) {
    AverageLayers(w, Mode);
}
void TileLayersX(TForm8& w, MenuItem& item);
void TileLayersXY(TForm8& w, MenuItem& item);
void OptimizeLayersX(TForm8& w, LayerDirection direction);
template <LayerDirection Direction> void OptimizeXItem(TForm8& w, MenuItem&) {
    OptimizeLayersX(w, Direction);
}
void OptimizeLayersXY(TForm8& w, LayerDirection direction);
template <LayerDirection Direction> void OptimizeXYItem(TForm8& w, MenuItem&) {
    OptimizeLayersXY(w, Direction);
}
void LayerType2D(TForm8& w, MenuItem& item);
void LayerType3D(TForm8& w, MenuItem& item);

// ---- VOS Mapping
void LocateVosMapping(TForm8& w, MenuItem& item);

} // namespace vanzo
