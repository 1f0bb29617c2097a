// The options the Draw window's check items show: the window holds them in
// this record, its items read and set them here (platform/ui/check_mark.h),
// and the drawing, the commands and the settings file read them from here.
#pragma once

#include "layout/layout_options.h"

namespace vanzo {

struct DrawOptions : LayoutOptions {
    // ---- Options > Mark Vertices Using, the labels, the vertices' sizes and
    // colours

    // ---- Options > Lines and the lines' colours

    // ---- Options > Layout, Redraw and Transform; Previous/Next; Move; Spin;
    // FishEye
    // Spin > Perspective: vertices nearer the viewer are drawn bigger.
    bool Perspective = true;
    // Options > Layout > Redraw > during Vertex Moving.
    bool RedrawDuringMoving = true;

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
