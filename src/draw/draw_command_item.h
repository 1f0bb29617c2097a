// A Draw window menu item that runs a command through its definition: the
// definition's needs, then the item's own; the dialog of its parameters,
// proposed from their remembered values and checked in order until valid;
// the accepted values kept; the run in the window; the window painted again.
#pragma once

#include "core/frame/command_definition.h"

#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <string_view>

namespace vanzo {

class TForm8;
class MenuItem;

struct DrawMenuCommand {
    const CommandDefinition* definition = nullptr;
    // Tested after the definition's needs.
    std::span<const Need> menuNeeds{};
    // The window's own state the item needs; the item ends without a word
    // when it does not hold.
    bool (*windowHolds)(const TForm8&) = nullptr;
    // The item becomes the checked one of its radio group.
    bool checksItem = false;
    // After a refusal of the run the dialog comes again with the texts as
    // typed; the window is painted again when the item ends, Cancel too.
    bool untilAccepted = false;
    // The item runs with the asked value's sign turned: an angle on the
    // screen, whose y runs downwards.
    bool turnsSign = false;
    // The item's own questions after the needs, before the dialog; false
    // ends the item without a word (VOS Mapping on a large network).
    bool (*goesAhead)(TForm8&) = nullptr;
    // As a main window item's: the first `asked` parameters are asked; the
    // next `fixedCount` take the item's fixed values (the variant of the
    // Layers items); the others run with their remembered values.
    std::size_t asked = std::numeric_limits<std::size_t>::max();
    std::array<double, 3> fixed{};
    std::size_t fixedCount = 0;
    // When set: the item's own question in place of the dialog, after the
    // needs: it sets the values the run gets (proposed from the remembered
    // ones); false ends the item, having said why. `afterRun`: the item's
    // own step after a successful run, before the window is painted again
    // (Layout > EigenValues' normalisation question).
    bool (*asks)(TForm8&, std::span<double> values) = nullptr;
    void (*afterRun)(TForm8&) = nullptr;
    // The definition's files (CommandDefinition::files) are chosen in their
    // dialogs after the needs and the item's own questions, before the
    // values are asked; a filter line's value goes to its parameter.
    // When set: the file the run gets (CommandRun::files), a name the
    // window remembers ("w:<name>"), not asked (the project file that
    // Select File chose).
    std::string_view fileKept{};
    // When set: the item's own view of each of the definition's file
    // dialogs, set on a copy before it is shown (the SVG pictures: the
    // filter the kind offers, the line the window keeps).
    void (*showsFile)(const TForm8&, FileParam&) = nullptr;
};

void RunDrawMenuCommand(TForm8& w, MenuItem& item, const DrawMenuCommand& c);

template <const DrawMenuCommand& C> void DrawCommandItem(TForm8& w, MenuItem& item) {
    RunDrawMenuCommand(w, item, C);
}

} // namespace vanzo
