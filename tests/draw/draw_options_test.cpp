/*
 * Runs the Draw window's option items by calling their OnClick handlers directly and checks what
 * each click leaves behind. The answers a dialog will receive are queued in dialogs before the
 * click, because the handler takes them while it runs. Results are then read from the window's
 * fields and captions, from the shared state s, from the messages shown and from the log lines.
 * Several tests go on to use the option, for example by stepping with Next or moving the pointer,
 * to show that it takes effect and not just that it is stored.
 */
#include "draw_fixture.h"

#include <gtest/gtest.h>

namespace vanzo {

namespace {

class OptionsTest : public DrawTest {};

// A size of 0 stands for automatic sizing, which the item shows by its check mark and caption; a
// positive size such as 6 is stored and clears the mark.
TEST_F(OptionsTest, SizeDialogsAndTheirCancels) {
    Placed({{0.5, 0.5}});
    dialogs.AddAnswer("0");
    form.ofVertices1.OnClick();
    EXPECT_TRUE(form.ofVertices1.Checked);
    EXPECT_EQ(form.ofVertices1.Caption, "of Vertices (AutoSize)");
    dialogs.AddAnswer("6");
    form.ofVertices1.OnClick();
    EXPECT_FALSE(form.ofVertices1.Checked);
    EXPECT_EQ(form.SizeofVertices, 6);
    // Cancel in Decimal Places keeps the old value.
    form.DecimalPlaces = 3;
    dialogs.AddAnswer("<cancel>");
    form.DecimalPlaces1.OnClick();
    EXPECT_EQ(form.DecimalPlaces, 3);
    form.DifferentWidths2.OnClick();
    // The sizes are changed between two clicks on the same item, so the second click has something
    // to undo: 4 and 9 go back to 1 and 7.
    form.SizeofLines = 4;
    form.SizeofArrows = 9;
    form.DifferentWidths2.OnClick();
    EXPECT_EQ(form.SizeofLines, 1);
    EXPECT_EQ(form.SizeofArrows, 7);
}

// A font colour chosen by hand and the modes that use a second partition exclude each other, so
// picking the colour must clear both check marks.
TEST_F(OptionsTest, FontColourTurnsSecondPartitionModesOff) {
    Placed({{0.5, 0.5}});
    form.SecondPartitionforFont1.Checked = true;
    form.PartitionClasses1.Checked = true;
    dialogs.AddAnswer("#00FF00");
    form.Select5.OnClick();
    EXPECT_EQ(form.FontColor, RgbColor(0, 255, 0));
    EXPECT_FALSE(form.SecondPartitionforFont1.Checked);
    EXPECT_FALSE(form.PartitionClasses1.Checked);
}

TEST_F(OptionsTest, ThemesSetColoursAndSources) {
    Placed({{0.5, 0.5}});
    // A source other than Select is set first, so that the Blackboard click has to change it back
    // and cannot pass by leaving the option alone.
    form.RelationNumber1.OnClick();
    EXPECT_EQ(form.Options.EdgeColorsFrom, LineColorSource::RelationNumber);
    form.Blackboard1.OnClick();
    EXPECT_EQ(form.BackGroundColor, RgbColor(0, 0, 0));
    EXPECT_EQ(form.Options.EdgeColorsFrom, LineColorSource::Select);
    EXPECT_TRUE(form.Select2.Checked);
}

TEST_F(OptionsTest, SymbolsRefuseAnEmptyString) {
    s.PartitionSymbols = "ab";
    dialogs.AddAnswer("");
    form.Change1.OnClick();
    EXPECT_EQ(s.PartitionSymbols, "ab");
    EXPECT_EQ(Messages().back(), "Input at least one symbol.");
    // The answers are taken in turn: 1 picks the second symbol, since counting starts at 0, "xy"
    // is refused for having two characters, "c" replaces the b, and the cancel ends the questions.
    dialogs.AddAnswers({"1", "xy", "c", "<cancel>"});
    form.ChangeSingleSymbol1.OnClick();
    EXPECT_EQ(s.PartitionSymbols, "ac");
    EXPECT_EQ(Messages().back(), "Input single symbol.");
}

// The third partition has three values where the network has two vertices. Next may take up to 5
// steps here, yet it moves only from the first partition to the second.
TEST_F(OptionsTest, StepsThroughPartitionsOfOneDimension) {
    Placed({{0.3, 0.3}, {0.6, 0.6}});
    Partition({1, 2});
    Partition({2, 1});
    Partition({1, 1, 1});
    s.CurrentPartition = s.PartitionList;
    form.PartitionShown = true;
    form.Partition3.OnClick();
    dialogs.AddAnswer("5");
    form.Maxnumber1.OnClick();
    EXPECT_EQ(form.Next1.Caption, "Next(5)");
    int beeps = 0;
    form.Beep = [&] { ++beeps; };
    form.Next1.OnClick();
    EXPECT_EQ(s.CurrentPartition->oznaka_tabele, 2); // stops before the other dimension
    // No partition of the same dimension follows, so the click leaves nothing to step to and beeps
    // instead.
    form.Next1.OnClick();
    EXPECT_EQ(beeps, 1);
    form.Network3.OnClick();
    form.Previous1.OnClick(); // the first network: a beep
    EXPECT_EQ(beeps, 2);
}

TEST_F(OptionsTest, ApplyToChoosesWhatNextSteps) {
    Placed({{0.3, 0.3}, {0.6, 0.6}});
    Placed({{0.4, 0.4}, {0.5, 0.5}});
    Partition({1, 2});
    Partition({2, 1});
    Vector({1, 2});
    Vector({2, 1});
    form.PartitionShown = form.VectorShown = true;
    // A case names one "Apply to" item and tells which of the three current objects a click on
    // Next must move.
    struct Case {
        const char* item;
        bool network, partition, vector; // which steps to its second
    };
    for (const Case& c : std::vector<Case>{
             {"Network3", true, false, false},
             {"Partition3", false, true, false},
             {"Vector3", false, false, true},
             {"NetworkPartition1", true, true, false},
             {"NetworkVector1", true, false, true},
             {"PartitionVector1", false, true, true},
             {"NetworkPartitionVector1", true, true, true},
         }) {
        // Each case starts again from the heads of the lists, so a current object that differs
        // from its head proves that this case's click moved it.
        s.CurrentNetwork = s.NetworkList;
        s.CurrentPartition = s.PartitionList;
        s.CurrentVector = s.VectorList;
        MenuItemNamed(form, c.item).OnClick();
        EXPECT_TRUE(MenuItemNamed(form, c.item).Checked) << c.item;
        form.Next1.OnClick();
        EXPECT_EQ(s.CurrentNetwork != s.NetworkList, c.network) << c.item;
        EXPECT_EQ(s.CurrentPartition != s.PartitionList, c.partition) << c.item;
        EXPECT_EQ(s.CurrentVector != s.VectorList, c.vector) << c.item;
    }
}

TEST_F(OptionsTest, RefreshPeriodIsRememberedAndShown) {
    Placed({{0.5, 0.5}});
    const std::string blocked = "ScrollBars can be used only if\nOptions/Layout/Redraw/Rendering "
                                "Refresh Period\nis set to: \"without Refreshes\"";
    // The kept text has two decimals, while the caption shows a number of seconds only for a
    // positive period: 0.5 is shown as 0.50 seconds, but -1 and 0 as "without Refreshes".
    struct Case {
        std::string answer, kept, caption;
        bool scrollBlocked;
    };
    for (const Case& c : std::vector<Case>{
             {"0.5", "0.50", "Rendering Refresh Period: 0.50 seconds", true},
             {"<cancel>", "0.50", "Rendering Refresh Period: 0.50 seconds", true},
             {"-1", "-1.00", "Rendering Refresh Period: without Refreshes", false},
             {"0", "0.00", "Rendering Refresh Period: without Refreshes", false},
         }) {
        dialogs.AddAnswer(c.answer);
        form.RenderingRefreshPeriod.OnClick();
        EXPECT_EQ(form.Remembered.RefreshPeriod, c.kept) << c.answer;
        EXPECT_EQ(form.RenderingRefreshPeriod.Caption, c.caption) << c.answer;
        // Earlier messages stay in the list, so the count is taken before scrolling; otherwise the
        // refusal from a previous case could be mistaken for a new one.
        const std::size_t shown = Messages().size();
        form.ScrollBar1Scroll(1);
        EXPECT_EQ(Messages().size() > shown && Messages().back() == blocked, c.scrollBlocked)
            << c.answer;
    }
    // The settings file's word is kept as written and shown in the caption.
    std::size_t p = 29;
    // Position 29 lies just after the 28 characters of the key and one space, where the value
    // begins. Unlike a typed answer, 184.5 is not brought to two decimals.
    ASSERT_TRUE(
        form.ReadDrawKey("Form8.RenderingRefreshPeriod", "Form8.RenderingRefreshPeriod 184.5", p));
    EXPECT_EQ(form.RenderingRefreshPeriod.Caption, "Rendering Refresh Period: 184.5 seconds");
    std::vector<std::string> lines;
    ASSERT_TRUE(form.DrawKeyLines("Form8.RenderingRefreshPeriod", lines));
    EXPECT_EQ(lines, std::vector<std::string>{"Form8.RenderingRefreshPeriod 184.5"});
}

TEST_F(OptionsTest, PreviousNextStepsAndWaitsAsRemembered) {
    Placed({{0.3, 0.3}, {0.6, 0.6}});
    Partition({1, 2});
    Partition({2, 1});
    s.CurrentPartition = s.PartitionList;
    form.PartitionShown = true;
    form.Partition3.OnClick();
    // The settings file's captions give the values back.
    std::size_t p = 0;
    // The key is only the first word of the line; the number has to be found in the caption text
    // that follows it.
    ASSERT_TRUE(form.ReadDrawKey("Max.", "Max. number: 7", p));
    ASSERT_TRUE(form.ReadDrawKey("Seconds", "Seconds to wait: 1.50", p));
    EXPECT_EQ(form.Remembered.MaxNumber, 7);
    EXPECT_EQ(form.Remembered.SecondsToWait, 1.5);
    EXPECT_EQ(form.Next1.Caption, "Next(7)");
    // Seconds to wait asks again after a negative answer and keeps 2 decimals.
    dialogs.AddAnswers({"-2", "0.756"});
    form.Wait1.OnClick();
    EXPECT_EQ(form.Wait1.Caption, "Seconds to wait: 0.76");
    EXPECT_EQ(form.Remembered.SecondsToWait, 0.76);
    std::vector<std::string> lines;
    ASSERT_TRUE(form.DrawKeyLines("Max.", lines));
    ASSERT_TRUE(form.DrawKeyLines("Seconds", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"Max. number: 7", "Seconds to wait: 0.76"}));
    std::vector<double> waits;
    // A recorder takes the place of the real wait, so the test notes the requested times without
    // spending them.
    form.Wait = [&](double seconds) { waits.push_back(seconds); };
    form.Next1.OnClick(); // one step: the other partition of the same size
    EXPECT_EQ(s.CurrentPartition->oznaka_tabele, 2);
    // The wait for a step is split into two equal parts, here 0.76 / 2 = 0.38 seconds each.
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_DOUBLE_EQ(waits[0], 0.38);
    EXPECT_DOUBLE_EQ(waits[1], 0.38);
}

TEST_F(OptionsTest, FishEyeFactorIsTheLensesAmount) {
    Placed({{0.75, 0.5}, {0.2, 0.4}});
    // An empty message means that the answer must bring up no new message. The cases build on each
    // other: the cancel keeps the 2.50 left by the case before it.
    struct Case {
        std::string answer, kept, message;
    };
    for (const Case& c : std::vector<Case>{
             {"2.5", "2.50", ""},
             {"<cancel>", "2.50", ""},
             {"0", "3.00",
              "Amount of movement must be larger than 0.\nDefault value 3 will be used."},
             {"1.25", "1.25", ""},
         }) {
        const std::size_t shown = Messages().size();
        dialogs.AddAnswer(c.answer);
        form.Factor2.OnClick();
        EXPECT_EQ(form.Remembered.FishEyeAmount, c.kept) << c.answer;
        EXPECT_EQ(form.Factor2.Caption, "Factor: " + c.kept) << c.answer;
        EXPECT_EQ(Messages().size() > shown ? Messages().back() : std::string(), c.message)
            << c.answer;
    }
    // A lens proposes the kept amount and keeps the one it ran with.
    dialogs.AddAnswers({"<ok>", "Yes"});
    form.Cartesian1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 FISHEYECART 1.25000 0.50000 0.50000");
    EXPECT_EQ(form.Remembered.FishEyeAmount, "1.25000");
}

TEST_F(OptionsTest, FishEyeAskedAgainAndRestoredOnNo) {
    net1& net = Placed({{0.75, 0.5}, {0.2, 0.4}});
    // The tab separates the vertex taken as centre from the amount. After "No" the coordinates are
    // put back and the dialog opens again, so a cancel is needed to leave it; nothing is logged.
    dialogs.AddAnswers({"0\t3", "No", "<cancel>"});
    form.Cartesian1.OnClick();
    EXPECT_EQ(net.vd[1]->x, 0.75);
    EXPECT_EQ(net.vd[2]->y, 0.4);
    EXPECT_TRUE(LogLines().empty());
    // With vertex 1 as the centre, the logged centre is that vertex's own position, 0.75 and 0.5,
    // and not the middle of the picture.
    dialogs.AddAnswers({"1\t3", "Yes"});
    form.Polar1.OnClick();
    EXPECT_EQ(LastLog(), "E 1 FISHEYEPOLAR 3.00000 0.75000 0.50000");
}

TEST_F(OptionsTest, FishEyeModeFollowsThePointerAndEndsOnAPress) {
    net1& net = Placed({{0.75, 0.5}, {0.2, 0.4}});
    form.Cartesian2.OnClick();
    EXPECT_EQ(form.Options.FishEyeMode, FishEyeKind::Cartesian);
    EXPECT_FALSE(form.Move1.Visible);
    form.FormMouseMove(false, false, {}, 100, 100);
    EXPECT_EQ(net.vd[1]->x, 0.75); // shown through the lens, then restored
    dialogs.AddAnswer("No");
    // The press ends the mode and asks whether to keep the view. It must not count as a held
    // button, or the depth would stay above 0 once the question is answered.
    form.FormMouseDown(MouseButton::Left, {}, 100, 100);
    EXPECT_EQ(form.Options.FishEyeMode, FishEyeKind::Off);
    EXPECT_EQ(net.vd[1]->x, 0.75);
    EXPECT_EQ(form.MouseButtonDepth, 0);
    form.Cartesian2.OnClick();
    dialogs.AddAnswer("Yes");
    form.FormMouseDown(MouseButton::Left, {}, 100, 100);
    EXPECT_EQ(LastLog(), "E 1 FISHEYECART 3 0.50000 0.50000");
    // Pixel 100,100 is the centre 0.5, so vertex 1 lies at 0.25 / 0.5 = 0.5 of the way to the
    // edge. Amount 3 moves it to (3 + 1) * 0.5 / (3 * 0.5 + 1) = 0.8 of the way, which is x = 0.5
    // + 0.8 * 0.5 = 0.9.
    EXPECT_NEAR(net.vd[1]->x, 0.9, 1e-12);
}

} // namespace

} // namespace vanzo
