// The Draw window's Export menu: the 2D pictures (EPS/PS, SVG, JPEG, bitmap,
// the clipboard), the hand-over to VOSviewer, the 3D scenes, the export
// options and the appending to a project file. The window owns one; its rows
// are draw_export_menu.cpp, the handlers export_menu_handlers.cpp.
#pragma once

#include "platform/ui/menu_item.h"
#include "platform/ui/menu_rows.h"

#include <string>
#include <vector>

namespace vanzo {

class Form;

struct ExportMenus {
    // The items are the window's, made from its rows; found by designer name.
    explicit ExportMenus(Form& f);

private:
    Form& form_; // first: the items below are found in it

public:
    MenuItem& EPSPS1 = MenuItemNamed(form_, "EPSPS1");
    MenuItem& General1 = MenuItemNamed(form_, "General1");
    MenuItem& LabelsArcsEdges1 = MenuItemNamed(form_, "LabelsArcsEdges1");
    MenuItem& Classes1 = MenuItemNamed(form_, "Classes1");
    MenuItem& NestedClasses1 = MenuItemNamed(form_, "NestedClasses1");
    MenuItem& Classes11 = MenuItemNamed(form_, "Classes11");
    MenuItem& NestedClasses2 = MenuItemNamed(form_, "NestedClasses2");
    MenuItem& Classes2 = MenuItemNamed(form_, "Classes2");
    MenuItem& UseColors1 = MenuItemNamed(form_, "UseColors1");
    MenuItem& UseGrayScale1 = MenuItemNamed(form_, "UseGrayScale1");
    MenuItem& DifferentWidths1 = MenuItemNamed(form_, "DifferentWidths1");
    MenuItem& MultipleNetworks1 = MenuItemNamed(form_, "MultipleNetworks1");
    MenuItem& All1 = MenuItemNamed(form_, "All1");
    MenuItem& CreatealsoPDF1 = MenuItemNamed(form_, "CreatealsoPDF1");
    MenuItem& Run2 = MenuItemNamed(form_, "Run2");
    MenuItem& CompressionQuality1 = MenuItemNamed(form_, "CompressionQuality1");
    MenuItem& GreyScale2 = MenuItemNamed(form_, "GreyScale2");
    MenuItem& Bitmap1 = MenuItemNamed(form_, "Bitmap1");
    MenuItem& SendtoVosviewer1 = MenuItemNamed(form_, "SendtoVosviewer1");
    MenuItem& LocateVosviewer1 = MenuItemNamed(form_, "LocateVosviewer1");
    MenuItem& CopytoClipboard1 = MenuItemNamed(form_, "CopytoClipboard1");
    MenuItem& X3D1 = MenuItemNamed(form_, "X3D1");
    MenuItem& Kinemages1 = MenuItemNamed(form_, "Kinemages1");
    MenuItem& CurrentNetwork1 = MenuItemNamed(form_, "CurrentNetwork1");
    MenuItem& Currentandallfollowing1 = MenuItemNamed(form_, "Currentandallfollowing1");
    MenuItem& Relations3 = MenuItemNamed(form_, "Relations3");
    MenuItem& VRML1 = MenuItemNamed(form_, "VRML1");
    MenuItem& MDL1 = MenuItemNamed(form_, "MDL1");
    MenuItem& Options3 = MenuItemNamed(form_, "Options3");
    MenuItem& Selectfile1 = MenuItemNamed(form_, "Selectfile1");
    MenuItem& Append1 = MenuItemNamed(form_, "Append1");

    // The items of commands the program does not hold: shown, disabled.
    std::vector<MenuItem*> NotBuilt();
};

} // namespace vanzo
