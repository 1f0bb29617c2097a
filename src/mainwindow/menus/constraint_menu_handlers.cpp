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

namespace {

bool TreeAndHeights(Session& s) {
    if (s.CurrentPartition != nullptr && s.CurrentVector != nullptr &&
        s.CurrentPartition->dimen == s.CurrentVector->dimen)
        return true;
    ShowWarning(s, "Select Partition with tree and Vector with heights/sizes.");
    return false;
}

} // namespace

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

void Threshold1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (!TreeAndHeights(s))
        return;
    const vec& h = *s.CurrentVector;
    const vint n = (h.dimen + 1) / 2;
    double hi = 0, lo = 999999999999999.9;
    for (vint c = n + 1; c <= h.dimen; ++c) {
        const double x = h.p[static_cast<std::size_t>(c)];
        hi = std::max(hi, x);
        if (x >= 0)
            lo = std::min(lo, x);
    }
    const double stored = StringToDouble(item.Hint);
    double threshold = !item.Hint.empty() && lo <= stored && stored <= hi ? stored : (lo + hi) / 2;
    if (!InputRealInRange(s, "Input threshold value", lo, hi, threshold))
        return;
    PartitionFromClusteringThreshold(s, threshold);
    FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
    item.Hint = RealToString(threshold, 0, 4);
}

void SizeofCluster1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (s.CurrentPartition == nullptr) {
        ShowWarning(s, "Select Partition with tree.");
        return;
    }
    const vint n = (s.CurrentPartition->dimen + 1) / 2;
    std::int64_t size = item.Tag;
    if (!InputIntegerInRange(s, "Determine clusters",
                             "Number of vertices in cluster: [2.." + IntToString(n) + "]", size, 2,
                             n))
        return;
    PartitionFromClusteringSize(s, static_cast<vint>(size));
    FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
    item.Tag = static_cast<int>(size);
}

void MakeHierarchy2Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (!TreeAndHeights(s))
        return;
    const clu1& tree = *s.CurrentPartition;
    const vint n = (tree.dimen + 1) / 2;
    vint top = 0;
    for (vint c = n + 1; c <= tree.dimen; ++c)
        top = std::max(top, tree.p[static_cast<std::size_t>(c)]);
    std::int64_t node = item.Tag >= 1 ? item.Tag : top;
    if (!InputIntegerInRange(s, "Generate Hierarchy",
                             "Select node: [" + IntToString(n + 1) + ".." + IntToString(top) + "]",
                             node, n + 1, top))
        return;
    ExtractSubtreeAsHierarchy(s, static_cast<vint>(node));
    ShowNewObject(f.Hierarchy, s.CurrentHierarchy->vsebina);
    item.Tag = static_cast<int>(node);
}

} // namespace vanzo
