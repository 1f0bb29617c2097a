#include "mainwindow/tform1.h"

#include "core/edition.h"
#include "mainwindow/program_version.h"

namespace vanzo {

TForm1::TForm1() : Form("Form1") {
    Caption = "Vanzo";
    Left = 100;
    Top = 80;
    SetClientWidth(420);
    SetClientHeight(560);
    ImagesMenu.Visible = false;
    OnCreate = [this] { initialize(); };
}

void TForm1::initialize() {
    Caption += "64";
    if (LargeEdition) {
        Caption += " Portable";
    }
    // The menus of the edition: VertexIDs and sending to the standard edition
    // belong to the large editions, which have no permutations and no drawing.
    VertexIDMenu.Visible = LargeEdition;
    PermutationMenu.Visible = !LargeEdition;
    PermutationsMenu.Visible = !LargeEdition;
    Draw.Visible = !LargeEdition;
    if (Edition == 2) {
        Caption += "-Mox";
    } else if (Edition == 3) {
        Caption += "-Tox";
    }
    Caption += " ";
    Caption += ProgramVersion;
    Changed();
}

} // namespace vanzo
