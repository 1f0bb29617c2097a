#include "draw/export_menus.h"

#include "export/picture_export.h"

namespace vanzo {

ExportMenus::ExportMenus(Form& f) : form_(f) {
    for (MenuItem* m : NotBuilt())
        m->Enabled = false;
}

std::vector<MenuItem*> ExportMenus::NotBuilt() {
    // The SVG pictures wait for their writer in a program built without it.
    if (PictureWriterFor(PictureKind::SvgGeneral) != nullptr)
        return {};
    return {&General1, &LabelsArcsEdges1,  &Classes1, &NestedClasses1, &Classes11, &NestedClasses2,
            &Classes2, &MultipleNetworks1, &All1};
}

} // namespace vanzo
