#include "draw/export_menus.h"

#include "export/picture_export.h"

namespace vanzo {

ExportMenus::ExportMenus(Form& f, MenuItem& e)
    : N2D1{f, "N2D1", &e, "2D"}, EPSPS1{f, "EPSPS1", &N2D1, "EPS/PS"}, SVG1{f, "SVG1", &N2D1,
                                                                            "SVG"},
      General1{f, "General1", &SVG1, "General"}, LabelsArcsEdges1{f, "LabelsArcsEdges1", &SVG1,
                                                                  "Labels/Arcs/Edges"},
      Partition2{f, "Partition2", &SVG1, "Partition"}, Classes1{f, "Classes1", &Partition2,
                                                                "Classes"},
      NestedClasses1{f, "NestedClasses1", &Partition2, "Nested Classes"},
      Classes11{f, "Classes11", &Partition2, "Classes with semi-lines"},
      LineValues1{f, "LineValues1", &SVG1, "Line Values"}, NestedClasses2{f, "NestedClasses2",
                                                                          &LineValues1,
                                                                          "Nested Classes"},
      Classes2{f, "Classes2", &LineValues1, "Classes"}, Options2{f, "Options2", &LineValues1,
                                                                 "Options"},
      UseColors1{f, "UseColors1", &Options2, "Different Colors"}, UseGrayScale1{f, "UseGrayScale1",
                                                                                &Options2,
                                                                                "GreyScale"},
      DifferentWidths1{f, "DifferentWidths1", &Options2, "Different Widths"},
      MultipleNetworks1{f, "MultipleNetworks1", &SVG1, "Multiple Relations Network"},
      All1{f, "All1", &SVG1, "Current and all Subsequent"}, CreatealsoPDF1{f, "CreatealsoPDF1",
                                                                           &SVG1,
                                                                           "Create PDF also"},
      JPEG1{f, "JPEG1", &N2D1, "JPEG"}, Run2{f, "Run2", &JPEG1, "Run"},
      CompressionQuality1{f, "CompressionQuality1", &JPEG1, "Compression Quality"},
      GreyScale2{f, "GreyScale2", &JPEG1, "GreyScale"}, Bitmap1{f, "Bitmap1", &N2D1, "Bitmap"},
      VOSviewer1{f, "VOSviewer1", &N2D1, "VOSviewer"}, SendtoVosviewer1{f, "SendtoVosviewer1",
                                                                        &VOSviewer1,
                                                                        "Send to VOSviewer"},
      LocateVosviewer1{f, "LocateVosviewer1", &VOSviewer1, "Locate VOSviewer"},
      CopytoClipboard1{f, "CopytoClipboard1", &N2D1, "Copy to Clipboard  "},
      N3D1{f, "N3D1", &e, "3D"}, X3D1{f, "X3D1", &N3D1, "X3D"}, Kinemages1{f, "Kinemages1", &N3D1,
                                                                           "Kinemages"},
      CurrentNetwork1{f, "CurrentNetwork1", &Kinemages1, "Current Network Only"},
      Currentandallfollowing1{f, "Currentandallfollowing1", &Kinemages1,
                              "Current and all Subsequent"},
      Relations3{f, "Relations3", &Kinemages1, "Multiple Relations Network"}, VRML1{f, "VRML1",
                                                                                    &N3D1, "VRML"},
      MDL1{f, "MDL1", &N3D1, "MDL MOLfile"}, Options3{f, "Options3", &e, "Options"},
      AppendtoVanzoProjectFile1{f, "AppendtoVanzoProjectFile1", &e, "Append to Vanzo Project File"},
      Selectfile1{f, "Selectfile1", &AppendtoVanzoProjectFile1, "Select File"},
      Append1{f, "Append1", &AppendtoVanzoProjectFile1, "Append     "} {
    SVG1.Tag = 2;
    CompressionQuality1.Tag = 100;
    CopytoClipboard1.ShortCut = "Ctrl+C";
    Append1.ShortCut = "F3";
    for (MenuItem* m : NotBuilt())
        m->Enabled = false;
}

std::vector<MenuItem*> ExportMenus::NotBuilt() {
    // The SVG pictures wait for their writer in a program built without it.
    if (PictureWriterFor(1) != nullptr)
        return {};
    return {&General1, &LabelsArcsEdges1,  &Classes1, &NestedClasses1, &Classes11, &NestedClasses2,
            &Classes2, &MultipleNetworks1, &All1};
}

} // namespace vanzo
