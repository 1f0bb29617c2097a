// The C and H lines of clustering with relational constraint, and the C
// lines of the fragment search.
#include "core/frame/command_frame.h"
#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "partitionops/clustering_tree_commands.h"
#include "partitionops/fragment_search.h"
#include "partitionops/relational_constraint.h"

namespace vanzo {

namespace {

bool RelConstraint(MacroCall& c) {
    Session& s = c.s;
    const std::int64_t linkage = c.arg(1).whole, strategy = c.arg(2).whole;
    if (linkage < LinkMinimum || linkage > LinkAverage || strategy < StrategyStrict ||
        strategy > StrategyTolerant) {
        ShowWarning(s, "Linkage and strategy must be 1, 2 or 3.");
        return false;
    }
    if (s.CurrentNetwork->l == nullptr)
        return false;
    const int kind = CheckLoopsAndMixed(s);
    if (kind == 0)
        return false;
    return RelationalConstraintClustering(s, kind == 1, static_cast<int>(linkage),
                                          static_cast<int>(strategy));
}

net1* NetworkNumbered(Session& s, std::int64_t number) {
    for (net1* n = s.NetworkList; n != nullptr; n = n->nasl)
        if (n->oznaka_tabele == number)
            return n;
    return nullptr;
}

clu1* PartitionNumbered(Session& s, std::int64_t number) {
    for (clu1* p = s.PartitionList; p != nullptr; p = p->nasl)
        if (p->oznaka_tabele == number)
            return p;
    return nullptr;
}

// "C k FRAG.. F N [C1 C2] options (n)": the networks (and partitions) are
// mapped in their roles; the fragment is current for the search.
template <bool Induced, bool Labeled> bool Fragments(MacroCall& c) {
    Session& s = c.s;
    net1* network = s.CurrentNetwork;
    net1* fragment = NetworkNumbered(s, c.arg(0).whole);
    if (fragment == nullptr || network == nullptr)
        return false;
    clu1* first = nullptr;
    clu1* second = nullptr;
    std::size_t k = 2;
    if (Labeled) {
        second = s.CurrentPartition;
        first = PartitionNumbered(s, c.arg(2).whole);
        k = 4;
        if (first == nullptr || second == nullptr || first->dimen != fragment->dimen ||
            second->dimen != network->dimen) {
            ShowWarning(s, "Select first and second partition in partitions menu to determine "
                           "labels (colors)!");
            return false;
        }
        s.CurrentPartition = first;
    }
    if (fragment->dimen < 2 || fragment->l == nullptr) {
        ShowWarning(s, "Fragment must contain at least 2 vertices and 1 line!");
        return false;
    }
    FragmentOptions o;
    o.notInduced = !Induced;
    o.labeled = Labeled;
    o.values = c.arg(k).truth;
    o.onlyCluster = c.arg(k + 1).truth;
    o.extract = c.arg(k + 2).truth;
    o.sameOnce = c.arg(k + 3).truth;
    o.retainAll = c.arg(k + 4).truth;
    o.repeating = c.arg(k + 5).truth;
    o.mode = c.arg(k + 6).whole;
    o.relations = c.arg(k + 7).truth;
    o.hierarchy = c.arg(k + 8).truth;
    o.negative = c.arg(k + 9).truth;
    if (o.sameOnce && !o.hierarchy) {
        ShowWarning(s, "Checking that \"Same vertices determine one fragment at most\"\n"
                       "cannot be performed without creating Hieararchy as a result.");
        return false;
    }
    if (o.onlyCluster && (s.CurrentCluster == nullptr || s.CurrentCluster->k == nullptr)) {
        ShowWarning(s, "Select Cluster first.");
        return false;
    }
    s.CurrentNetwork = fragment;
    return FindFragmentCopies(s, *fragment, *network, first, second, o);
}

constexpr MacroCommandRow PartitionRows[] = {
    {RelationalConstraintCode.word, CodeMatch::Whole, 0, "net byte byte", NoRole, &RelConstraint},
    DefinedRow<ClusteringThresholdCommand>(),
    DefinedRow<ClusteringSizeCommand>(),
    {FragmentSubLabeledCode.word, CodeMatch::Whole, 0,
     "net net2 part part2 TRUEany TRUEany TRUEany TRUEany TRUEany TRUEany int TRUEany TRUEany "
     "TRUEany",
     NoRole, &Fragments<false, true>},
    {FragmentIndLabeledCode.word, CodeMatch::Whole, 0,
     "net net2 part part2 TRUEany TRUEany TRUEany TRUEany TRUEany TRUEany int TRUEany TRUEany "
     "TRUEany",
     NoRole, &Fragments<true, true>},
    {FragmentSubCode.word, CodeMatch::Whole, 0,
     "net net2 TRUEany TRUEany TRUEany TRUEany TRUEany TRUEany int TRUEany TRUEany TRUEany", NoRole,
     &Fragments<false, false>},
    {FragmentIndCode.word, CodeMatch::Whole, 0,
     "net net2 TRUEany TRUEany TRUEany TRUEany TRUEany TRUEany int TRUEany TRUEany TRUEany", NoRole,
     &Fragments<true, false>},
};

constexpr MacroCommandRow HierarchyRows[] = {
    DefinedRow<SubtreeHierarchyCommand>(),
};

} // namespace

std::span<const MacroCommandRow> ConstraintPartitionRows() {
    return PartitionRows;
}

std::span<const MacroCommandRow> ConstraintHierarchyRows() {
    return HierarchyRows;
}

} // namespace vanzo
