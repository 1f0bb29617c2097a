// The built commands of Network > Create New Network > Transform and
// Network > 2-Mode Network > Transpose 2-Mode.
#include "mainwindow/menus/transform_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "core/text/format_real.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/edges_and_arcs.h"
#include "transform/remove_lines.h"
#include "transform/transpose.h"

namespace vanzo {

namespace {

// "Create a new Network as a result?", asked every time.
bool AskAsNew(Session& s) {
    return NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit, true);
}

void RefreshNetworks(TForm1& f, bool asNew) {
    RefreshNetworkCombo(f.S(), f.S().CurrentNetwork, f.Relations, asNew);
}

// Remove > Lines with Value > lower than, higher than: the threshold is kept
// in the Hint of the Lines with Value submenu.
void RemoveLinesByValueCommand(TForm1& f, MenuItem& item, bool low) {
    Session& s = f.S();
    MenuItem& kept = *item.Parent();
    double x = StoredReal(kept);
    if (s.CurrentNetwork == nullptr)
        return;
    if (!InputReal(s, std::string("Remove lines with ") + (low ? "low" : "high") + " values",
                   "Input threshold value:", x, 6))
        return;
    const bool asNew = AskAsNew(s);
    if (low)
        RemoveLinesLowerThan(s, asNew, x);
    else
        RemoveLinesHigherThan(s, asNew, x);
    RefreshNetworks(f, asNew);
    kept.Hint = FormatReal(s, x, 0, 4, 8, 0.0001);
}

} // namespace

void N2Mode4Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    if (!Precondition(s, s.CurrentNetwork->dimen2 > 0, "Selected network is not a 2-Mode network."))
        return;
    const clu1* idsBefore = s.CurrentPermutation;
    TransposeTwoModeNetwork(s, s.CurrentNetwork);
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    if (LargeEdition && s.CurrentPermutation != idsBefore)
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
}

void lowerthan1Click(TForm1& f, MenuItem& item) {
    RemoveLinesByValueCommand(f, item, true);
}

void higherthan1Click(TForm1& f, MenuItem& item) {
    RemoveLinesByValueCommand(f, item, false);
}

void withininterval1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    std::vector<InputField> fields = {
        {"Lower Limit", RealToString(0, 0, 6), RealField("Input Lower Limit.")},
        {"Upper Limit", RealToString(0, 0, 6), nullptr},
    };
    // The upper limit is checked against the lower one, checked first.
    fields[1].check = [&fields](const std::string& text) -> std::optional<std::string> {
        const std::optional<double> upper = ParseRealNumber(text);
        const std::optional<double> lower = ParseRealNumber(fields[0].text);
        if (upper && lower && *upper >= *lower)
            return std::nullopt;
        return "Input Upper Limit (larger or equal to Lower Limit).";
    };
    auto lowerCheck = fields[0].check;
    fields[0].check = [&fields, lowerCheck](const std::string& text) {
        std::optional<std::string> refusal = lowerCheck(text);
        if (!refusal)
            fields[0].text = text;
        return refusal;
    };
    if (!AskFieldsUntilValid(s, "Remove Interval of Lines", fields))
        return;
    const double low = ParseRealNumber(fields[0].text).value_or(0);
    const double high = ParseRealNumber(fields[1].text).value_or(0);
    const bool asNew = AskAsNew(s);
    RemoveLinesWithinInterval(s, asNew, low, high);
    RefreshNetworks(f, asNew);
}

} // namespace vanzo
