/*
 * Tests an input dialog built from a caption, a list of prompts and a list of starting values.
 * Fixed font metrics make its pixel layout predictable, so whole rectangles can be compared
 * through Box and BoxOf. Further tests drive the buttons through show, OK and Cancel, and check
 * that unusable argument lists make the constructor throw.
 */
#include "core/tinputqueryform1.h"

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
    // The third value has no prompt and is ignored; only a shortage of values is an error.
    TInputQueryForm1 f("Maximum flow", {"Initial Vertex", "Terminal Vertex"}, {"1", "12", "x"},
                       Metrics(), colors);
    EXPECT_EQ(f.Caption, "  Maximum flow");
    EXPECT_EQ(f.ClientWidth(), 308); // (180 + 15 * 8 + 8) * 8 / 8
    ASSERT_EQ(f.Fields.size(), 2u);
    EXPECT_EQ(BoxOf(*f.Prompts[0]), (Box{16, 16, 128, 16}));
    // The left edge is 16 + 128, the prompt's margin and width; 308 - 144 - 16 leaves a width of
    // 148. The top is 4 above the prompt's, which centres 16-pixel text in a 24-pixel field.
    EXPECT_EQ(BoxOf(*f.Fields[0]), (Box{144, 12, 148, 24}));
    EXPECT_EQ(BoxOf(*f.Prompts[1]), (Box{16, 41, 128, 16}));
    EXPECT_EQ(BoxOf(*f.Fields[1]), (Box{144, 37, 148, 24}));
    EXPECT_EQ(BoxOf(f.OKButton), (Box{142, 76, 67, 28}));
    EXPECT_EQ(BoxOf(f.CancelButton), (Box{225, 76, 67, 28}));
    EXPECT_EQ(f.ClientHeight(), 117);
    EXPECT_EQ(f.Fields[1]->Text, "12");
    EXPECT_EQ(f.Fields[0]->MaxLength, 255);
    EXPECT_EQ(f.Color, RgbColor(1, 2, 3));
    EXPECT_EQ(f.Fields[0]->Color, RgbColor(4, 5, 6));
    EXPECT_TRUE(f.Fields[0]->Font.style.bold);
    EXPECT_EQ(f.Prompts[1]->Caption, "Terminal Vertex");
}

TEST(TInputQueryForm1, MaskedPromptsAndButtons) {
    TInputQueryForm1 f("Login", {"\x01Password", "\x01", "Name"}, {"", "", ""}, Metrics());
    // A leading \x01 masks the field and is dropped from the prompt, but only when text follows
    // it: "\x01" alone stays unmasked.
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
    // The first round ended with Ok, so None shows that a refused OK leaves no stale result
    // behind.
    EXPECT_EQ(f.ModalResult, DialogResult::None);
    f.CancelButton.OnClick();
    EXPECT_FALSE(f.Visible);
    EXPECT_EQ(f.ModalResult, DialogResult::Cancel);
}

TEST(TInputQueryForm1, PromptsAndValuesMustMatch) {
    EXPECT_THROW(TInputQueryForm1("C", {}, {}, Metrics()), std::logic_error);
    EXPECT_THROW(TInputQueryForm1("C", {"a", "b"}, {"1"}, Metrics()), std::logic_error);
}

} // namespace
} // namespace vanzo
