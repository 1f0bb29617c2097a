// The click handlers of the Draw window's menus (draw_options_menu.cpp,
// draw_view_menus.cpp): options, themes, symbols, colour pages, transforms,
// layout info, spin, move, Previous/Next and FishEye. The items of one
// handler with a kind name it in a template.
#pragma once

#include "draw/draw_kinds.h"

namespace vanzo {

class TForm8;
class MenuItem;

// ---- Mark Vertices Using, GraphOnly
void MarkVertices(TForm8& w, MarkMode mode);
template <MarkMode Mode> void MarkVerticesItem(TForm8& w, MenuItem&) {
    MarkVertices(w, Mode);
}
void GraphOnly(TForm8& w, MenuItem&);
// A check item, with a redraw or without; a radio item of its submenu's
// group (its row's Radio()).
void ToggleAndRedraw(TForm8& w, MenuItem& item);
void ToggleItem(TForm8&, MenuItem& item);
void CheckRadioItem(TForm8& w, MenuItem& item);
void LabelsAsTooltips(TForm8& w, MenuItem& item);
void SecondPartitionClusters(TForm8& w, MenuItem& item);
void SecondPartitionSymbols(TForm8& w, MenuItem& item);

// ---- Lines
void DifferentLineWidths(TForm8& w, MenuItem& item);
void MarkLinesWith(TForm8& w, MenuItem& item);

// ---- Size
void AskVertexSize(TForm8& w, MenuItem& item);
void AskVertexBorderWidth(TForm8& w, MenuItem&);
void AskLineWidth(TForm8& w, MenuItem&);
void AskArrowSize(TForm8& w, MenuItem&);
void AskFontSize(TForm8& w, MenuItem&);
void AskSymbolSize(TForm8& w, MenuItem&);
void ThirdPartitionFontSize(TForm8& w, MenuItem& item);
void ThirdPartitionSymbolColor(TForm8& w, MenuItem& item);
void DefaultSizesItem(TForm8& w, MenuItem&);

// ---- Colors
void ChooseBackgroundColor(TForm8& w, MenuItem&);
void ChooseVertexColor(TForm8& w, MenuItem&);
void ChooseVertexBorderColor(TForm8& w, MenuItem&);
void VertexColorFromFile(TForm8& w, MenuItem&);
void VertexBorderColorFromFile(TForm8& w, MenuItem&);
void ChooseEdgeColor(TForm8& w, MenuItem&);
void ChooseArcColor(TForm8& w, MenuItem&);
void LineColorFrom(TForm8& w, bool edges, LineColorSource source);
template <bool Edges, LineColorSource Source> void LineColorItem(TForm8& w, MenuItem&) {
    LineColorFrom(w, Edges, Source);
}
void ChooseFontColor(TForm8& w, MenuItem&);
void SecondPartitionFont(TForm8& w, MenuItem& item);
void ChooseLineFontColor(TForm8& w, MenuItem&);
void ShowColorTable(TForm8& w, ColorPage page);
template <ColorPage Page> void ColorPageItem(TForm8& w, MenuItem&) {
    ShowColorTable(w, Page);
}
void ApplyThemeItem(TForm8& w, DrawTheme theme);
template <DrawTheme Theme> void ThemeItem(TForm8& w, MenuItem&) {
    ApplyThemeItem(w, Theme);
}

// ---- Symbols for partition clusters
void ChangeSymbols(TForm8& w, MenuItem&);
void ChangeSingleSymbol(TForm8& w, MenuItem&);
void DefaultSymbols(TForm8& w, MenuItem&);
void DisplaySymbols(TForm8& w, MenuItem&);

// ---- Values of Lines, Layout
void AskDecimalPlaces(TForm8& w, MenuItem&);
void ShowSubLabel(TForm8& w, MenuItem&);
void AskRefreshPeriod(TForm8& w, MenuItem& item);

// ---- Redraw, Default
void RedrawItem(TForm8& w, MenuItem&);
void DefaultOptions(TForm8& w, MenuItem&);

// ---- Transform

// ---- Info
void ClosestVerticesInfo(TForm8& w, MenuItem&);
void SmallestAngleInfo(TForm8& w, MenuItem&);
void ShortestLongestInfo(TForm8& w, MenuItem&);
void CrossingsInfo(TForm8& w, MenuItem&);
void ClosestToLineInfo(TForm8& w, MenuItem&);
void AllPropertiesInfo(TForm8& w, MenuItem&);

// ---- Previous/Next
void NextItem(TForm8& w, MenuItem&);
void PreviousItem(TForm8& w, MenuItem&);
void MaxNumberItem(TForm8& w, MenuItem& item);
void SecondsToWaitItem(TForm8& w, MenuItem& item);

// ---- FishEye menu
void EnterFishEyeCartesian(TForm8& w, MenuItem&);
void EnterFishEyePolar(TForm8& w, MenuItem&);
void FishEyeFactor(TForm8& w, MenuItem& item);
void ExitFishEye(TForm8& w, MenuItem&);

// ---- Zoom, scroll bars, spin, move, Circular > Original
void ZoomOutItem(TForm8& w, MenuItem&);
void ScrollBarsOnOff(TForm8& w, MenuItem&);
void FixX(TForm8& w, MenuItem& item);
void FixRadius(TForm8& w, MenuItem& item);
void MoveGrid(TForm8& w, MenuItem&);
void MoveCircles(TForm8& w, MenuItem&);
void AskSpinNormal(TForm8& w, MenuItem&);
void AskSpinStep(TForm8& w, MenuItem& item);

} // namespace vanzo
