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
