// Networks > Multiply Networks and Multiply Networks - Get Loops only, and
// Network > 2-Mode Network > 2-Mode to 1-Mode > Rows, Columns and Special.
#include "mainwindow/menus/product_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "temporal/network_products.h"

namespace vanzo {

namespace {

clu1* SecondVertexIds(TForm1& f) {
    if (!LargeEdition || !f.Drugiperm.Visible)
        return nullptr;
    for (clu1* p = f.S().PermutationList; p != nullptr; p = p->nasl)
        if (p->vsebina == f.Drugiperm.Text)
            return p;
    return nullptr;
}

void ShowResult(TForm1& f, const clu1* idsBefore) {
    Session& s = f.S();
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    if (LargeEdition && s.CurrentPermutation != idsBefore && s.CurrentPermutation != nullptr)
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
}

net1* SecondNetwork(TForm1& f) {
    Session& s = f.S();
    net1* second = FindSecondNetwork(s, f.Druginet.Visible, f.Druginet.Text);
    if (!Precondition(s, s.CurrentNetwork != nullptr && second != nullptr,
                      "Select two Networks first."))
        return nullptr;
    return second;
}

bool BothTwoMode(const net1& a, const net1& b) {
    return a.dimen2 > 0 && b.dimen2 > 0;
}

bool BothOneMode(const net1& a, const net1& b) {
    return a.dimen2 == 0 && b.dimen2 == 0;
}

// The rows and columns items: rows or columns, the combination.
void TwoModeToOneMode(TForm1& f, bool rows, int combination) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    const clu1* idsBefore = s.CurrentPermutation;
    const bool loops = f.Item("IncludeLoops1").Checked;
    if (f.Item("MultipleLines2").Checked) {
        const bool partition = s.CurrentPartition != nullptr &&
                               s.CurrentPartition->dimen == s.CurrentNetwork->dimen &&
                               AskYesNo(s, "Generate Multi Relational Network?");
        if (!TwoModeToOneModeMultipleLines(s, rows, loops, true, partition)) {
            if (!IsTwoModeConsistent(*s.CurrentNetwork))
                ShowWarning(s, NotTwoModeLines);
            return;
        }
    } else if (!TwoModeToOneModeValued(s, rows, loops, combination)) {
        if (!IsTwoModeConsistent(*s.CurrentNetwork))
            ShowWarning(s, NotTwoModeValued);
        return;
    }
    ShowResult(f, idsBefore);
}

} // namespace

void MultiplyFirstSecond1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    net1* second = SecondNetwork(f);
    if (second == nullptr)
        return;
    net1& first = *s.CurrentNetwork;
    const vint n = first.dimen, m = second->dimen;
    const vint rowsOfFirst = first.dimen2, t = second->dimen2;
    int type = 0;
    if (BothOneMode(first, *second) && n == m)
        type = OneModeProduct;
    else if (BothTwoMode(first, *second) && n - rowsOfFirst == t)
        type = n == m && AskYesNo(s, "Result is a 1-Mode Network?") ? RowsProduct : TwoModeProduct;
    if (!Precondition(s, type != 0, CannotMultiply))
        return;
    const clu1* idsBefore = s.CurrentPermutation;
    if (MultiplyNetworks(s, first, *second, type, SecondVertexIds(f)))
        ShowResult(f, idsBefore);
}

void MultiplyNetworksDiagonalOnly1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    net1* second = SecondNetwork(f);
    if (second == nullptr)
        return;
    net1& first = *s.CurrentNetwork;
    const vint n = first.dimen, m = second->dimen;
    const bool matched = BothTwoMode(first, *second) && n - first.dimen2 == second->dimen2;
    if (!Precondition(s, !matched || n == m, "Result is not a 1-Mode Network."))
        return;
    const int type = BothOneMode(first, *second) && n == m ? OneModeProduct
                     : matched                             ? RowsProduct
                                                           : 0;
    if (!Precondition(s, type != 0, CannotMultiply))
        return;
    if (MultiplyNetworksLoopsOnly(s, first, *second, type))
        ShowNewObject(f.Vector, s.CurrentVector->vsebina);
}

void Rows1Click(TForm1& f, MenuItem&) {
    TwoModeToOneMode(f, true, 1);
}
void Columns1Click(TForm1& f, MenuItem&) {
    TwoModeToOneMode(f, false, 1);
}
void Rowsmin1Click(TForm1& f, MenuItem&) {
    TwoModeToOneMode(f, true, 2);
}
void Columnsmin1Click(TForm1& f, MenuItem&) {
    TwoModeToOneMode(f, false, 2);
}
void Rowsmax1Click(TForm1& f, MenuItem&) {
    TwoModeToOneMode(f, true, 3);
}
void Columnmax1Click(TForm1& f, MenuItem&) {
    TwoModeToOneMode(f, false, 3);
}

} // namespace vanzo
