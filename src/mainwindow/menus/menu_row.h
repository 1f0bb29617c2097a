// How the main window's command menus are declared: each top-level menu is a
// table of rows, one per item, in menu order. A row gives the item's place
// (its depth below the top-level menu), designer name, caption and shortcut,
// what the editions show, its designer state, and the command it runs: the
// handler and the log code whose macro row replays the command. A row
// without a handler is a submenu, a separator or a command not built yet
// (shown, and disabled).
#pragma once

#include "core/base/command_code.h"
#include "mainwindow/menus/defined_command.h"

#include <span>
#include <string_view>

namespace vanzo {

class TForm1;
class MenuItem;

// A click handler: the main window and the clicked item (which keeps the
// command's remembered parameters in its Tag and Hint).
using MenuHandler = void (*)(TForm1&, MenuItem&);
// Whether a built command can run in this window (an optional service is
// connected); none: always.
using MenuAvailable = bool (*)(const TForm1&);

enum MenuShow : unsigned char {
    ShowAlways,
    HideInLarge,    // hidden in VanzoMox and VanzoTox
    HideInStandard, // shown in the large editions only
    HideAlways,     // a command no menu shows
};

struct MenuRow {
    int depth = 1; // 1: an item of the top-level menu; 2: of the submenu above it, ...
    std::string_view name;
    std::string_view caption; // "-": a separator
    MenuHandler handler = nullptr;
    CommandCode code;
    MenuAvailable available = nullptr;
    std::string_view shortCut;
    MenuShow show = ShowAlways;
    // The caption in the large editions, when it differs.
    std::string_view largeCaption;
    bool checked = false;
    bool isDefault = false; // the submenu's default item at design
    // One of a group of radio items: its click checks it and unchecks the
    // other radio items of its submenu.
    bool radio = false;
    int tag = 0;
    std::string_view hint;
    // A command run through its definition (handler RunDefinedItem).
    const MenuCommand* command = nullptr;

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
    constexpr MenuRow Key(std::string_view k) const {
        MenuRow r = *this;
        r.shortCut = k;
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
    constexpr MenuRow Checked(bool on = true) const {
        MenuRow r = *this;
        r.checked = on;
        return r;
    }
    constexpr MenuRow DefaultItem() const {
        MenuRow r = *this;
        r.isDefault = true;
        return r;
    }
    constexpr MenuRow Radio() const {
        MenuRow r = *this;
        r.radio = true;
        return r;
    }
    constexpr MenuRow Tag(int t) const {
        MenuRow r = *this;
        r.tag = t;
        return r;
    }
    constexpr MenuRow Hint(std::string_view h) const {
        MenuRow r = *this;
        r.hint = h;
        return r;
    }
};

// An item (a submenu or a command) and a separator.
constexpr MenuRow Item(int depth, std::string_view name, std::string_view caption) {
    MenuRow r;
    r.depth = depth;
    r.name = name;
    r.caption = caption;
    return r;
}
constexpr MenuRow Separator(int depth, std::string_view name) {
    return Item(depth, name, "-");
}

// One top-level menu: the designer name of its item and its rows.
struct MenuDeclaration {
    std::string_view menu;
    std::span<const MenuRow> rows;
};

// A check item's click: toggles its mark (a radio item: checks it and
// unchecks the other radio items of its submenu).
void ToggleCheck(TForm1& f, MenuItem& item);

} // namespace vanzo
