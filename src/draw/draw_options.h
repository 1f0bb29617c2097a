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

    // ---- Options > Values of Lines, Layout, Redraw and Transform;
    // Previous/Next; Move; Spin; FishEye
    // Spin > Perspective: vertices nearer the viewer are drawn bigger.
    bool Perspective = true;
    // Options > Values of Lines: how the energy layouts read the lines'
    // values ("Form8.Forget2", "Form8.Similarities2",
    // "Form8.Dissimilarities1": the one chosen is written).
    LineValueKind LineValues = LineValueKind::Forget;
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
};

} // namespace vanzo
