// The about window: the main window's caption, the development period and
// credits of this program, and the largest network the edition handles.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <string>

namespace vanzo {

class TForm11 : public Form {
public:
    TForm11();

    Memo Memo1{*this, "Memo1"};
    Label Label1{*this, "Label1"};
    Label Label2{*this, "Label2"};
    Button OKButton{*this, "OKButton"};
};

// The limit line of the edition ("Max. vertices: ...").
std::string EditionLimitLine();

// Fills the window before it is shown: colours, caption (two blanks and the
// first word of mainCaption), the text lines and the two labels.
// selectorFontColor is the font colour of the main window's selectors.
void FillAboutBox(TForm11& about, const std::string& mainCaption, Color selectorFontColor);

} // namespace vanzo
