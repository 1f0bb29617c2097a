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
    // Layout > Size of Vertex 0 > Hide Vertex: "Drawvertex1" (Hide Attached
    // Lines is HideAttachedLines, with the lines).
    bool HideVertexZero = false;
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
    // Lines > Draw Lines > Edges, Arcs (the settings file keeps neither).
    bool DrawEdges = true;
    bool DrawArcs = true;
    // Lines > Mark Lines: No, with Labels, with Values ("Form8.withLabels1",
    // "Form8.withValues1").
    LineMarks MarkLines = LineMarks::No;
    // Lines > Different Widths: the lines' widths and the arrows' sizes go
    // with the line values ("Form8.DifferentWidths2").
    bool DifferentWidths = false;
    // Lines > GreyScale: the lines' grey goes with the line values
    // ("Greyscale1").
    bool GreyScale = false;
    // Colors > Edges and Colors > Arcs: Select, As Defined on Input File or
    // Relation Number ("Form8.Edges1.Tag", "Form8.Lines1.Tag"; another number
    // the settings file gives is kept as it is and draws as Select).
    LineColorSource EdgeColorsFrom = LineColorSource::Select;
    LineColorSource ArcColorsFrom = LineColorSource::Select;
    // Values of Lines: how the energy layouts read the line values
    // ("Form8.Forget2", "Form8.Similarities2", "Form8.Dissimilarities1").
    LineValueKind LineValues = LineValueKind::Forget;
    // Layout > Arrows in the Middle ("Arrowsinthemiddle1").
    bool ArrowsInTheMiddle = false;
    // Layout > Size of Vertex 0 > Hide Attached Lines: lines at a vertex of
    // size 0 are not drawn ("Drawattachedlines1").
    bool HideAttachedLines = false;

    // ---- Options > Layout, Redraw and Transform; Previous/Next; Move; Spin;
    // FishEye
    // Spin > Perspective: vertices nearer the viewer are drawn bigger.
    bool Perspective = true;
    // Options > Layout > Redraw > during Vertex Moving ("Redrawduringmoving1"
    // is written when off).
    bool RedrawDuringMoving = true;
    // Options > Layout > Redraw > after Vertex Moving ("Redrawaftermoving1",
    // written when off).
    bool RedrawAfterMoving = true;
    // Options > Layout > Redraw > on Layout Paint ("Redrawonpaint1", written
    // when off).
    bool RedrawOnPaint = true;
    // Options > Layout > Redraw > on Layout Resized ("RedrawonResized1",
    // written when off).
    bool RedrawOnResize = true;
    // Options > Layout > Real xy Proportions: the window keeps the layout's
    // proportions ("RealProportions1").
    bool RealProportions = false;
    // Move > Restore Coordinates after Moving: a drag shows the move, the
    // release puts the vertices back ("RestoreCoordinatesafterMoving1").
    bool RestoreAfterMoving = false;
    // Move > Fix > x, y: a dragged vertex keeps that coordinate; Move > Fix >
    // Radius: it keeps its distance from the centre, and a dragged cluster
    // turns about it (the settings file does not keep these).
    bool FixX = false;
    bool FixY = false;
    bool FixRadius = false;
    // Move > Grasp (not kept in the settings file).
    GraspedClasses Grasp = GraspedClasses::ClosestOnly;
    // FishEye > Cartesian, Polar: the FishEye mode, which the two items show
    // (not kept in the settings file). Entering the mode sets it; the items
    // never set it themselves.
    FishEyeKind FishEyeMode = FishEyeKind::Off;
    // Options > Previous/Next > Optimize Layouts ("Form8.KamadaKawai1",
    // "Form8.FruchtRein2D1", "Form8.FruchtRein3D1", "Form8.No2": the one
    // chosen is written).
    StepLayout LayoutAfterStep = StepLayout::No;
    // Options > Previous/Next > Apply to ("Form8.Network3" ...
    // "Form8.NetworkPartitionVector1": the one chosen is written).
    SteppedObjects Stepped = SteppedObjects::Network;

    // ---- Export
    // Export > 2D > SVG > Current and all Subsequent: the item writes a
    // picture of each of the objects the window steps to (no settings key).
    bool SvgSeries = false;
    // Export > 2D > SVG > Create PDF also ("Form8.CreatealsoPDF1").
    bool SvgAlsoPdf = false;
    // Export > 2D > SVG > Line Values > Options: Different Colors
    // ("UseColors1"), GreyScale ("UseGrayScale1"; checking one of the two
    // clears the other) and Different Widths ("DifferentWidths1").
    bool SvgLineValueColors = false;
    bool SvgLineValueGrey = false;
    bool SvgLineValueWidths = false;
    // Export > 2D > JPEG > GreyScale ("Form8.GreyScaleJPG"): the JPEG
    // pictures are saved in grey.
    bool JpegGreyScale = false;
};

} // namespace vanzo
