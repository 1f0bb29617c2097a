// The click handlers of the Draw window's menus: options, themes, symbols,
// colour pages, transforms, layout info, spin, move, Previous/Next and
// FishEye. Almost every option handler ends with a redraw.
#include "draw/draw_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/report_services.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "draw/draw_window.h"
#include "draw/layout_info.h"
#include "layout/layout_transforms.h"
#include "platform/dialogs.h"
#include "platform/utf8.h"

#include <cmath>

namespace vanzo {

namespace {

// Writes x on success alone and reports whether it did. Callers rely on this to test text and
// range in one condition, as in MoveGrid: the comparison after || runs once x holds the parsed
// number.
bool TryParseReal(const std::string& text, double& x) {
    const auto v = ParseRealNumber(text);
    if (v)
        x = *v;
    return v.has_value();
}

bool TryParseWhole(const std::string& text, std::int64_t& x) {
    const auto v = ParseWholeNumber<std::int64_t>(text);
    if (v)
        x = *v;
    return v.has_value();
}

// The usual end of a handler: paints with the mark mode held in the options. A handler must
// therefore change its options before it calls this.
void Redraw(TForm8& w) {
    w.RedrawNetwork(w.Options.MarkVerticesUsing, true);
}

} // namespace

// ---- Mark Vertices Using, GraphOnly

void MarkVertices(TForm8& w, MarkMode mode) {
    // Stored before the redraw, because later redraws take the mode from the options and not from
    // this argument.
    w.Options.MarkVerticesUsing = mode;
    w.RedrawNetwork(mode, true);
}

void GraphOnly(TForm8& w, MenuItem&) {
    // Drops the zoom and the extra marks first and paints once at the end, so the picture goes
    // straight to the bare graph.
    w.ZoomWindow = ZoomRect{};
    w.Options.MarkLines = LineMarks::No;
    // A number the settings file gave, 5, is kept.
    if (w.Options.MarkVerticesUsing != static_cast<MarkMode>(5))
        w.Options.MarkVerticesUsing = MarkMode::NoLabelsNoArrows;
    w.ApplyRealProportions();
    w.Options.MarkVectorValues = w.Options.MarkSecondPartitionClusters = false;
    w.Options.MarkSecondPartitionSymbols = false;
    Redraw(w);
}

// Flips the check mark alone; the option behind it is the one the item's row names. For items
// whose change shows in the picture at once.
void ToggleAndRedraw(TForm8& w, MenuItem& item) {
    item.Checked = !item.Checked;
    Redraw(w);
}

// Like ToggleAndRedraw but without painting. Given z and the movings item of the Layers menu use
// it: the click leaves the picture as it is.
void ToggleItem(TForm8&, MenuItem& item) {
    item.Checked = !item.Checked;
}

void CheckRadioItem(TForm8& w, MenuItem& item) {
    // Hands over the window's made items along with the clicked one, since a radio choice concerns
    // its whole group, unlike the single flip in ToggleItem.
    ToggleMadeItem(w.MadeItems, item);
}

void LabelsAsTooltips(TForm8& w, MenuItem&) {
    // A reference, so the flip lands in the option itself. ShowHint has to follow it;
    // DefaultOptions clears the two together for the same reason.
    bool& tooltips = w.Options.LabelsAsTooltips;
    tooltips = !tooltips;
    w.ShowHint = tooltips;
    Redraw(w);
}

namespace {

// Clusters of Second Partition and Cluster Symbols of Second Partition: at
// most one of the two; either takes the second partition for the font.
void SecondPartitionMarks(TForm8& w, bool DrawOptions::*mark, bool DrawOptions::*other,
                          bool firstRedraw) {
    DrawOptions& o = w.Options;
    // Turning a mark on clears the other; turning it off leaves the other alone. With clusters
    // marked, a click on the symbols item gives symbols on and clusters off, and a second click
    // leaves both off and takes the else branch below.
    o.*mark = !(o.*mark);
    if (o.*mark)
        o.*other = false;
    // Paints once with the second partition held so far, before a new one is looked up. The
    // clusters item asks for this, the symbols item doesn't.
    if (firstRedraw)
        Redraw(w);
    if (o.MarkSecondPartitionClusters || o.MarkSecondPartitionSymbols) {
        // Without the hook the session keeps the second partition it already has.
        if (w.LookUpSecondPartition)
            w.S().SecondPartition = w.LookUpSecondPartition();
        o.FontColorBySecondPartition = true;
        // These Visible flags are more than looks: ChooseFontColor and AskFontSize read them to
        // decide which partition options to clear. While a mark is on, the two font items are
        // hidden and the symbol colour item takes their place; with both marks off it is the
        // reverse.
        w.SecondPartitionforFont1.Visible = false;
        w.UseThirdPartitionforFontSize1.Visible = false;
        w.UseThirdPartitionforColorofSymbols1.Visible = true;
    } else {
        w.SecondPartitionforFont1.Visible = true;
        w.UseThirdPartitionforFontSize1.Visible = true;
        w.UseThirdPartitionforColorofSymbols1.Visible = false;
    }
    Redraw(w);
}

} // namespace

void SecondPartitionClusters(TForm8& w, MenuItem&) {
    SecondPartitionMarks(w, &DrawOptions::MarkSecondPartitionClusters,
                         &DrawOptions::MarkSecondPartitionSymbols, true);
}

void SecondPartitionSymbols(TForm8& w, MenuItem&) {
    SecondPartitionMarks(w, &DrawOptions::MarkSecondPartitionSymbols,
                         &DrawOptions::MarkSecondPartitionClusters, false);
}

// ---- Lines

void DifferentLineWidths(TForm8& w, MenuItem&) {
    w.Options.DifferentWidths = !w.Options.DifferentWidths;
    // Turning the option off puts lines back to width 1 and arrows to size 7, so sizes entered
    // before are lost. Turning it on leaves the sizes alone.
    if (!w.Options.DifferentWidths) {
        w.SizeofLines = 1;
        w.SizeofArrows = 7;
    }
    Redraw(w);
}

void MarkLinesWith(TForm8& w, MenuItem& item) {
    CheckRadioItem(w, item);
    Redraw(w);
}

// ---- Size

void AskVertexSize(TForm8& w, MenuItem& item) {
    // The dialog works on a copy, so a cancelled question leaves size, option and caption as they
    // were.
    double v = w.SizeofVertices;
    if (!InputReal(w.S(), "Input", "Size of Vertex (0=AutoSize)", v, 6))
        return;
    w.SizeofVertices = v;
    // The size, the option and the caption must agree: 0 turns automatic sizing on and gives "of
    // Vertices (AutoSize)", while 4 turns it off and gives "of Vertices".
    w.Options.AutoVertexSize = v == 0;
    item.Caption = std::string("of Vertices") + (v == 0 ? " (AutoSize)" : "");
    Redraw(w);
}

void AskVertexBorderWidth(TForm8& w, MenuItem&) {
    // The dialog edits the window's field directly and its result is not tested, so the redraw
    // follows whatever the answer. AskLineWidth and AskArrowSize work the same way.
    InputReal(w.S(), "Input", "Width of Vertex Border", w.SizeofVertexBorder, 6);
    Redraw(w);
}

void AskLineWidth(TForm8& w, MenuItem&) {
    InputReal(w.S(), "Input", "Width of Line", w.SizeofLines, 6);
    Redraw(w);
}

void AskArrowSize(TForm8& w, MenuItem&) {
    InputReal(w.S(), "Input", "Size of Arrow", w.SizeofArrows, 6);
    Redraw(w);
}

void AskFontSize(TForm8& w, MenuItem&) {
    if (!InputReal(w.S(), "Input", "Size of Font", w.SizeofFont, 6))
        return;
    // A size typed here replaces sizing by the third partition, and the symbol colour option goes
    // off with it, as ThirdPartition ties the two. While the font size item is hidden, with a
    // second partition mark on, both options are kept.
    if (w.UseThirdPartitionforFontSize1.Visible)
        w.Options.FontSizeByThirdPartition = w.Options.SymbolColorByThirdPartition = false;
    Redraw(w);
}

void AskSymbolSize(TForm8& w, MenuItem&) {
    if (InputReal(w.S(), "Size of Symbols",
                  "Input positive or negative value for Symbol Size:\npositive value -> "
                  "relative size of symbol according to vertex size (e.g. 0.75)\nnegative "
                  "value -> absolute size of symbol (e.g. -10)",
                  w.SizeofSymbol, 6))
        Redraw(w);
}

namespace {

// Use Third Partition for FontSize and for Symbol Color: on and off together;
// the option clicked turns.
void ThirdPartition(TForm8& w, bool DrawOptions::*clicked) {
    Session& s = w.S();
    DrawOptions& o = w.Options;
    // The new state is the opposite of the clicked option and is then given to both. If the two
    // differ, the clicked one decides: with font size on and symbol colour off, a click on symbol
    // colour turns both on.
    const bool on = !(o.*clicked);
    o.FontSizeByThirdPartition = o.SymbolColorByThirdPartition = on;
    // Three outcomes: on with a hook takes the partition looked up, on without one keeps the
    // session's present partition, and off clears the pointer so that no partition is held for an
    // option that is off.
    s.ThirdPartition = on && w.LookUpThirdPartition ? w.LookUpThirdPartition()
                       : on                         ? s.ThirdPartition
                                                    : nullptr;
    Redraw(w);
}

} // namespace

void ThirdPartitionFontSize(TForm8& w, MenuItem&) {
    ThirdPartition(w, &DrawOptions::FontSizeByThirdPartition);
}

void ThirdPartitionSymbolColor(TForm8& w, MenuItem&) {
    ThirdPartition(w, &DrawOptions::SymbolColorByThirdPartition);
}

void DefaultSizesItem(TForm8& w, MenuItem&) {
    w.DefaultSizes();
    Redraw(w);
}

// ---- Colors

void ChooseBackgroundColor(TForm8& w, MenuItem&) {
    // An empty result changes nothing. The colour goes to both BackGroundColor and the window's
    // own Color, which must stay equal.
    if (auto c = DialogsOf(w.S()).ChooseColor(w.BackGroundColor)) {
        w.BackGroundColor = *c;
        w.Color = *c;
        Redraw(w);
    }
}

namespace {

// The reference is both the colour the dialog starts from and the place the choice goes to.
// Choosing also ends taking that colour from the file, for the border or the inside as the flag
// says; the other one keeps its source.
void SelectVertexColor(TForm8& w, Color& color, bool border) {
    if (auto c = DialogsOf(w.S()).ChooseColor(color)) {
        color = *c;
        (border ? w.Options.VertexBorderColorsFromFile : w.Options.VertexColorsFromFile) = false;
        Redraw(w);
    }
}

} // namespace

void ChooseVertexColor(TForm8& w, MenuItem&) {
    SelectVertexColor(w, w.VertexColor, false);
}

void ChooseVertexBorderColor(TForm8& w, MenuItem&) {
    SelectVertexColor(w, w.VertexBorderColor, true);
}

void VertexColorFromFile(TForm8& w, MenuItem&) {
    // VertexColor itself is not touched, so the chosen colour is still there as the dialog's
    // starting point when ChooseVertexColor is used again.
    w.Options.VertexColorsFromFile = true;
    Redraw(w);
}

void VertexBorderColorFromFile(TForm8& w, MenuItem&) {
    w.Options.VertexBorderColorsFromFile = true;
    Redraw(w);
}

namespace {

// The counterpart of SelectVertexColor for lines. Their colour has three possible sources, so the
// choice is recorded as Select instead of clearing a flag.
void SelectLineColor(TForm8& w, Color& color, bool edges) {
    if (auto c = DialogsOf(w.S()).ChooseColor(color)) {
        color = *c;
        (edges ? w.Options.EdgeColorsFrom : w.Options.ArcColorsFrom) = LineColorSource::Select;
        Redraw(w);
    }
}

} // namespace

void ChooseEdgeColor(TForm8& w, MenuItem&) {
    SelectLineColor(w, w.EdgeColor, true);
}

void ChooseArcColor(TForm8& w, MenuItem&) {
    SelectLineColor(w, w.ArcColor, false);
}

void LineColorFrom(TForm8& w, bool edges, LineColorSource source) {
    (edges ? w.Options.EdgeColorsFrom : w.Options.ArcColorsFrom) = source;
    Redraw(w);
}

void ChooseFontColor(TForm8& w, MenuItem&) {
    auto c = DialogsOf(w.S()).ChooseColor(w.FontColor);
    if (!c)
        return;
    w.FontColor = *c;
    Redraw(w);
    // With the item visible, the picked colour ends colouring by the second partition, and the
    // marks that go with it are cleared too. With the item hidden, as while a mark is on, the
    // partition options stay and just the stored colour changes.
    if (w.SecondPartitionforFont1.Visible) {
        DrawOptions& o = w.Options;
        o.FontColorBySecondPartition = false;
        o.MarkSecondPartitionClusters = o.MarkSecondPartitionSymbols = false;
    }
    Redraw(w);
}

void SecondPartitionFont(TForm8& w, MenuItem&) {
    Session& s = w.S();
    DrawOptions& o = w.Options;
    o.FontColorBySecondPartition = !o.FontColorBySecondPartition;
    // Turning on fetches the partition if there is a hook for it. Turning off also clears both
    // marks, since they draw from the same partition and the session's pointer to it becomes null.
    if (o.FontColorBySecondPartition) {
        if (w.LookUpSecondPartition)
            s.SecondPartition = w.LookUpSecondPartition();
    } else {
        o.MarkSecondPartitionClusters = o.MarkSecondPartitionSymbols = false;
        s.SecondPartition = nullptr;
    }
    Redraw(w);
}

void ChooseLineFontColor(TForm8& w, MenuItem&) {
    if (auto c = DialogsOf(w.S()).ChooseColor(w.FontLinesColor)) {
        w.FontLinesColor = *c;
        Redraw(w);
    }
}

void ShowColorTable(TForm8& w, ColorPage page) {
    if (w.ShowColorPage)
        w.ShowColorPage(page);
}

void ApplyThemeItem(TForm8& w, DrawTheme theme) {
    // The theme is passed as its place in DrawTheme, from 0 for LightBackground to 3 for
    // WhiteOnBlack, so reordering that enum would change which theme an item applies.
    w.ApplyTheme(static_cast<int>(theme));
    Redraw(w);
}

// ---- Symbols for partition clusters

void ChangeSymbols(TForm8& w, MenuItem&) {
    Session& s = w.S();
    // Edits a copy, so the session's symbols change after the checks below and not while the user
    // types.
    std::string text = s.PartitionSymbols;
    if (!InputQueryValue(s, "Select Symbols", "Note: First Symbol is for Cluster 0", text))
        return;
    if (text.empty()) {
        // Every cluster needs a symbol: the string stays.
        ShowWarning(s, "Input at least one symbol.");
        return;
    }
    // Unchanged text ends here, without a report of a modification and without a redraw.
    if (text == s.PartitionSymbols)
        return;
    s.PartitionSymbols = text;
    w.ReportPartitionSymbols("Symbols belonging to Partition Clusters modified");
    Redraw(w);
}

void ChangeSingleSymbol(TForm8& w, MenuItem&) {
    Session& s = w.S();
    // Counts characters, not bytes, because clusters are numbered by character. Three symbols give
    // the choices 0 to 2, even when one of them takes several bytes.
    const auto k = static_cast<std::int64_t>(Utf8Length(s.PartitionSymbols));
    if (k == 0) {
        ShowWarning(s, "Input at least one symbol.");
        return;
    }
    std::int64_t c = 0;
    if (!InputWholeNumber(s, "Cluster", " Select Cluster [0.." + IntToString(k - 1) + "]", c, 0,
                          k - 1))
        return;
    std::string symbol(Utf8Mid(s.PartitionSymbols, static_cast<std::size_t>(c), 1));
    // The loop goes on after a good symbol too: the new one is drawn and the question returns with
    // it filled in, so the user can try several. Cancel is the way out and keeps the last symbol
    // accepted.
    for (;;) {
        if (!InputQueryValue(s, "Symbol", "New Symbol for Cluster " + IntToString(c), symbol))
            return;
        if (Utf8Length(symbol) == 1) {
            // Turns the character position into a byte range, as replace works on bytes. For
            // cluster 1 in "aéb" the range is 1 to 3, so two bytes are replaced. It is worked out
            // anew each round, since the symbol put in before may have had another length.
            const std::size_t a = Utf8Offset(s.PartitionSymbols, static_cast<std::size_t>(c));
            const std::size_t b = Utf8Offset(s.PartitionSymbols, static_cast<std::size_t>(c) + 1);
            s.PartitionSymbols.replace(a, b - a, symbol);
            Redraw(w);
            continue;
        }
        ShowWarning(s, "Input single symbol.");
    }
}

void DefaultSymbols(TForm8& w, MenuItem&) {
    SetDefaultSymbols(w.S());
    w.ReportPartitionSymbols("Symbols belonging to Partition Clusters set to Default");
    Redraw(w);
}

void DisplaySymbols(TForm8& w, MenuItem&) {
    w.ReportPartitionSymbols("Symbols belonging to Partition Clusters");
}

// ---- Values of Lines, Layout

void AskDecimalPlaces(TForm8& w, MenuItem&) {
    // The dialog needs a 64-bit number while the window keeps an int; the range of 0 to 15 makes
    // the cast back lossless.
    std::int64_t d = w.DecimalPlaces;
    // Cancel keeps the old value.
    if (InputWholeNumber(w.S(), "Number of decimal places", "Decimal places in draw window", d, 0,
                         15))
        w.DecimalPlaces = static_cast<int>(d);
}

void ShowSubLabel(TForm8& w, MenuItem&) {
    Session& s = w.S();
    // Declared outside the loop, so after a warning the dialog shows what the user typed, not the
    // old interval.
    std::vector<std::string> v{IntToString(w.LabelStart), IntToString(w.LabelStop)};
    for (;;) {
        if (!InputQueryDialog(s, "Show Sublabel", {"Select Interval: From", "Select Interval: To"},
                              v))
            return;
        std::int64_t from = 0, to = 0;
        if (!TryParseWhole(v[0], from) || from <= 0) {
            ShowWarning(s, "Input position where sublabel begins (>0).");
            continue;
        }
        // Checked after the start, as its lower bound is the start just read. From 3 to 2 is
        // refused with ">=3", while 3 to 3 is a sublabel of one position. The window's fields are
        // set when both pass, so Cancel never leaves half an interval.
        if (!TryParseWhole(v[1], to) || to < from) {
            ShowWarning(s, "Input position where sublabel ends (>=" + IntToString(from) + ").");
            continue;
        }
        w.LabelStart = from;
        w.LabelStop = to;
        Redraw(w);
        return;
    }
}

void AskRefreshPeriod(TForm8& w, MenuItem&) {
    // The period is remembered as text. It is read into a number for the dialog and written back
    // with two decimals, so 2.5 is kept as 2.50.
    double p = StringToDouble(w.Remembered.RefreshPeriod);
    if (!InputReal(w.S(), "Rendering Refresh Period",
                   "Refresh Period in Seconds (0: without Refreshes)", p, 2))
        return;
    w.Remembered.RefreshPeriod = RealToString(p, 0, 2);
    w.ShowRefreshPeriod();
}

// ---- Redraw, Default

void RedrawItem(TForm8& w, MenuItem&) {
    // Unlike a plain Redraw, this item also forgets the zoom and any mouse button still counted as
    // pressed, then paints the whole picture again.
    w.MouseButtonDepth = 0;
    w.ZoomWindow = ZoomRect{};
    w.ApplyRealProportions();
    Redraw(w);
}

void DefaultOptions(TForm8& w, MenuItem&) {
    Session& s = w.S();
    w.MouseButtonDepth = 0;
    w.ZoomWindow = ZoomRect{};
    w.ApplyRealProportions();
    w.Options.MarkVerticesUsing = MarkMode::Labels;
    w.Options.MarkLines = LineMarks::No;
    w.Options.DifferentWidths = w.Options.GreyScale = false;
    w.Options.DrawEdges = w.Options.DrawArcs = true;
    w.DefaultSizes();
    w.Options.ArrowsInTheMiddle = w.Options.HideAttachedLines = false;
    w.Options.RealProportions = false;
    // Options that are plainly switched off go through one list of member pointers; those whose
    // default is on, such as TransparentLabels, must be set outside it.
    for (bool DrawOptions::*off :
         {&DrawOptions::LabelsCentered, &DrawOptions::LabelsAsTooltips,
          &DrawOptions::MarkClusterOnly, &DrawOptions::MarkVectorValues,
          &DrawOptions::MarkSecondPartitionSymbols, &DrawOptions::MarkSecondPartitionClusters,
          &DrawOptions::HideVertexZero, &DrawOptions::SymbolColorByThirdPartition})
        w.Options.*off = false;
    // Goes with LabelsAsTooltips, which the loop has just cleared.
    w.ShowHint = false;
    // All three partition items are hidden here, a state SecondPartitionMarks does not produce.
    // The session's pointers are cleared with them, so the redraw below no longer has a second or
    // third partition to use.
    w.SecondPartitionforFont1.Visible = false;
    w.UseThirdPartitionforFontSize1.Visible = false;
    w.UseThirdPartitionforColorofSymbols1.Visible = false;
    s.SecondPartition = nullptr;
    s.ThirdPartition = nullptr;
    w.Options.TransparentLabels = true;
    Redraw(w);
}

// ---- Info

void ClosestVerticesInfo(TForm8& w, MenuItem&) {
    // The info items share ShowLayoutInfo and name the one property they want; the flags not named
    // keep their defaults. AllPropertiesInfo has a flag of its own instead of setting each one.
    ShowLayoutInfo(w, {.closest = true});
}

void SmallestAngleInfo(TForm8& w, MenuItem&) {
    ShowLayoutInfo(w, {.angle = true});
}

void ShortestLongestInfo(TForm8& w, MenuItem&) {
    ShowLayoutInfo(w, {.shortestLongest = true});
}

void CrossingsInfo(TForm8& w, MenuItem&) {
    ShowLayoutInfo(w, {.crossings = true});
}

void ClosestToLineInfo(TForm8& w, MenuItem&) {
    ShowLayoutInfo(w, {.closestToLine = true});
}

void AllPropertiesInfo(TForm8& w, MenuItem&) {
    ShowLayoutInfo(w, {.all = true});
}

// ---- Previous/Next

void NextItem(TForm8& w, MenuItem&) {
    // Without a current network nothing is stepped, even when Apply to names just partitions or
    // vectors. PreviousItem has the same guard.
    if (w.S().CurrentNetwork != nullptr)
        w.StepPreviousNext(true);
}

void PreviousItem(TForm8& w, MenuItem&) {
    if (w.S().CurrentNetwork != nullptr)
        w.StepPreviousNext(false);
}

void MaxNumberItem(TForm8& w, MenuItem& item) {
    std::int64_t k = w.MaxNumber();
    InputWholeNumber(w.S(), "Maximum next/previous networks to show", "Input number of networks", k,
                     1, Infinity);
    // The dialog's result is not tested: whatever k holds afterwards is stored and shown. The
    // captions name the number from 2 up, so 1 gives "Next" and 5 gives "Next(5)".
    w.Remembered.MaxNumber = k;
    item.Caption = "Max. number: " + IntToString(k);
    w.Next1.Caption = k < 2 ? "Next" : "Next(" + IntToString(k) + ")";
    w.Previous1.Caption = k < 2 ? "Previous" : "Previous(" + IntToString(k) + ")";
}

void SecondsToWaitItem(TForm8& w, MenuItem& item) {
    double seconds = w.SecondsToWait();
    for (;;) {
        // Each round starts again from the old value, so a refused negative number is not offered
        // back. Zero is accepted. Cancel leaves the loop with the old value, which is still stored
        // and shown below.
        double x = seconds;
        if (!InputReal(w.S(), "Seconds to wait among layouts", "Input number of seconds", x, 6))
            break;
        if (x >= 0) {
            seconds = x;
            break;
        }
    }
    // The number is stored as read back from its caption, so the two can't differ: 1.25 seconds
    // gives "1.25", and digits beyond the second decimal are dropped from both.
    const std::string shown = RealToString(seconds, 0, 2);
    w.Remembered.SecondsToWait = StringToDouble(shown);
    item.Caption = "Seconds to wait: " + shown;
}

// ---- FishEye menu

// The items show the mode: checked while it is on with their lens, so
// without a network to enter it on neither is checked.
void EnterFishEyeCartesian(TForm8& w, MenuItem&) {
    w.EnterFishEyeMode(true);
}

void EnterFishEyePolar(TForm8& w, MenuItem&) {
    w.EnterFishEyeMode(false);
}

void FishEyeFactor(TForm8& w, MenuItem& item) {
    Session& s = w.S();
    double a = StringToDouble(w.Remembered.FishEyeAmount);
    if (!InputReal(s, "FishEye", "Amount of movement", a, 2))
        return;
    // Zero and negative amounts are replaced by 3 after the message, not asked again. The item
    // then reads "Factor: 3.00", the same text that is remembered.
    if (a <= 0) {
        DialogsOf(s).ShowMessage(
            "Amount of movement must be larger than 0.\nDefault value 3 will be used.");
        a = 3;
    }
    w.Remembered.FishEyeAmount = RealToString(a, 0, 2);
    item.Caption = "Factor: " + w.Remembered.FishEyeAmount;
}

void ExitFishEye(TForm8& w, MenuItem&) {
    w.ExitFishEyeMode();
}

// ---- Zoom, scroll bars, spin, move

void ZoomOutItem(TForm8& w, MenuItem&) {
    w.ZoomOut1Click();
}

void ScrollBarsOnOff(TForm8& w, MenuItem&) {
    // The first bar's state decides for both, so they are shown and hidden together even if they
    // had come to differ.
    const bool on = !w.ScrollBar1.Visible;
    w.ScrollBar1.Visible = w.ScrollBar2.Visible = on;
    w.Changed();
}

void FixX(TForm8& w, MenuItem& item) {
    item.Checked = !item.Checked;
    // Fixing a coordinate and fixing the radius exclude each other: this clears the radius, and
    // FixRadius clears both x and y.
    w.Options.FixRadius = false;
}

void FixRadius(TForm8& w, MenuItem& item) {
    item.Checked = !item.Checked;
    w.Options.FixX = w.Options.FixY = false;
    Redraw(w);
}

void MoveGrid(TForm8& w, MenuItem&) {
    Session& s = w.S();
    // MoveGridX and MoveGridY serve two dialogs, told apart by sign: above 0 is a grid, below 0
    // circles, 0 no limit. Each dialog shows 0 for values of the other kind. A stored step of 0.25
    // reads back as 1 / 0.25 - 1 = 3 positions, with rounding to undo the error of the division.
    std::vector<std::string> v{
        IntToString(w.MoveGridX > 0 ? static_cast<std::int64_t>(std::nearbyint(1 / w.MoveGridX - 1))
                                    : 0),
        IntToString(w.MoveGridY > 0 ? static_cast<std::int64_t>(std::nearbyint(1 / w.MoveGridY - 1))
                                    : 0)};
    for (;;) {
        if (!InputQueryDialog(s, "Grid",
                              {"Number of Positions in x-direction (0 - no limit)",
                               "Number of Positions in y-direction (0 - no limit)"},
                              v)) {
            // Cancel removes the limits instead of keeping them, including circles set by
            // MoveCircles, and the redraw still follows.
            w.MoveGridX = w.MoveGridY = 0;
            break;
        }
        double px = 0, py = 0;
        if (!TryParseReal(v[0], px) || px < 0) {
            ShowWarning(s, "Input Number of Positions in x-direction.");
            continue;
        }
        if (!TryParseReal(v[1], py) || py < 0) {
            ShowWarning(s, "Input Number of Positions in y-direction.");
            continue;
        }
        // n positions cut the width into n + 1 steps: 3 positions give 0.25. Zero is kept as zero
        // and means no limit, so it must not go through the formula, which would give 1.
        w.MoveGridX = px > 0 ? 1 / (px + 1) : 0;
        w.MoveGridY = py > 0 ? 1 / (py + 1) : 0;
        break;
    }
    Redraw(w);
}

void MoveCircles(TForm8& w, MenuItem&) {
    Session& s = w.S();
    // Undoes the formulas below to show the present circles: -0.125 reads back as 0.5 / 0.125 = 4
    // circles. Values of 0 or above, such as a grid from MoveGrid, show as 0.
    std::vector<std::string> v{
        IntToString(w.MoveGridX < 0 ? -static_cast<std::int64_t>(std::nearbyint(0.5 / w.MoveGridX))
                                    : 0),
        IntToString(w.MoveGridY < 0
                        ? -static_cast<std::int64_t>(std::nearbyint(2 * M_PI / w.MoveGridY))
                        : 0)};
    for (;;) {
        if (!InputQueryDialog(s, "Circles",
                              {"Number of Circles", "Number of Equidistant Points on Circles"},
                              v)) {
            w.MoveGridX = w.MoveGridY = 0;
            break;
        }
        double c = 0, p = 0;
        if (!TryParseReal(v[0], c) || c < 0) {
            ShowWarning(s, "Input Number of Circles.");
            continue;
        }
        if (!TryParseReal(v[1], p) || p < 0) {
            ShowWarning(s, "Input Number of Equidistant Points on Circles.");
            continue;
        }
        // The minus sign marks circles. X holds the spacing of the circles within 0.5, so 4
        // circles give -0.125; Y holds the angle between points in radians, a full turn divided by
        // their number, so 8 points give about -0.785. The tests for zero also keep the divisions
        // defined.
        w.MoveGridX = c > 0 ? -0.5 / c : 0;
        w.MoveGridY = p > 0 ? -6.283185307179586 / p : 0;
        break;
    }
    Redraw(w);
}

void AskSpinNormal(TForm8& w, MenuItem&) {
    // A reference into the remembered settings, so the dialog changes the axis in place and no
    // storing step follows.
    std::array<double, 3>& axis = w.Remembered.SpinNormal;
    InputSpinNormal(w.S(), axis[0], axis[1], axis[2]);
}

// The step is kept as its caption shows it, with 3 decimals.
void AskSpinStep(TForm8& w, MenuItem& item) {
    double step = w.SpinStep();
    if (!InputReal(w.S(), "Step", "Step in Degrees", step, 6))
        return;
    // Text first, then the number read back from it: a step of 2.5 shows as 2.500, and later spins
    // use just what the caption says.
    const std::string shown = RealToString(step, 0, 3);
    w.Remembered.SpinStep = StringToDouble(shown);
    item.Caption = "Step in Degrees: " + shown;
}

void TForm8::ConnectDrops() {
    // The handler holds a pointer to this window, so it must not be called after the window is
    // gone. OpenDroppedFiles is tested at each drop, so it may be set after this call; the redraw
    // follows with or without it.
    OnDropFiles = [this](const std::vector<std::string>& paths) {
        if (OpenDroppedFiles)
            OpenDroppedFiles(paths);
        RedrawNetwork(Options.MarkVerticesUsing, true);
    };
}

} // namespace vanzo
