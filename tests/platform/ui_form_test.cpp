/*
 * Checks the form model without a renderer: lookup by name, visibility through containers, size
 * arithmetic, closing, events and file drops. Most tests share SampleForm, whose controls and menu
 * items enter the form's lists as they are constructed. The tests then set members or call the
 * form as a window would, and compare the resulting state and the counters kept by the handlers.
 */
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

class SampleForm : public Form {
public:
    SampleForm() : Form("Form9") {
        Panel1.Visible = true;
        CheckBox12.Caption = "Option";
        // Both handlers hold this, so they are valid only for the object they were set in. They
        // read and count through its members, which lets a test change allowClose between two
        // calls of Close.
        OnCloseQuery = [this](bool& canClose) { canClose = allowClose; };
        OnClose = [this] { ++closes; };
    }
    // The declaration order is part of the test: Controls() and MainMenu() are expected to list
    // the members in it. A container also stands before what it holds, as Panel1 does before
    // CheckBox12, so that it is already built when its address is passed on.
    Panel Panel1{*this, "Panel1"};
    CheckBox CheckBox12{*this, "CheckBox12", &Panel1};
    Edit Edit1{*this, "Edit1"};
    MenuItem File1{*this, "File1", nullptr, "&File"};
    MenuItem Open1{*this, "Open1", &File1, "Open"};
    MenuItem N1{*this, "N1", &File1, "-"};
    MenuItem Exit1{*this, "Exit1", &File1, "Exit"};
    MenuItem Help1{*this, "Help1", nullptr, "Help"};
    bool allowClose = true;
    int closes = 0;
};

TEST(UiForm, ControlsAndMenuItemsAreFoundByNameInDeclarationOrder) {
    SampleForm f;
    ASSERT_EQ(f.Controls().size(), 3u);
    EXPECT_EQ(f.Controls()[0], &f.Panel1);
    EXPECT_EQ(f.Controls()[2], &f.Edit1);
    EXPECT_EQ(f.FindControl("CheckBox12"), &f.CheckBox12);
    EXPECT_EQ(f.FindControl("CheckBox12")->Kind(), ControlKind::CheckBox);
    EXPECT_EQ(f.FindControl("checkbox12"), nullptr); // designer names are exact
    EXPECT_EQ(f.FindControl("Exit1"), nullptr);      // menu items are not controls
    EXPECT_EQ(f.FindMenuItem("Exit1"), &f.Exit1);
    EXPECT_EQ(f.FindMenuItem("Nothing"), nullptr);

    // Only items built with a null parent, File1 and Help1, belong to the main menu; the other
    // three are children of File1.
    ASSERT_EQ(f.MainMenu().size(), 2u);
    EXPECT_EQ(f.MainMenu()[1], &f.Help1);
    ASSERT_EQ(f.File1.Children().size(), 3u);
    EXPECT_EQ(f.Exit1.Parent(), &f.File1);
    // MenuIndex counts among the siblings from 0: Open1 is 0, N1 is 1 and Exit1 is 2.
    EXPECT_EQ(f.Exit1.MenuIndex(), 2);
    EXPECT_EQ(f.Help1.MenuIndex(), 1);
    EXPECT_TRUE(f.N1.IsSeparator());
    EXPECT_FALSE(f.Open1.IsSeparator());
}

TEST(UiForm, ControlIsShowingOnlyWhenEveryContainerIsVisible) {
    SampleForm f;
    EXPECT_EQ(f.CheckBox12.Parent(), &f.Panel1);
    EXPECT_TRUE(f.CheckBox12.Showing());
    f.Panel1.Visible = false;
    EXPECT_FALSE(f.CheckBox12.Showing());
    // Hiding the panel leaves the check box's own flag alone, so it would show again with the
    // panel.
    EXPECT_TRUE(f.CheckBox12.Visible);
}

