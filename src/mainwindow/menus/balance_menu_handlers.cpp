// Network > Signed Network > Create Partition > Structural Balance
// Partitioning: the Options window's page "Partitioning Signed Networks",
// and its RUN button, which checks the network and the start partition and
// runs the plain, relaxed, prespecified or two-mode procedure the page's
// boxes choose.
#include "mainwindow/menus/balance_menu_handlers.h"

#include "communities/balance.h"
#include "communities/block_balance.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "macro/balance_constraint_objects.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/options_window.h"
#include "mainwindow/signed_page.h"

#include <algorithm>

namespace vanzo {

void StructuralBalanceMethod1Click(TForm1& f, MenuItem& item) {
    if (f.Options == nullptr)
        return;
    TForm9& o = *f.Options;
    for (Control* p : o.Pages)
        p->Visible = p == &o.SignedOptions;
    SetupSignedPartitionPanel(o, f.S());
    o.ShowPage(o.SignedOptions, "  " + item.Caption);
}

void SignedPartitioningCommand(TForm1& f) {
    Session& s = f.S();
    const net1* net = s.CurrentNetwork;
    const clu1* p = s.CurrentPartition;
    if (!Precondition(s, net != nullptr && p != nullptr && p->dimen == net->dimen,
                      "Network and Partition of equal size needed."))
        return;
    if (!Precondition(s, std::none_of(p->p.begin() + 1, p->p.end(), [](vint c) { return c == 0; }),
                      "Value 0 in Partition not allowed."))
        return;
    const vint rows = net->dimen2;
    if (rows > 0) {
        vint k1 = 0;
        for (vint v = 1; v <= rows; ++v)
            k1 = std::max(k1, p->p[v]);
        for (vint v = rows + 1; v <= net->dimen; ++v)
            if (!Precondition(s, p->p[v] > k1,
                              "Partition is not compatible with selected 2-mode network."))
                return;
    }
    const OptionsModel& m = s.Options;
    const std::int64_t repetitions = StringToInt(m.Edit10);
    const double alpha = StringToSingle(m.alpha), penalty = StringToSingle(m.Edit14);
    const vint nullBlocks = StringToInt(m.Edit13), minimum = StringToInt(m.Edit11);
    const vint minimumColumns = StringToInt(m.Edit12);
    const BalanceConstraints constraints =
        BalanceConstraintsOf(s, &f.Drugipart, &f.TretjiPart, &f.Drugivekt);
    if (rows > 0) {
        TwoModeBalanceParams t;
        t.repetitions = repetitions;
        t.alpha = alpha;
        t.penalty = penalty;
        t.nullBlocks = nullBlocks;
        t.minimumRows = minimum;
        t.minimumColumns = minimumColumns;
        if (m.RelPrespec)
            PartitionTwoModeByPrespecifiedBalance(s, f.Rng, t, m.StringGrid1, constraints);
        else
            PartitionTwoModeByBalance(s, f.Rng, t);
    } else if (m.RelaxedBalance) {
        RelaxedBalanceParams r;
        r.repetitions = repetitions;
        r.alpha = alpha;
        r.penalty = penalty;
        r.minimum = minimum;
        r.nullBlocks = nullBlocks;
        r.location = m.RadioGroup2;
        r.diagonalPositive = m.CheckBox18;
        if (m.RelPrespec)
            PartitionByPrespecifiedBalance(s, f.Rng, r, m.StringGrid1, constraints);
        else
            PartitionByRelaxedBalance(s, f.Rng, r);
    } else {
        PartitionByStructuralBalance(s, f.Rng, repetitions, alpha, minimum);
    }
    f.RefreshSelectors();
}

} // namespace vanzo
