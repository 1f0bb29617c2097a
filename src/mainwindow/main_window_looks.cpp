// The main window's layout, colours, fonts and pictures, and the Options
// menu items that change them.
#include "core/base/edition.h"
#include "mainwindow/button_pictures.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menu_pictures.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vanzo {

namespace {

constexpr Color WindowColor = 6842469;
constexpr Color SelectorColor = 11788021;
constexpr Color EditingColor = 14612478;
constexpr Color Maroon = RgbColor(128, 0, 0);

// Every edition number other than 2 and 3 gets the last colour.
Color EditionPanelColor() {
    return Edition == 2 ? 10122324u : Edition == 3 ? 6842469u : 8420702u;
}

} // namespace

void TForm1::ApplyDefaultColors() {
    Color = WindowColor;
    Panel1.Color = EditionPanelColor();
    // The hint keeps the panel colour as decimal text. Panels1Click writes the same place, so the
    // two must use the same format.
    PanelColorKeeper().Hint = std::to_string(EditionPanelColor());
    for (Panel* p : {&Panel2, &Panel3, &Panel5, &Panel6, &Panel7}) {
        p->Color = Panel1.Color;
    }
    Relations.Color = SelectorColor;
    // Panel3's hint does for the selector colour what the keeper's hint does for the panels;
    // DropDownMenus1Click updates it.
    Panel3.Hint = std::to_string(SelectorColor);
    ListBox1.Color = EditingColor;
    for (ComboBox* c : Selectors()) {
        c->Color = Relations.Color;
    }
    Changed();
}

// Sets heights only. The panels below are not moved until ArrangeSelectorPanels runs, which must
// therefore come second. With a Read button at top 5 and 20 high and a row step of 25, one row
// gives 5 + 20 + 25 + 5 = 55 and three rows give 105.
void TForm1::FitSelectorPanels() {
    // The further selectors are shown unless the settings file hid them;
    // a panel holds the rows down to its last shown selector.
    const int step = RowStep();
    auto fit = [step](Panel& p, const Image& read, int rows) {
        p.Height = read.Top + read.Height + rows * step + 5;
    };
    fit(Panel6, NetRead, Druginet.Visible ? 2 : 1);
    // The third selector is tested first because its row is the lowest: when it shows, the panel
    // needs three rows whatever the second one does.
    fit(Panel5, PartRead, TretjiPart.Visible ? 3 : Drugipart.Visible ? 2 : 1);
    fit(Panel3, VecRead, Drugivekt.Visible ? 2 : 1);
    fit(Panel7, PermRead, Drugiperm.Visible ? 2 : 1);
    fit(Panel1, ClsRead, 1);
    fit(Panel2, HieRead, 1);
}

// The narrowest client area that still shows each panel's row of buttons: a
// narrower width (a settings file's 0 or -5, say) is widened to it, as the
// height is always fitted to the panels.
constexpr int MinimumClientWidth = 260;

void TForm1::ArrangeSelectorPanels() {
    if (ClientWidth() < MinimumClientWidth)
        SetClientWidth(MinimumClientWidth);
    const Image* reads[] = {&NetRead, &PartRead, &VecRead, &PermRead, &ClsRead, &HieRead};
    std::array<Panel*, 6> panels = Panels();
    // This only raises a panel that would cut off its buttons; a taller panel keeps the height
    // that FitSelectorPanels or the show/hide buttons gave it.
    for (int i = 0; i < 6; ++i) {
        panels[i]->Height = std::max(panels[i]->Height, reads[i]->Top + reads[i]->Height + 10);
    }
    // The first panel keeps its top and each later one starts 4 below the bottom of the one
    // before. Tops 10 and heights 55 and 105 put the second panel at 69 and the third at 178.
    // Heights must be final by now.
    int top = panels[0]->Top;
    for (Panel* p : panels) {
        p->Top = top;
        top = p->Top + p->Height + 4;
    }
    // Panel2 is the last in Panels(), so its bottom edge decides the height of the window.
    SetClientHeight(Panel2.Top + Panel2.Height + 5);

    // A Draw check box of a further selector needs both its selector shown and the drawing buttons
    // not hidden.
    const bool draw = !Item("HideDrawingButtons1").Checked;
    NetButton1.Visible = draw;
    ParButton1.Visible = draw;
    VectButton1.Visible = draw;
    ClsButton.Visible = draw;
    ParButton2.Visible = Drugipart.Visible && draw;
    ParButton3.Visible = TretjiPart.Visible && draw;
    VectButton2.Visible = Drugivekt.Visible && draw;

    // Panel6 and Relations are measured first and the others copy them. With a client width of
    // 260, Panel6.Left 6, Relations.Left 40 and a button 30 wide, the panel gets 248 and Relations
    // 193, then 163; the button goes to 205 and the check boxes to 212.
    Panel6.Width = ClientWidth() - Panel6.Left - 6;
    Relations.Width = Panel6.Width - Relations.Left - 15;
    // Without the button the selectors keep the full width. The check boxes need no new position
    // then, as they are all hidden by the same switch.
    if (NetButton1.Visible) {
        Relations.Width -= NetButton1.Width;
        NetButton1.Left = Relations.Left + Relations.Width + 2;
        ParButton1.Left = NetButton1.Left + 7;
        for (CheckBox* c : {&ParButton2, &ParButton3, &VectButton1, &VectButton2, &ClsButton}) {
            c->Left = ParButton1.Left;
        }
    }
    for (ComboBox* c : Selectors()) {
        c->Width = Relations.Width;
    }
    for (Panel* p : {&Panel5, &Panel3, &Panel7, &Panel1, &Panel2}) {
        p->Width = Panel6.Width;
    }
    Changed();
}