TEST(UiForm, ClientSizeFollowsFrameAndMenuBar) {
    SampleForm f;
    f.SetClientWidth(300);
    f.SetClientHeight(200);
    EXPECT_EQ(f.Width, 300 + Form::FrameWidth);
    EXPECT_EQ(f.Height, 200 + Form::FrameHeight + Form::MenuBarHeight);
    EXPECT_EQ(f.ClientHeight(), 200);
    // Without a visible menu the client area takes the menu bar's place.
    f.File1.Visible = false;
    f.Help1.Visible = false;
    EXPECT_EQ(f.ClientHeight(), 200 + Form::MenuBarHeight);

    Form bare("Bare");
    bare.SetClientHeight(100);
    EXPECT_EQ(bare.Height, 100 + Form::FrameHeight);
}

TEST(UiForm, CloseAsksOnCloseQueryFirst) {
    SampleForm f;
    f.Show();
    f.allowClose = false;
    // A refused close must stop before anything changes: the form stays visible and OnClose does
    // not run.
    EXPECT_FALSE(f.Close());
    EXPECT_TRUE(f.Visible);
    EXPECT_EQ(f.closes, 0);
    f.allowClose = true;
    EXPECT_TRUE(f.Close());
    EXPECT_FALSE(f.Visible);
    EXPECT_EQ(f.closes, 1);
}

TEST(UiForm, EventsAndChangeHookRunWhenSet) {
    SampleForm f;
    int created = 0, shown = 0, resized = 0, changed = 0;
    f.Created(); // no slot set: nothing happens
    f.OnCreate = [&] { ++created; };
    f.OnShow = [&] { ++shown; };
    f.OnResize = [&] { ++resized; };
    f.SetChangeHook([&] { ++changed; });
    f.Created();
    f.Show();
    // Resized takes the client size, not the outer one, as the two checks below read back 400 and
    // 300. It runs OnResize but not the change hook.
    f.Resized(400, 300);
    f.Hide();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(f.ClientWidth(), 400);
    EXPECT_EQ(f.ClientHeight(), 300);
    EXPECT_EQ(changed, 2); // Show and Hide
}

TEST(UiForm, DroppedFilesReachTheHandlerOnlyWhenTheFormAcceptsDrops) {
    SampleForm f;
    std::vector<std::vector<std::string>> drops;
    const std::vector<std::string> files{"/data/a.net", "/data/b c.clu"};
    EXPECT_FALSE(f.DropFiles(files)); // no handler, drops not accepted
    f.OnDropFiles = [&](const std::vector<std::string>& paths) { drops.push_back(paths); };
    EXPECT_FALSE(f.DropFiles(files));
    f.AcceptsDrops = true;
    // An empty list is refused even with a handler set and drops accepted, so drops holds just the
    // one entry from the next call.
    EXPECT_FALSE(f.DropFiles({}));
    EXPECT_TRUE(f.DropFiles(files));
    EXPECT_EQ(drops, std::vector<std::vector<std::string>>{files});
}

} // namespace
} // namespace vanzo

namespace vanzo {

// Places and sizes read from another screen's settings are brought onto the
// desktop: too large is cut to it, off its edges is moved in.
TEST(UiForm, KeepOnScreen) {
    struct Row {
        int left, top, width, height;        // as read
        int wantLeft, wantTop, wantW, wantH; // on a 1000 x 800 desk at (0, 20)
    };
    // Third row: the right edge of the desk is 1000, so left becomes 1000 - 640 = 360; the bottom
    // edge is 20 + 800 = 820, so top becomes 820 - 480 = 340. In the fourth row the cut size fills
    // the desk, which leaves (0, 20) as the only place.
    const Row rows[] = {
        {100, 100, 640, 480, 100, 100, 640, 480},   // inside: unchanged
        {-5000, -300, 640, 480, 0, 20, 640, 480},   // beyond the top left
        {5000, 9000, 640, 480, 360, 340, 640, 480}, // beyond the bottom right
        {10, 30, 4000, 3000, 0, 20, 1000, 800},     // larger than the desk
    };
    for (const Row& r : rows) {
        Form f("FormX");
        f.Left = r.left;
        f.Top = r.top;
        f.Width = r.width;
        f.Height = r.height;
        f.KeepOnScreen(0, 20, 1000, 800);
        EXPECT_EQ(f.Left, r.wantLeft);
        EXPECT_EQ(f.Top, r.wantTop);
        EXPECT_EQ(f.Width, r.wantW);
        EXPECT_EQ(f.Height, r.wantH);
    }
}

} // namespace vanzo
