// The program's own input dialog as a window model: one label and text field
// per prompt, OK and Cancel, laid out from the dialog font's average
// character width a and height h. Built for one question and freed after it.
#pragma once

#include "platform/dialogs.h"
#include "platform/font.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vanzo {

// What the layout needs of the dialog font.
struct DialogFontMetrics {
    int averageCharWidth = 7; // a: the width of "A".."Z" and "a".."z" over 52
    int charHeight = 16;      // h
    int fieldHeight = 24;     // the height of a one-line text field
    // The width of a text in the dialog font; none: a per character.
    std::function<int(const std::string&)> textWidth;
};

// The colours of the main window's selectors that the dialog takes.
struct InputDialogColors {
    Color background = ColorDefault;
    Color textColor = ColorDefault;
    Color fieldBackground = ColorDefault;
    FontStyle fieldStyle;
};

class TInputQueryForm1 : public Form {
public:
    // prompts is not empty and values has at least as many entries.
    TInputQueryForm1(const std::string& caption, const std::vector<std::string>& prompts,
                     const std::vector<std::string>& values, const DialogFontMetrics& metrics,
                     const InputDialogColors& colors = {});

    // Room the title bar takes beside the caption: the frame's icon and buttons.
    static constexpr int TitleBarButtons = 120;

    // x * y / z rounded to the nearest integer.
    static int MulDiv(int x, int y, int z);

    std::vector<std::unique_ptr<Label>> Prompts;
    std::vector<std::unique_ptr<Edit>> Fields;
    // Masked[i]: the field shows "*" for each character.
    std::vector<bool> Masked;
    Button OKButton{*this, "OKButton"};
    Button CancelButton{*this, "CancelButton"};

    // The button that closed the dialog (Enter presses OK, Escape Cancel).
    DialogResult ModalResult = DialogResult::None;
    // May refuse closing with OK; empty: closing is always allowed.
    std::function<bool()> FCloseQueryFunc;
    bool CloseQuery() const;

    // OK and Cancel as the buttons do: set ModalResult, close when allowed.
    void PressOk();
    void PressCancel();

    std::vector<std::string> Texts() const;

private:
    void Finish(DialogResult result);
};

} // namespace vanzo
