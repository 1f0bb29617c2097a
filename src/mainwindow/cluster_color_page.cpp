// The Options window's cluster colour page: the 40 palette slots of one
// colour order table as numbered squares. A click exchanges the colours of
// two clusters; the buttons restore the default order, choose a grey order
// or copy another table.
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "export/palette.h"
#include "mainwindow/options_window.h"

namespace vanzo {

namespace {

// Returns a reference into the session, so assigning to the result or swapping its entries changes
// the table itself. 1 is the vertex table, 2 the one for symbols and fonts, and other numbers give
// the relation table.
PaletteOrder& Table(Session& s, int table) {
    return table == 1 ? s.PartitionColors : table == 2 ? s.PartitionColors2 : s.RelationColors;
}

// Takes a row of the palette, not a cluster number: after an exchange the text colour follows the
// colour to its new square.
bool DarkRow(int row) {
    for (int r : {4, 8, 9, 12, 13, 14, 18, 33, 35, 37, 39})
        if (r == row)
            return true;
    return false;
}

} // namespace

// Lays out the page once for the three tables. The button handlers look up ColorTable when
// clicked, so the same squares and buttons serve whichever table is on show.
void TForm9::BuildClusterColorPage() {
    GroupBox3.SetBounds(8, 8, 5 * 52 + 12, 8 * 52 + 96);
    for (int c = 0; c < 40; ++c) {
        auto panel = std::make_unique<Panel>(*this, "Panel" + IntToString(c), &GroupBox3);
        // Five squares to a row, 52 pixels apart. Square 7 is in column 2 of row 1, so it stands
        // at x = 8 + 104 = 112 and y = 20 + 52 = 72.
        panel->SetBounds(8 + (c % 5) * 52, 20 + (c / 5) * 52, 48, 48);
        panel->Caption = IntToString(c);
        panel->Tag = c;
        panel->ShowHint = true;
        Panel* p = panel.get();
        p->OnClick = [this, c] {
            if (PickClusterColor(c))
                PaintClusterColorPanels();
        };
        // The squares are added in cluster order, so the index in ColorPanels is the cluster
        // number; the painting relies on this.
        ColorPanels.push_back(std::move(panel));
    }
    const int top = 20 + 8 * 52 + 4;
    Button1.SetBounds(8, top, 124, 28);
    Button5.SetBounds(140, top, 124, 28);
    Button2.SetBounds(8, top + 34, 124, 28);
    Button3.SetBounds(140, top + 34, 124, 28);
    Button2.Caption = "Default GreyScale 1";
    Button3.Caption = "Default GreyScale 2";
    Button1.OnClick = [this] {
        Table(s_, ColorTable) = ColorTable == 1   ? DefaultPartitionColors()
                                : ColorTable == 2 ? DefaultPartitionColors2()
                                                  : DefaultRelationColors();
        PaintClusterColorPanels();
    };
    Button2.OnClick = [this] {
        Table(s_, ColorTable) = GreyScaleOrder1();
        PaintClusterColorPanels();
    };
    Button3.OnClick = [this] {
        Table(s_, ColorTable) = GreyScaleOrder2();
        PaintClusterColorPanels();
    };
    Button5.OnClick = [this] {
        // The vertex table is filled from the relation table, and the other two from the vertex
        // table. It copies the values, so later changes to the source do not carry over.
        Table(s_, ColorTable) = ColorTable == 1 ? s_.RelationColors : s_.PartitionColors;
        PaintClusterColorPanels();
    };
}

void TForm9::PaintClusterColorPanels() {
    const PaletteOrder& order = Table(s_, ColorTable);
    for (int c = 0; c < 40; ++c) {
        Panel& p = *ColorPanels[static_cast<std::size_t>(c)];
        // Colours are found in two steps: the table gives the palette row of the cluster, and the
        // row gives the colour and the name shown as the hint. An entry must therefore be a valid
        // palette row.
        const int row = order[static_cast<std::size_t>(c)];
        const tipbarva& t = ClusterPalette()[static_cast<std::size_t>(row)];
        p.Color = t.i;
        p.Hint = std::string(t.s);
        p.Font.color = DarkRow(row) ? ColorWhite : ColorBlack;
    }
    Changed();
}

bool TForm9::PickClusterColor(int c) {
    // The proposed number is the clicked cluster itself, so accepting it unchanged swaps an entry
    // with itself and leaves the table as it was.
    std::int64_t d = c;
    if (!InputWholeNumber(s_, "Input cluster number between 0 and 39  ",
                          "Selected color should represent cluster ", d, 0, 39))
        return false;
    PaletteOrder& order = Table(s_, ColorTable);
    // An exchange keeps the same set of rows in the table, so no colour is lost or doubled.
    // Clicking square 3 and entering 7 gives cluster 7 the old colour of 3, and the reverse.
    std::swap(order[static_cast<std::size_t>(c)], order[static_cast<std::size_t>(d)]);
    return true;
}

void TForm9::ShowClusterColorPage(int table) {
    // Must be set before the squares are painted, because the painting and the handlers take the
    // table from it.
    ColorTable = table;
    Button1.Caption = table == 1   ? "Default Vertex Colors"
                      : table == 2 ? "Default Symbols / Font Colors"
                                   : "Default Relation Colors";
    Button5.Caption = table == 1   ? "Vertex Colors <- Relation Colors"
                      : table == 2 ? "Font Colors <- Vertex Colors"
                                   : "Relation Colors <- Vertex Colors";
    PaintClusterColorPanels();
    ShowPage(GroupBox3, table == 1   ? "  Vertices Partition Colors"
                        : table == 2 ? "  Symbols / Font Partition Colors"
                                     : "  Relation Colors");
}

} // namespace vanzo
