/*
 * Fills a window with one list of colour names and connects that list to its owner through
 * callbacks. The constructor copies the static name table into the list box, so a row number and a
 * table index mean the same entry. Selecting by name searches the table and sets the row, while a
 * click goes the other way and hands the row's text and the list's Tag to OnPick. Changed()
 * follows a selection by name, and also an activation once the optional painter has run.
 */
#include "export/colour_list_window.h"

namespace vanzo {

const std::array<std::string_view, 100>& TForm13::ColorListNames() {
    static const std::array<std::string_view, 100> names{
        "Yellow",         "Orange",        "Red",          "Magenta",     "Purple",
        "Plum",           "Violet",        "Blue",         "Cyan",        "Green",
        "Brown",          "Gray",          "Black",        "White",       "Pink",
        "LightYellow",    "LightCyan",     "LightMagenta", "LightPurple", "LightGreen",
        "LightOrange",    "Canary",        "LFadedGreen",  "LSkyBlue",    "GreenYellow",
        "Goldenrod",      "Dandelion",     "Apricot",      "Peach",       "Melon",
        "YellowOrange",   "BurntOrange",   "Bittersweet",  "RedOrange",   "Mahogany",
        "Maroon",         "BrickRed",      "OrangeRed",    "RubineRed",   "WildStrawberry",
        "Salmon",         "CarnationPink", "VioletRed",    "Rhodamine",   "Mulberry",
        "RedViolet",      "Fuchsia",       "Lavender",     "Thistle",     "Orchid",
        "DarkOrchid",     "RoyalPurple",   "BlueViolet",   "Periwinkle",  "CadetBlue",
        "CornflowerBlue", "MidnightBlue",  "NavyBlue",     "RoyalBlue",   "Cerulean",
        "ProcessBlue",    "SkyBlue",       "Turquoise",    "TealBlue",    "Aquamarine",
        "BlueGreen",      "Emerald",       "JungleGreen",  "SeaGreen",    "ForestGreen",
        "PineGreen",      "LimeGreen",     "YellowGreen",  "SpringGreen", "OliveGreen",
        "VanzoGreen",     "RawSienna",     "Sepia",        "Tan",         "Wheat",
        "Gray95",         "Gray90",        "Gray85",       "Gray80",      "Gray75",
        "Gray70",         "Gray65",        "Gray60",       "Gray55",      "Gray50",
        "Gray45",         "Gray40",        "Gray35",       "Gray30",      "Gray25",
        "Gray20",         "Gray15",        "Gray10",       "Gray05",      "No"};
    return names;
}

TForm13::TForm13() : Form("Form13") {
    Caption = "Colors EPS/SVG ";
    SetClientWidth(170);
    SetClientHeight(420);
    ListaBarv.SetBounds(0, 0, 170, 420);
    for (std::string_view n : ColorListNames())
        ListaBarv.Items.emplace_back(n);
    ListaBarv.OnClick = [this] { ListaBarvClick(); };
    OnActivate = [this] {
        if (PaintList)
            PaintList(ListaBarv);
        Changed();
    };
}

void TForm13::SelectColorInList(const std::string& name) {
    // Position of "Gray10" in the table, counted from 0. Adding or removing a name ahead of it
    // means changing this number too.
    constexpr int Gray10 = 97;
    // Set before the search, so a name the loop does not find, such as "Gray05" at index 98,
    // leaves this row highlighted.
    ListaBarv.ItemIndex = Gray10;
    for (int i = 0; i <= Gray10; ++i)
        if (ColorListNames()[static_cast<std::size_t>(i)] == name) {
            ListaBarv.ItemIndex = i;
            break;
        }
    Changed();
}

void TForm13::ListaBarvClick() {
    const int i = ListaBarv.ItemIndex;
    // A row outside the list would index past Items, and calling an empty OnPick would throw
    // std::bad_function_call.
    if (i < 0 || i >= static_cast<int>(ListaBarv.Items.size()) || !OnPick)
        return;
    OnPick(ListaBarv.Tag, ListaBarv.Items[static_cast<std::size_t>(i)]);
}

} // namespace vanzo