// The name comes from the session, while colour and style come from ListBox1, the template.
// Callers must store a new choice in both before calling this. The selectors' font size is not
// touched here.
void TForm1::ApplySelectorFonts() {
    Font.name = S().FontName;
    for (ComboBox* c : Selectors()) {
        c->Font.name = S().FontName;
        c->Font.color = ListBox1.Font.color;
        c->Font.style = ListBox1.Font.style;
    }
    // 96 pixels per inch: the selectors' pixels per inch divided by 6.
    DefaultFontHeight = static_cast<int>(std::nearbyint(96.0 / 6));
    Changed();
}

void TForm1::ApplyMenuIcons() {
    ApplyMenuPictures(*this, !Item("MenuwithIcons1").Checked);
    Changed();
}

void TForm1::ApplyButtonPictures() {
    // The type is qualified because inside TForm1 the plain name Color means the form's own colour
    // member.
    const vanzo::Color save = LargeEdition ? RgbColor(40, 80, 200) : RgbColor(0, 140, 60);
    for (Image* i : {&NetInfo, &PartInfo, &VecInfo, &PermInfo, &ClsInfo, &HieInfo})
        PaintButtonPicture(*i, PictureRole::Info, 0);
    for (Image* i : {&NetRead, &PartRead, &VecRead, &PermRead, &ClsRead, &HieRead})
        PaintButtonPicture(*i, PictureRole::Load, 0);
    for (Image* i : {&NetSave, &PartSave, &VecSave, &PermSave, &ClsSave, &HieSave})
        PaintButtonPicture(*i, PictureRole::Save, save);
    for (Image* i : {&NetEdit, &PartEdit, &VecEdit, &PermEdit, &ClsEdit, &HieEdit})
        PaintButtonPicture(*i, PictureRole::Edit, 0);
    // The Draw picture takes the button's font colour, which ParButton1Click changes, so
    // repainting here keeps the colour last set.
    PaintButtonPicture(NetButton1, PictureRole::Draw, NetButton1.Font.color);
    Changed();
}

void TForm1::DropDownMenus1Click() {
    // An empty result means that no colour was chosen; nothing is changed then. Relations stands
    // for all the selectors as the proposed colour, since they are coloured together.
    std::optional<vanzo::Color> c = Dlg().ChooseColor(Relations.Color);
    if (!c)
        return;
    for (ComboBox* s : Selectors()) {
        s->Color = *c;
    }
    Panel3.Hint = std::to_string(*c);
    Changed();
}

void TForm1::BackGroundEdit1Click() {
    std::optional<vanzo::Color> c = Dlg().ChooseColor(ListBox1.Color);
    if (!c)
        return;
    ListBox1.Color = *c;
    Changed();
}

void TForm1::Panels1Click() {
    std::optional<vanzo::Color> c = Dlg().ChooseColor(Panel1.Color);
    if (!c)
        return;
    for (Panel* p : Panels()) {
        p->Color = *c;
    }
    PanelColorKeeper().Hint = std::to_string(*c);
    Changed();
}

void TForm1::MenuwithIcons1Click() {
    Item("MenuwithIcons1").Checked = !Item("MenuwithIcons1").Checked;
    ApplyMenuIcons();
}

void TForm1::HideDrawingButtons1Click() {
    // The check mark is flipped first because ArrangeSelectorPanels reads it to decide which
    // drawing controls to show.
    Item("HideDrawingButtons1").Checked = !Item("HideDrawingButtons1").Checked;
    ArrangeSelectorPanels();
}

void TForm1::Windows71Click() {
    Item("Windows71").Checked = !Item("Windows71").Checked;
    S().OldStyleDialogs = Item("Windows71").Checked;
    Changed();
}

void TForm1::Selectfont1Click() {
    // The proposal is put together from two places: name and size from the session, style and
    // colour from ListBox1. The answer is split the same way below.
    FontSpec initial{S().FontName, S().FontSize, ListBox1.Font.style, ListBox1.Font.color};
    std::optional<FontSpec> f = Dlg().ChooseFont(initial);
    if (!f)
        return;
    S().FontName = f->name;
    S().FontSize = f->size;
    ListBox1.Font.style = f->style;
    ListBox1.Font.color = f->color;
    ApplySelectorFonts();
}

void TForm1::SelectMonospacedFont1Click() {
    FontSpec initial{S().FontMonospacedName, S().FontSize, ListBox1.Font.style,
                     ListBox1.Font.color};
    std::optional<FontSpec> f = Dlg().ChooseFont(initial);
    if (!f)
        return;
    // Only the name is separate for the monospaced font. Size, style and colour are shared, so
    // choosing them here changes them for the proportional font as well.
    S().FontMonospacedName = f->name;
    S().FontSize = f->size;
    ListBox1.Font.style = f->style;
    ListBox1.Font.color = f->color;
    ApplySelectorFonts();
}

void TForm1::UseDefaultFonts1Click() {
    S().FontName = "Arial";
    S().FontMonospacedName = "Courier New";
    S().FontSize = 12;
    ListBox1.Font.color = Maroon;
    // The first flag is bold; the other three styles are off.
    ListBox1.Font.style = FontStyle{true, false, false, false};
    ApplySelectorFonts();
    Dlg().ShowMessage("Proportional font set to Arial (Bold, Maroon).\nMonospaced font set to "
                      "Courier New (Bold, Maroon).");
}

} // namespace vanzo
