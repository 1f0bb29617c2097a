// The main window's eleven object selectors as the macro engine uses them:
// the first selector of each kind lists the candidates when a replayed line
// names an object that has to be asked for, and RefreshObjectLists brings
// all of them back in line with the current objects after a run.
#pragma once

#include "macro/macro_kinds.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace vanzo {

struct Session;

// Any selector may be missing (nullptr): it is then neither listed nor filled.
struct ObjectSelectors {
    ComboBox* Relations = nullptr;
    ComboBox* Clustering = nullptr;
    ComboBox* Permutation = nullptr;
    ComboBox* Cluster = nullptr;
    ComboBox* Hierarchy = nullptr;
    ComboBox* Vector = nullptr;
    ComboBox* Druginet = nullptr;
    ComboBox* Drugipart = nullptr;
    ComboBox* TretjiPart = nullptr;
    ComboBox* Drugiperm = nullptr;
    ComboBox* Drugivekt = nullptr;

    // The first selector of a kind.
    ComboBox* First(MacroKind kind) const;
};

// A window of the eleven selectors for runs without the main window (the
// headless program and tests); the second and third ones are hidden.
class SelectorWindow : public Form {
public:
    SelectorWindow();
    ComboBox Relations{*this, "Relations"};
    ComboBox Clustering{*this, "Clustering"};
    ComboBox Permutation{*this, "Permutation"};
    ComboBox Cluster{*this, "Cluster"};
    ComboBox Hierarchy{*this, "Hierarchy"};
    ComboBox Vector{*this, "Vector"};
    ComboBox Druginet{*this, "Druginet"};
    ComboBox Drugipart{*this, "Drugipart"};
    ComboBox TretjiPart{*this, "TretjiPart"};
    ComboBox Drugiperm{*this, "Drugiperm"};
    ComboBox Drugivekt{*this, "Drugivekt"};
    ObjectSelectors Selectors();
};

// Refills every selector, keeps the current objects that existed, and gives
// a kind that had no current object its last object as the current one.
void RefreshObjectLists(Session& s, const ObjectSelectors& selectors);

// After a command of another window: the first selector of each kind is
// refilled from its list and shows the current object; the current objects
// and the second and third choices stay as they are.
void ShowMadeObjects(Session& s, const ObjectSelectors& selectors);

} // namespace vanzo
