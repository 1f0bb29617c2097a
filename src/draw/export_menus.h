// The Draw window's Export menu: the 2D pictures (EPS/PS, SVG, JPEG, bitmap,
// the clipboard), the hand-over to VOSviewer, the 3D scenes, the export
// options and the appending to a project file. The window owns one; the
// handlers are in export_menu_handlers.cpp.
#pragma once

#include "platform/ui/menu_item.h"

#include <string>
#include <vector>

namespace vanzo {

class Form;

struct ExportMenus {
    ExportMenus(Form& f, MenuItem& exportMenu);

    MenuItem N2D1;
    MenuItem EPSPS1;
    MenuItem SVG1;
    MenuItem General1, LabelsArcsEdges1;
    MenuItem Partition2, Classes1, NestedClasses1, Classes11;
    MenuItem LineValues1, NestedClasses2, Classes2, Options2, UseColors1, UseGrayScale1,
        DifferentWidths1;
    MenuItem MultipleNetworks1, All1, CreatealsoPDF1;
    MenuItem JPEG1, Run2, CompressionQuality1, GreyScale2;
    MenuItem Bitmap1;
    MenuItem VOSviewer1, SendtoVosviewer1, LocateVosviewer1;
    MenuItem CopytoClipboard1;
    MenuItem N3D1, X3D1, Kinemages1, CurrentNetwork1, Currentandallfollowing1, Relations3, VRML1,
        MDL1;
    MenuItem Options3;
    MenuItem AppendtoVanzoProjectFile1, Selectfile1, Append1;

    // The items of commands the program does not hold: shown, disabled.
    std::vector<MenuItem*> NotBuilt();
};

} // namespace vanzo
