// The main window. Its menus and controls keep their designer names; the items
// of the menus join as their commands are built.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace vanzo {

class TForm1 : public Form {
public:
    TForm1();

    // The creation handler: composes the caption for the edition and shows or
    // hides the menus of the edition.
    void initialize();

    // The main menu, in menu-bar order. Names ending in "Menu" are this
    // program's own; Draw and Tools1 are the designer names.
    MenuItem FileMenu{*this, "FileMenu", nullptr, "File"};
    MenuItem NetworkMenu{*this, "NetworkMenu", nullptr, "Network"};
    MenuItem NetworksMenu{*this, "NetworksMenu", nullptr, "Networks"};
    MenuItem OperationsMenu{*this, "OperationsMenu", nullptr, "Operations"};
    MenuItem PartitionMenu{*this, "PartitionMenu", nullptr, "Partition"};
    MenuItem PartitionsMenu{*this, "PartitionsMenu", nullptr, "Partitions"};
    MenuItem PermutationMenu{*this, "PermutationMenu", nullptr, "Permutation"};
    MenuItem PermutationsMenu{*this, "PermutationsMenu", nullptr, "Permutations"};
    MenuItem VertexIDMenu{*this, "VertexIDMenu", nullptr, "VertexID"};
    MenuItem ClusterMenu{*this, "ClusterMenu", nullptr, "Cluster"};
    MenuItem HierarchyMenu{*this, "HierarchyMenu", nullptr, "Hierarchy"};
    MenuItem VectorMenu{*this, "VectorMenu", nullptr, "Vector"};
    MenuItem VectorsMenu{*this, "VectorsMenu", nullptr, "Vectors"};
    MenuItem OptionsMenu{*this, "OptionsMenu", nullptr, "Options"};
    MenuItem Draw{*this, "Draw", nullptr, "Draw"};
    MenuItem MacroMenu{*this, "MacroMenu", nullptr, "Macro"};
    MenuItem Tools1{*this, "Tools1", nullptr, "Tools"};
    MenuItem InfoMenu{*this, "InfoMenu", nullptr, "Info"};
    // Holds the menu pictures only; never shown.
    MenuItem ImagesMenu{*this, "ImagesMenu", nullptr, "Images"};
};

} // namespace vanzo
