// A window's menus declared as data: a table of rows, one per item, in menu
// order. A row gives the item's place (its depth), designer name, caption,
// designer state and the handler its click runs. The shape is shared by every
// window; a window whose rows carry more (the main window's log codes and
// editions) derives its row from MenuRowShape.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/menu_item.h"

#include <deque>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

// The fields and builders every window's row has. Row is the deriving row,
// which the builders return.
template <class Window, class Row> struct MenuRowShape {
    // A click handler: the window and the clicked item.
    using Handler = void (*)(Window&, MenuItem&);

    int depth = 1; // 1: an item of the top-level menu; 2: of the submenu above it, ...
    std::string_view name;
    std::string_view caption; // "-": a separator
    Handler handler = nullptr;
    std::string_view shortCut;
    bool checked = false;
    bool isDefault = false; // the submenu's default item at design
    // One of a group of radio items: its click checks it and unchecks the
    // other radio items of its submenu.
    bool radio = false;
    int tag = 0;
    std::string_view hint;

    constexpr Row Key(std::string_view k) const {
        Row r = Self();
        r.shortCut = k;
        return r;
    }
    constexpr Row Checked(bool on = true) const {
        Row r = Self();
        r.checked = on;
        return r;
    }
    constexpr Row DefaultItem() const {
        Row r = Self();
        r.isDefault = true;
        return r;
    }
    constexpr Row Radio() const {
        Row r = Self();
        r.radio = true;
        return r;
    }
    constexpr Row Tag(int t) const {
        Row r = Self();
        r.tag = t;
        return r;
    }
    constexpr Row Hint(std::string_view h) const {
        Row r = Self();
        r.hint = h;
        return r;
    }

    // An item (a submenu or a command) and a separator.
    static constexpr Row Item(int depth, std::string_view name, std::string_view caption) {
        Row r;
        r.depth = depth;
        r.name = name;
        r.caption = caption;
        return r;
    }
    static constexpr Row Separator(int depth, std::string_view name) {
        return Item(depth, name, "-");
    }

private:
    constexpr const Row& Self() const { return static_cast<const Row&>(*this); }
};

// The settings record of a window whose items show no option.
struct NoShownOptions {};

// The row of a window whose items are shown and enabled as declared: a
// handler, or none for a submenu, a separator or an item only shown. A check
// item may show an option of the window's settings record (Options): its
// mark then reads and sets the option (platform/ui/check_mark.h).
template <class Window, class Options = NoShownOptions>
struct MenuRowOf : MenuRowShape<Window, MenuRowOf<Window, Options>> {
    using Handler = typename MenuRowShape<Window, MenuRowOf<Window, Options>>::Handler;
    bool visible = true;
    bool enabled = true;
    // The option the item shows: whether it is on, and how a mark sets it.
    bool (*isOn)(const Options&) = nullptr;
    void (*turn)(Options&, bool) = nullptr;

    // Shows a flag of the record (Field: a pointer to a bool member).
    template <auto Field> constexpr MenuRowOf Shows() const {
        MenuRowOf r = *this;
        r.isOn = [](const Options& o) -> bool { return o.*Field; };
        r.turn = [](Options& o, bool on) { o.*Field = on; };
        return r;
    }
    // A radio item that shows one value of a choice of the record: checked
    // while the choice has that value, and checking it sets the value.
    template <auto Field, auto Value> constexpr MenuRowOf ShowsChoice() const {
        MenuRowOf r = *this;
        r.radio = true;
        r.isOn = [](const Options& o) -> bool { return o.*Field == Value; };
        r.turn = [](Options& o, bool on) {
            if (on)
                o.*Field = Value;
        };
        return r;
    }
    // A radio item that shows the value a choice falls back on: checked while
    // the choice has none of the values its siblings show (Others; a number
    // the settings file gave that names no value, which stays), and checking
    // it while a sibling is checked sets Value.
    template <auto Field, auto Value, auto... Others>
    constexpr MenuRowOf ShowsChoiceOtherwise() const {
        MenuRowOf r = *this;
        r.radio = true;
        r.isOn = [](const Options& o) -> bool { return ((o.*Field != Others) && ...); };
        r.turn = [](Options& o, bool on) {
            if (on && ((o.*Field == Others) || ...))
                o.*Field = Value;
        };
        return r;
    }

