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
};

} // namespace vanzo
