#include "mainwindow/menus/balance_menu_handlers.h"

#include "communities/balance_commands.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/options_window.h"
#include "mainwindow/signed_page.h"

namespace vanzo {

namespace {

// The page's alpha, read as a single-precision number as its other reals
// are (Structural Balance Inconsistency asks the plain form's alpha as a
// double).
bool PageAlpha(Session& s, std::span<double> values) {
    values[0] = StringToSingle(s.Options.alpha);
    return true;
}

// The RUN button's checks in place of the forms' own needs; the page's
// values are the forms' remembered ones.
constexpr MenuCommand Plain = AsksValues(
    WithOwnNeeds(Asks(StructuralBalanceCommand, {}, 0), balance_params::RunNeeds), &PageAlpha);
constexpr MenuCommand Relaxed =
    WithOwnNeeds(Asks(RelaxedBalanceCommand, {}, 0), balance_params::RunNeeds);
constexpr MenuCommand RelaxedDiagonal =
    WithOwnNeeds(Asks(RelaxedBalanceDiagonalCommand, {}, 0), balance_params::RunNeeds);
constexpr MenuCommand Prespecified =
    WithOwnNeeds(Asks(PrespecifiedBalanceCommand, {}, 0), balance_params::RunNeeds);
constexpr MenuCommand TwoMode =
    WithOwnNeeds(Asks(TwoModeBalanceCommand, {}, 0), balance_params::TwoModeRunNeeds);
constexpr MenuCommand TwoModePrespecified =
    WithOwnNeeds(Asks(TwoModePrespecifiedBalanceCommand, {}, 0), balance_params::TwoModeRunNeeds);

} // namespace

void StructuralBalanceMethod1Click(TForm1& f, MenuItem& item) {
    if (f.Options == nullptr)
        return;
    TForm9& o = *f.Options;
    for (Control* p : o.Pages)
        p->Visible = p == &o.SignedOptions;
    SetupSignedPartitionPanel(o, f.S());
    o.ShowPage(o.SignedOptions, "  " + item.Caption);
}

// A two-mode network runs a two-mode form, "Relaxed balance" playing no
// part; a one-mode network (or none, which the checks refuse) the plain,
// relaxed or prespecified form.
void SignedPartitioningRunClick(TForm1& f) {
    const Session& s = f.S();
    const OptionsModel& m = s.Options;
    const bool twoMode = s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen2 > 0;
    if (twoMode)
        RunMenuCommand(f, m.RelPrespec ? TwoModePrespecified : TwoMode);
    else if (!m.RelaxedBalance)
        RunMenuCommand(f, Plain);
    else
        RunMenuCommand(f, m.RelPrespec ? Prespecified : m.CheckBox18 ? RelaxedDiagonal : Relaxed);
}

} // namespace vanzo