    constexpr MenuRowOf Runs(Handler h) const {
        MenuRowOf r = *this;
        r.handler = h;
        return r;
    }
    constexpr MenuRowOf Hidden() const {
        MenuRowOf r = *this;
        r.visible = false;
        return r;
    }
    constexpr MenuRowOf Disabled() const {
        MenuRowOf r = *this;
        r.enabled = false;
        return r;
    }
};

// An item made from a row, with the row it came from.
template <class Row> struct MadeMenuItem {
    MadeMenuItem(Form& owner, const Row& r, MenuItem* parent)
        : item(owner, std::string(r.name), parent, std::string(r.caption)), row(&r) {}
    MenuItem item;
    const Row* row;
};

// Binds the mark of an item made from row to the option the row shows, if any.
template <class Window, class Options>
void ShowRowOption(const MenuRowOf<Window, Options>& row, MenuItem& item, Options& options) {
    if (row.isOn == nullptr)
        return;
    item.Checked.Show([&options, isOn = row.isOn] { return isOn(options); },
                      [&options, turn = row.turn](bool on) { turn(options, on); });
}

// Makes the items of rows below top (nullptr: the form's top-level items), in
// row order, each with its designer state; bind(row, item) then sets what the
// window adds (its click, its edition).
template <class Row, class Bind>
void MakeMenuItems(Form& owner, MenuItem* top, std::span<const Row> rows,
                   std::deque<MadeMenuItem<Row>>& made, Bind&& bind) {
    // The last item made at each depth: the parent of the next deeper row.
    std::vector<MenuItem*> parents{top};
    for (const Row& row : rows) {
        if (row.depth < 1 || row.depth > static_cast<int>(parents.size()))
            throw std::logic_error("menu row out of place: " + std::string(row.name));
        parents.resize(static_cast<std::size_t>(row.depth));
        MenuItem& item = made.emplace_back(owner, row, parents.back()).item;
        item.ShortCut = std::string(row.shortCut);
        item.Checked = row.checked;
        item.Default = row.isDefault;
        item.Tag = row.tag;
        item.Hint = std::string(row.hint);
        bind(row, item);
        parents.push_back(&item);
    }
}

// The row an item was made from; null for an item made otherwise.
template <class Row>
const Row* MadeRowOf(const std::deque<MadeMenuItem<Row>>& made, const MenuItem& item) {
    for (const MadeMenuItem<Row>& m : made)
        if (&m.item == &item)
            return m.row;
    return nullptr;
}

// A check item's click: toggles its mark; a radio item checks itself and
// unchecks the other radio items of its submenu.
template <class Row>
void ToggleMadeItem(const std::deque<MadeMenuItem<Row>>& made, MenuItem& item) {
    const Row* row = MadeRowOf(made, item);
    if (row == nullptr || !row->radio || item.Parent() == nullptr) {
        item.Checked = !item.Checked;
        return;
    }
    for (MenuItem* sibling : item.Parent()->Children()) {
        const Row* r = MadeRowOf(made, *sibling);
        if (r != nullptr && r->radio)
            sibling->Checked = sibling == &item;
    }
}

// The item of a designer name; throws when the form has none (a row missing
// from a table).
inline MenuItem& MenuItemNamed(const Form& owner, std::string_view name) {
    MenuItem* m = owner.FindMenuItem(std::string(name));
    if (m == nullptr)
        throw std::logic_error("no menu item " + std::string(name));
    return *m;
}

} // namespace vanzo
