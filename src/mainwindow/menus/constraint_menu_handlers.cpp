// Network > Create Hierarchy > Clustering with Relational Constraint: the
// Options window's page and its RUN, and the three cuts of the tree.
#include "mainwindow/menus/constraint_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/options_openers.h"
#include "mainwindow/options_window.h"
#include "partitionops/relational_constraint.h"

namespace vanzo {

void Run4Click(TForm1& f, MenuItem&) {
    if (f.Options != nullptr)
        ShowRelationalConstraintPage(*f.Options);
}

void RelationalConstraintRunClick(TForm1& f) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->l == nullptr)
        return;
    const int kind = CheckLoopsAndMixed(s);
    if (kind == 0)
        return;
    if (!RelationalConstraintClustering(s, kind == 1, s.Options.method + 1, s.Options.Strategy + 1))
        return;
    FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
    FillVectorCombo(s, s.CurrentVector, f.Vector);
    ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
}

} // namespace vanzo
