/*
 * Opens the fragment page of the Options window and runs the fragment search chosen there. The
 * four commands differ only in their definition, and the check boxes are read when the search is
 * started.
 */
#include "mainwindow/menus/fragment_menu_handlers.h"

#include "core/frame/session.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/options_openers.h"
#include "mainwindow/options_window.h"
#include "partitionops/fragment_commands.h"

namespace vanzo {

namespace {

constexpr MenuCommand SubLabeled = Asks(FragmentSubLabeledCommand, {}, 0);
constexpr MenuCommand IndLabeled = Asks(FragmentIndLabeledCommand, {}, 0);
constexpr MenuCommand Sub = Asks(FragmentSubCommand, {}, 0);
constexpr MenuCommand Ind = Asks(FragmentIndCommand, {}, 0);

} // namespace

void Labeledfragment1Click(TForm1& f, MenuItem&) {
    if (f.Options != nullptr)
        ShowFragmentPage(*f.Options);
}

// "Induced" and "Labeled" pick the code; the other boxes are its options.
void FragmentFindClick(TForm1& f) {
    const OptionsModel& m = f.S().Options;
    // CheckBox5 picks the Ind pair and CheckBox4 the labeled one of a pair: 5 off with 4 on runs
    // SubLabeled.
    RunMenuCommand(f, m.CheckBox5 ? (m.CheckBox4 ? IndLabeled : Ind)
                                  : (m.CheckBox4 ? SubLabeled : Sub));
}

} // namespace vanzo
