// A menu item that runs a command through its definition: the definition's
// needs, then the item's own ones; the dialog of the asked parameters,
// proposed from their remembered values and checked in order until valid;
// the accepted values kept for the next run; the definition's run; the new
// object shown in its selector.
#pragma once

#include "core/frame/command_definition.h"

#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace vanzo {

class TForm1;
class MenuItem;

struct MenuCommand {
    const CommandDefinition* definition = nullptr;
    // Tested after the definition's needs (a menu that sends the user to a
    // twin command).
    std::span<const Need> menuNeeds{};
    // The first `asked` parameters are asked; the next `fixedCount` take the
    // item's fixed values (a direction: Input, Output, All); the others run
    // with their remembered values.
    std::size_t asked = std::numeric_limits<std::size_t>::max();
    std::array<double, 2> fixed{};
    std::size_t fixedCount = 0;
};

// An item that asks every parameter.
constexpr MenuCommand AsksAll(const CommandDefinition& d) {
    return {.definition = &d};
}
// An item that tests its own needs too and asks the first `asked` parameters.
constexpr MenuCommand Asks(const CommandDefinition& d, std::span<const Need> menuNeeds,
                           std::size_t asked) {
    return {.definition = &d, .menuNeeds = menuNeeds, .asked = asked};
}
// An item that asks nothing and runs with this fixed value.
constexpr MenuCommand Fixed(const CommandDefinition& d, double value) {
    return {.definition = &d, .asked = 0, .fixed = {value}, .fixedCount = 1};
}

void RunMenuCommand(TForm1& f, const MenuCommand& c);
// The click handler of a row that runs a definition (MenuRow::Runs(MenuCommand)).
void RunDefinedItem(TForm1& f, MenuItem& item);

// A remembered value's text, by its settings target ("m:Item.Tag",
// "m:Item.Hint", "o:alpha"), and keeping one.
std::string RememberedText(TForm1& f, std::string_view target);
void Remember(TForm1& f, std::string_view target, const std::string& text);

} // namespace vanzo
