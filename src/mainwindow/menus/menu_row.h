// How the main window's command menus are declared: each top-level menu is a
// table of rows, one per item, in menu order (platform/ui/menu_rows.h). Its
// row adds to the shared shape what the editions show and the command an
// item runs: the handler and the log code whose macro row replays it. A row
// without a handler is a submenu, a separator or a command not built yet
// (shown, and disabled).
#pragma once

#include "core/base/command_code.h"
#include "mainwindow/menus/defined_command.h"
#include "platform/ui/menu_rows.h"

#include <span>
#include <string_view>

namespace vanzo {

struct RememberedValues;

class TForm1;
class MenuItem;

// A click handler: the main window and the clicked item (which keeps the
// command's remembered parameters in its Tag and Hint).
using MenuHandler = void (*)(TForm1&, MenuItem&);
// Whether a built command can run in this window (an optional service is
// connected); none: always.
using MenuAvailable = bool (*)(const TForm1&);

// A check item's click: toggles its mark (a radio item: checks it and
// unchecks the other radio items of its submenu; an item that shows a
// remembered option: changes the option and shows it).
void ToggleCheck(TForm1& f, MenuItem& item);

enum MenuShow : unsigned char {
    ShowAlways,
    HideInLarge,    // hidden in VanzoMox and VanzoTox
    HideInStandard, // shown in the large editions only
    HideAlways,     // a command no menu shows
};

struct MenuRow : MenuRowShape<TForm1, MenuRow> {
    CommandCode code;
    MenuAvailable available = nullptr;
    MenuShow show = ShowAlways;
    // The caption in the large editions, when it differs.
    std::string_view largeCaption;
    // A command run through its definition (handler RunDefinedItem).
    const MenuCommand* command = nullptr;
    // A check item that shows a command's option kept in the main window's
    // RememberedValues (handler ToggleCheck): its mark is bound to the field
    // (platform/ui/check_mark.h), so a click changes the field and the item
    // shows it, whoever set it.
    bool RememberedValues::*shows = nullptr;

    constexpr MenuRow Runs(MenuHandler h, CommandCode c = {}) const {
        MenuRow r = *this;
        r.handler = h;
        r.code = c;
        return r;
    }
    // Runs the command through its definition; the log code is the definition's.
    constexpr MenuRow Runs(const MenuCommand& c) const {
        MenuRow r = Runs(&RunDefinedItem, c.definition->code);
        r.command = &c;
        return r;
    }
    constexpr MenuRow When(MenuAvailable a) const {
        MenuRow r = *this;
        r.available = a;
        return r;
    }
    constexpr MenuRow Shown(MenuShow s) const {
        MenuRow r = *this;
        r.show = s;
        return r;
    }
    constexpr MenuRow LargeCaption(std::string_view c) const {
        MenuRow r = *this;
        r.largeCaption = c;
        return r;
    }
    // A check item of a remembered option.
    constexpr MenuRow Shows(bool RememberedValues::*flag) const {
        MenuRow r = Runs(&ToggleCheck);
        r.shows = flag;
        return r;
    }
};

// An item (a submenu or a command) and a separator.
constexpr MenuRow Item(int depth, std::string_view name, std::string_view caption) {
    return MenuRow::Item(depth, name, caption);
}
constexpr MenuRow Separator(int depth, std::string_view name) {
    return MenuRow::Separator(depth, name);
}

// One top-level menu: the designer name of its item and its rows.
struct MenuDeclaration {
    std::string_view menu;
    std::span<const MenuRow> rows;
};

} // namespace vanzo
