#include "about/about_window.h"

#include "core/base/edition.h"
#include "core/text/token_readers.h"

#include <cmath>

namespace vanzo {

namespace {

constexpr Color AboutColor = 12502953;

} // namespace

TForm11::TForm11() : Form("Form11") {
    Caption = "  Vanzo";
    Left = 200;
    Top = 150;
    SetClientWidth(420);
    SetClientHeight(300);
    Label1.SetBounds(16, 10, 200, 40);
    Label1.Caption = "Vanzo";
    Label1.Font = FontSpec{"Arial", 24, {true, false, false, false}, RgbColor(0, 128, 0)};
    Label2.SetBounds(150, 10, 120, 40);
    Label2.Font = Label1.Font;
    Memo1.SetBounds(16, 56, 388, 192);
    Memo1.ReadOnly = true;
    Memo1.WordWrap = true;
    OKButton.SetBounds(170, 260, 80, 28);
    OKButton.Caption = "OK";
    OKButton.OnClick = [this] { Close(); };
}

std::string EditionLimitLine() {
    if (Edition == 2)
        return "Max. vertices: Two billion (2*10^9)";
    if (Edition == 3)
        return "Max. vertices: Ten billion (10*10^9)";
    return "Max. vertices: One billion (1*10^9)";
}

void FillAboutBox(TForm11& about, const std::string& mainCaption, Color selectorFontColor) {
    about.Color = AboutColor;
    about.Memo1.Color = AboutColor;
    about.Label1.Color = AboutColor;
    about.Label2.Color = AboutColor;
    about.Memo1.Font.color = selectorFontColor;
    std::size_t p = 1;
    about.Caption = "  " + ReadWord(mainCaption, p);
    // Eight lines fill the text box: the height of a line in pixels (at 96
    // pixels per inch) is the box's height / 8 less 2. A line is the font's
    // size and the space above and below it (a quarter of the size), and a
    // point is 4/3 pixel.
    const double lineHeight = std::nearbyint(about.Memo1.Height / 8.0 - 96.0 / 96.0 * 2);
    about.Memo1.Font.size = static_cast<int>(lineHeight / 1.25 * 0.75);
    about.Memo1.Lines = {mainCaption,
                         "",
                         "Analysis and drawing",
                         "of large networks.",
                         "Vanzo, VanzoMox and VanzoTox:",
                         "one source, three programs.",
                         "",
                         EditionLimitLine()};
    const Color labelColor = Edition == 2   ? RgbColor(0, 0, 255)
                             : Edition == 3 ? Color{3355443}
                                            : RgbColor(0, 128, 0);
    about.Label1.Font.color = labelColor;
    about.Label2.Font.color = labelColor;
    about.Label2.Visible = Edition != 1;
    about.Label2.Caption = Edition == 2 ? "Mox" : Edition == 3 ? "Tox" : "";
    about.Changed();
}

} // namespace vanzo
