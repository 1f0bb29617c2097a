// Network > Create New Network > Transform > Line Values, and Network >
// Signed Network > Set All Positive Line Values to 1, Negative to -1.
#include "mainwindow/menus/line_values_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/line_values.h"

namespace vanzo {

namespace {

// A new network without asking up to the large-network limit.
bool AsNewBySize(Session& s) {
    // Reads CurrentNetwork without a check, so the caller must have ruled out null first.
    return NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit, false);
}

// Common path of the handlers below: no network means no action, then the new-or-replace choice is
// settled before the command runs. The command returns whether it produced a result; on false the
// combo is left as it was.
template <class Command> void Run(TForm1& f, Command command) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    const bool asNew = AsNewBySize(s);
    // CurrentNetwork is read again after the command, so the combo shows whichever network is
    // current by then.
    if (command(s, asNew))
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
}

// The constant is proposed the same every time.
void RunWithConstant(TForm1& f, void (*command)(Session&, double, bool), const char* caption,
                     const char* prompt, double proposed, bool zeroIgnored = false) {
    // Run makes the same check, but without it here the user would be asked for a constant when
    // there is no network to apply it to.
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    double x = proposed;
    // With zeroIgnored an entered 0 ends the command silently, just like a cancelled dialog;
    // otherwise 0 is passed on as a normal constant.
    if (!InputReal(s, caption, prompt, x, 6) || (zeroIgnored && x == 0))
        return;
    // The command returns void, so the lambda supplies the true that makes Run refresh the combo.
    Run(f, [command, x](Session& session, bool asNew) {
        command(session, x, asNew);
        return true;
    });
}

// For commands that return nothing. The command is a template argument, so the lambda needs no
// capture and always reports success.
template <void (*Command)(Session&, bool)> void RunPlain(TForm1& f) {
    Run(f, [](Session& s, bool asNew) {
        Command(s, asNew);
        return true;
    });
}

} // namespace

void Multiplyby2Click(TForm1& f, MenuItem&) {
    RunWithConstant(f, &MultiplyLineValues, "Multiply by", "Multiply line values by", 1);
}
void Divideby2Click(TForm1& f, MenuItem&) {
    // The final true turns away a divisor of 0 before any line value is touched. The proposed 1
    // leaves the values as they are.
    RunWithConstant(f, &DivideLineValues, "Divide by", "Divide line values by", 1, true);
}
void AddConstant1Click(TForm1& f, MenuItem&) {
    RunWithConstant(f, &AddConstantToLineValues, "Add Constant", "Constant to add to line values",
                    0);
}
void Min6Click(TForm1& f, MenuItem&) {
    RunWithConstant(f, &MinOfLineValuesAndConstant, "Input Constant",
                    "Minimum of Line Value and Constant", 0);
}
void Max7Click(TForm1& f, MenuItem&) {
    RunWithConstant(f, &MaxOfLineValuesAndConstant, "Input Constant",
                    "Maximum of Line Value and Constant", 0);
}
// Does not go through RunWithConstant, because that always reports success. PowerLineValues
// returns a result, and Run must see it to skip the refresh on false.
void Power2Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    double x = 1;
    if (!InputReal(s, "Power", "Exponent", x, 6))
        return;
    Run(f, [x](Session& session, bool asNew) { return PowerLineValues(session, x, asNew); });
}
void Absolute1Click(TForm1& f, MenuItem&) {
    RunPlain<AbsoluteLineValues>(f);
}
void AbsoluteSqrt1Click(TForm1& f, MenuItem&) {
    RunPlain<AbsSqrtLineValues>(f);
}
void Truncate2Click(TForm1& f, MenuItem&) {
    // Passed directly, not through RunPlain, so that the command's own result decides whether the
    // combo is refreshed. The Exp and Ln handlers do the same.
    Run(f, &TruncateLineValues);
}
void Exp2Click(TForm1& f, MenuItem&) {
    Run(f, &ExpLineValues);
}
void Ln2Click(TForm1& f, MenuItem&) {
    Run(f, &LnLineValues);
}
void Sum3Click(TForm1& f, MenuItem&) {
    Run(f, [](Session& s, bool asNew) {
        // The string selects the kind of normalization; Max5Click differs only in passing "Max".
        NormalizeLineValues(s, "Sum", asNew);
        return true;
    });
}
void Max5Click(TForm1& f, MenuItem&) {
    Run(f, [](Session& s, bool asNew) {
        NormalizeLineValues(s, "Max", asNew);
        return true;
    });
}
void SetAllLineValuesto11Click(TForm1& f, MenuItem&) {
    Run(f, [](Session& s, bool asNew) {
        SetLineValuesToOne(s, asNew, false);
        return true;
    });
}
void SetAllPositiveLineValuesto1Negativeto11Click(TForm1& f, MenuItem&) {
    Run(f, [](Session& s, bool asNew) {
        // The flag true asks for the signed variant; SetAllLineValuesto11Click passes false to the
        // same procedure.
        SetLineValuesToOne(s, asNew, true);
        return true;
    });
}

} // namespace vanzo
