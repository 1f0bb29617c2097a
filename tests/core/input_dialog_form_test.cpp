/*
 * Checks the input form without a user: its layout in pixels, its buttons and what it refuses.
 * Fixed font metrics take the place of a real font, so the positions can be worked out by hand.
 * The button tests follow the path from a click to the modal result: OK asks the close-query
 * function, if one is set, before the form may hide.
 */
#include "core/frame/input_dialog_form.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vanzo {
namespace {

DialogFontMetrics Metrics() {
    DialogFontMetrics m;
    m.averageCharWidth = 8;
    m.charHeight = 16;
    m.fieldHeight = 24;
    return m; // text width: 8 per character
}

struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};
Box BoxOf(const Control& c) {
    return {c.Left, c.Top, c.Width, c.Height};
}

TEST(TInputQueryForm1, LayoutFromTheFontMetrics) {
    InputDialogColors colors;
    colors.background = RgbColor(1, 2, 3);
    colors.fieldBackground = RgbColor(4, 5, 6);
    colors.fieldStyle.bold = true;
    // A third value without a prompt is accepted and makes no field.
    TInputQueryForm1 f("Maximum flow", {"Initial Vertex", "Terminal Vertex"}, {"1", "12", "x"},
                       Metrics(), colors);
    EXPECT_EQ(f.Caption, "  Maximum flow");
    // (180 + 15 * 8 + 8) * 8 / 8 = 308 would leave the fields 148 pixels:
    // widened to fields of 30 average characters.
    EXPECT_EQ(f.ClientWidth(), 16 + 128 + 30 * 8 + 16);
    ASSERT_EQ(f.Fields.size(), 2u);
    EXPECT_EQ(BoxOf(*f.Prompts[0]), (Box{16, 16, 128, 16}));
    EXPECT_EQ(BoxOf(*f.Fields[0]), (Box{144, 12, 240, 24}));
    // Rows are 25 apart, the field height of 24 plus 1.
    EXPECT_EQ(BoxOf(*f.Prompts[1]), (Box{16, 41, 128, 16}));
    EXPECT_EQ(BoxOf(*f.Fields[1]), (Box{144, 37, 240, 24}));
    // Cancel ends at 317 + 67 = 384, the client width of 400 less the margin of 16; OK ends 16
    // before Cancel begins.
    EXPECT_EQ(BoxOf(f.OKButton), (Box{234, 76, 67, 28}));
    EXPECT_EQ(BoxOf(f.CancelButton), (Box{317, 76, 67, 28}));
    EXPECT_EQ(f.ClientHeight(), 117);
    EXPECT_EQ(f.Fields[1]->Text, "12");
    EXPECT_EQ(f.Fields[0]->MaxLength, 255);
    EXPECT_EQ(f.Color, RgbColor(1, 2, 3));
    EXPECT_EQ(f.Fields[0]->Color, RgbColor(4, 5, 6));
    EXPECT_TRUE(f.Fields[0]->Font.style.bold);
    EXPECT_EQ(f.Prompts[1]->Caption, "Terminal Vertex");
}

TEST(TInputQueryForm1, WideEnoughForItsCaption) {
    const std::string caption = "Info Network: Highest/lowest or interval of line values";
    TInputQueryForm1 f(caption, {"Input 1 or 2 numbers:"}, {"10"}, Metrics());
    // The caption gets two blanks in front: (55 + 2) * 8 = 456 pixels, plus the room for the title
    // bar buttons.
    EXPECT_EQ(f.ClientWidth(), int(caption.size() + 2) * 8 + TInputQueryForm1::TitleBarButtons);
    EXPECT_EQ(f.Fields[0]->Left + f.Fields[0]->Width, f.ClientWidth() - 16);
}

TEST(TInputQueryForm1, MaskedPromptsAndButtons) {
    TInputQueryForm1 f("Login", {"\x01Password", "\x01", "Name"}, {"", "", ""}, Metrics());
    // A leading \x01 masks the field when text follows it, but not on its own.
    EXPECT_EQ(f.Masked, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(f.Prompts[0]->Caption, "Password");
    f.Show();
    f.Fields[2]->Text = "typed";
    f.OKButton.OnClick();
    EXPECT_EQ(f.ModalResult, DialogResult::Ok);
    EXPECT_FALSE(f.Visible);
    EXPECT_EQ(f.Texts(), (std::vector<std::string>{"", "", "typed"}));

    // A close-query function may keep the dialog open on OK, never on Cancel.
    f.Show();
    f.FCloseQueryFunc = [] { return false; };
    f.PressOk();
    EXPECT_TRUE(f.Visible);
    // The Ok of the first round must not linger.
    EXPECT_EQ(f.ModalResult, DialogResult::None);
    f.CancelButton.OnClick();
    EXPECT_FALSE(f.Visible);
    EXPECT_EQ(f.ModalResult, DialogResult::Cancel);
}

TEST(TInputQueryForm1, PromptsAndValuesMustMatch) {
    // No prompts at all, and fewer values than prompts, are refused.
    EXPECT_THROW(TInputQueryForm1("C", {}, {}, Metrics()), std::logic_error);
    EXPECT_THROW(TInputQueryForm1("C", {"a", "b"}, {"1"}, Metrics()), std::logic_error);
}

} // namespace
} // namespace vanzo
