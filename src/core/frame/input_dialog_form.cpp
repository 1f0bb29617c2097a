/*
 * Lays out an input dialog once, in the constructor, from the font metrics, and then carries the
 * user's answer. Rows are stacked downwards, each starting below the taller of the previous label
 * and field, and the buttons and the window height follow from the last row. Both buttons go
 * through Finish, which records the result and tries to close; CloseQuery decides whether that is
 * allowed, and Texts reads the fields.
 */
#include "core/frame/input_dialog_form.h"

#include "platform/utf8.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vanzo {

// The product is formed in double, so it cannot overflow an int; halves round away from zero and z
// must not be 0. MulDiv(50, 7, 6) is 350 / 6 = 58.33, giving 58.
int TInputQueryForm1::MulDiv(int x, int y, int z) {
    return static_cast<int>(std::lround(static_cast<double>(x) * y / z));
}

TInputQueryForm1::TInputQueryForm1(const std::string& caption,
                                   const std::vector<std::string>& prompts,
                                   const std::vector<std::string>& values,
                                   const DialogFontMetrics& metrics,
                                   const InputDialogColors& colors)
    : Form("InputQueryForm1") {
    if (prompts.empty() || values.size() < prompts.size())
        throw std::logic_error("input dialog: prompts and values do not match");
    // At least 1, so that empty metrics still give a layout with some size.
    const int a = std::max(1, metrics.averageCharWidth);
    const int h = std::max(1, metrics.charHeight);
    auto width = [&](const std::string& text) {
        return metrics.textWidth ? metrics.textWidth(text) : a * static_cast<int>(Utf8Length(text));
    };

    Caption = "  " + caption;
    Color = colors.background;
    int promptWidth = 0;
    for (const std::string& p : prompts)
        promptWidth = std::max(promptWidth, width(PromptLabel(p)));
    // One average character of space between the label and its field.
    promptWidth += a;
    const int margin = MulDiv(8, a, 4);
    // The width the dialog font gives, widened where it would cut the caption
    // in the title bar (beside the frame's icon and buttons) or leave a field
    // narrower than 30 average characters.
    const int clientWidth =
        std::max({MulDiv(180 + promptWidth, a, 8), width(Caption) + TitleBarButtons,
                  margin + promptWidth + 30 * a + margin});
    // With the default metrics, a label of 10 characters and a caption of 20, the three candidates
    // are 225, 274 and 315, so the room for the field decides.
    SetClientWidth(clientWidth);

    int top = MulDiv(8, h, 8);
    int fieldBottom = top;
    for (std::size_t i = 0; i < prompts.size(); ++i) {
        const std::string name = std::to_string(i + 1);
        auto label = std::make_unique<Label>(*this, "Prompt" + name);
        label->Caption = PromptLabel(prompts[i]);
        label->WordWrap = true;
        label->Font.color = colors.textColor == ColorDefault ? ColorBlack : colors.textColor;
        // A prompt of several lines grows downwards.
        const int lines =
            1 + static_cast<int>(std::count(label->Caption.begin(), label->Caption.end(), '\n'));
        label->SetBounds(margin, top, promptWidth, lines * h);

        auto field = std::make_unique<Edit>(*this, "Edit" + name);
        field->Text = values[i];
        field->MaxLength = 255;
        field->Color = colors.fieldBackground;
        field->Font.style = colors.fieldStyle;
        field->Font.color = label->Font.color;
        const int fieldLeft = margin + promptWidth;
        // The text baselines line up: the field's text sits in its middle.
        const int fieldTop = std::max(0, top - (metrics.fieldHeight - h) / 2);
        field->SetBounds(fieldLeft, fieldTop, std::max(a, clientWidth - margin - fieldLeft),
                         metrics.fieldHeight);
        // With the default metrics the first label starts at 16 and its field at 12, so the field
        // ends at 36 and the next row starts at 41. A label of several lines can reach lower than
        // its field and then sets the row's end.
        fieldBottom = std::max(fieldTop + metrics.fieldHeight, top + label->Height);
        top = fieldBottom + 5;

        // Masked, Prompts and Fields grow together, so one index means the same row in all three.
        Masked.push_back(IsMaskedPrompt(prompts[i]));
        Prompts.push_back(std::move(label));
        Fields.push_back(std::move(field));
    }

    const int buttonWidth = MulDiv(50, a, 6);
    const int buttonHeight = MulDiv(14, h, 8);
    const int buttonTop = fieldBottom + 15;
    OKButton.Caption = "OK";
    OKButton.SetBounds(clientWidth - 2 * buttonWidth - 2 * margin, buttonTop, buttonWidth,
                       buttonHeight);
    CancelButton.Caption = "Cancel";
    CancelButton.SetBounds(clientWidth - margin - buttonWidth, buttonTop, buttonWidth,
                           buttonHeight);
    SetClientHeight(buttonTop + buttonHeight + 13);
    // The handlers hold this, so the form must stay at its address while they can be called.
    OKButton.OnClick = [this] { PressOk(); };
    CancelButton.OnClick = [this] { PressCancel(); };
    OnCloseQuery = [this](bool& canClose) { canClose = CloseQuery(); };
}

bool TInputQueryForm1::CloseQuery() const {
    // Cancel never asks FCloseQueryFunc, so a check that keeps refusing cannot trap the user in
    // the dialog.
    if (ModalResult != DialogResult::Cancel && FCloseQueryFunc)
        return FCloseQueryFunc();
    return true;
}

void TInputQueryForm1::Finish(DialogResult result) {
    // Set before Close because CloseQuery reads it. When closing is refused it goes back to None,
    // so the open dialog holds no answer.
    ModalResult = result;
    if (!Close())
        ModalResult = DialogResult::None;
}

void TInputQueryForm1::PressOk() {
    Finish(DialogResult::Ok);
}

void TInputQueryForm1::PressCancel() {
    Finish(DialogResult::Cancel);
}

std::vector<std::string> TInputQueryForm1::Texts() const {
    std::vector<std::string> out;
    for (const auto& f : Fields)
        out.push_back(f->Text);
    return out;
}

} // namespace vanzo
