// The options the Draw window's check items show: the window holds them in
// this record, its items read and set them here (platform/ui/check_mark.h),
// and the drawing, the commands and the settings file read them from here.
#pragma once

#include "draw/draw_kinds.h"
#include "layout/layout_options.h"

namespace vanzo {

struct DrawOptions : LayoutOptions {
    // ---- Options > Mark Vertices Using, the labels, the vertices' sizes and
    // colours
    // (Each comment gives the item and the "vanzo.ini" key; a key written
    // only when the option is off says so.)
    // Mark Vertices Using > Labels, Numbers, No Labels, No Labels no Arrows:
    // "Form8.MarkVerticesUsing" (the number).
    MarkMode MarkVerticesUsing = MarkMode::Labels;
    // Mark Vertices Using > Mark Cluster Only: "Form8.SelectedGroup1".
    bool MarkClusterOnly = false;
    // Mark Vertices Using > Vector Values: "MarkUsingVector".
    bool MarkVectorValues = false;
    // Mark Vertices Using > Clusters of Second Partition: "MarkUsingPartition".
    bool MarkSecondPartitionClusters = false;
    // Mark Vertices Using > Cluster Symbols of Second Partition:
    // "MarkUsingSymbols".
    bool MarkSecondPartitionSymbols = false;
    // Mark Vertices Using > Labels as Tooltips: "LabelsasTooltips1".
    bool LabelsAsTooltips = false;
    // Mark Vertices Using > Labels Centered: "CenterLabels".
    bool LabelsCentered = false;
    // Layout > Labels with Transparent BackGround:
    // "LabelswithTransparentBackGround1" (written when off).
    bool TransparentLabels = true;
    // Layout > Size of Vertex 0 > Hide Vertex: "Drawvertex1"; > Hide Attached
    // Lines: "Drawattachedlines1".
    bool HideVertexZero = false;
    bool HideLinesOfVertexZero = false;
    // Size > of Vertices: the size is 0, the vertices size themselves
    // (AutoSize): "ofVertices1".
    bool AutoVertexSize = false;
    // Size > of Vertices Defined in Input File: "Form8.realsizes1".
    bool VertexSizesFromFile = false;
    // Size > of Font > Use Third Partition for FontSize and Colors > Use Third
    // Partition for Symbol Color: "Form8.UseThirdPartitionforFontSize1"
    // (which sets both).
    bool FontSizeByThirdPartition = false;
    bool SymbolColorByThirdPartition = false;
    // Size > of Font > BoldFace: "Form8.BoldFace1" (written when off).
    bool BoldLabels = true;
    // Size > of Symbols > BoldFace: "Form8.BoldFace2".
    bool BoldSymbols = false;
    // Colors > Vertices and Vertices Border: As Defined on Input File, else
    // Select: "Form8.DefinedonInputFile1", "Form8.AsDefinedonInputFile1".
    bool VertexColorsFromFile = false;
    bool VertexBorderColorsFromFile = false;
    // Colors > Font > Vertices > Use Second Partition for FontColor:
    // "Form8.SecondPartitionforFont1".
    bool FontColorBySecondPartition = false;

    // ---- Options > Lines and the lines' colours

    // ---- Options > Layout, Redraw and Transform; Previous/Next; Move; Spin;
    // FishEye
    // Spin > Perspective: vertices nearer the viewer are drawn bigger.
    bool Perspective = true;
    // Options > Layout > Redraw > during Vertex Moving.
    bool RedrawDuringMoving = true;

    // ---- Export
};

} // namespace vanzo
