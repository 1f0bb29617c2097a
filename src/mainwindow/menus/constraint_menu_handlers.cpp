/*
 * Opens the Options window's relational constraint page from the menu item and, on the page's RUN,
 * runs the command's definition with two values taken from the page's choices.
 */
#include "mainwindow/menus/constraint_menu_handlers.h"

#include "core/frame/session.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/options_openers.h"
#include "mainwindow/options_window.h"
#include "partitionops/relational_constraint_commands.h"

namespace vanzo {

namespace {

// The page's radio groups: the linkage and the strategy, 1..3.
bool PageLinkageAndStrategy(Session& s, std::span<double> values) {
    // The options count from 0 and the command's values from 1: method 2 becomes 3.
    values[0] = s.Options.method + 1;
    values[1] = s.Options.Strategy + 1;
    return true;
}

constexpr MenuCommand RelationalConstraintRun =
    AsksValues(Asks(RelationalConstraintCommand, {}, 0), &PageLinkageAndStrategy);

} // namespace

void Run4Click(TForm1& f, MenuItem&) {
    if (f.Options != nullptr)
        ShowRelationalConstraintPage(*f.Options);
}

void RelationalConstraintRunClick(TForm1& f) {
    RunMenuCommand(f, RelationalConstraintRun);
}

} // namespace vanzo
