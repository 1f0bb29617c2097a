// The colour list window "Colors EPS/SVG ": the 99 colour names and "No".
// The list's Tag names the field of the export options window that opened
// it; a click on an entry gives that field the colour. The window stays
// open after a click.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace vanzo {

class TForm13 : public Form {
public:
    TForm13();

    ListBox ListaBarv{*this, "ListaBarv"};
    // The window's colour names in their list order.
    static const std::array<std::string_view, 100>& ColorListNames();
    // Highlights the first entry equal to name among the first 98 (up to
    // "Gray10"), else "Gray10".
    void SelectColorInList(const std::string& name);
    // A click on the entry at index: OnPick(Tag, entry).
    void ListaBarvClick();
    std::function<void(int tag, const std::string& name)> OnPick;
    // The main window's object list colours (FormActivate).
    std::function<void(ListBox&)> PaintList;
};

} // namespace vanzo
