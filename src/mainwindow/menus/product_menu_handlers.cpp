// Networks > Multiply Networks and Multiply Networks - Get Loops only.
#include "mainwindow/menus/product_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "temporal/network_products.h"

namespace vanzo {

namespace {

// Finds the second network's vertex ids by the name shown in the second permutation box. The first
// entry with that name wins, and null means that the product gets no ids for the second network.
clu1* SecondVertexIds(TForm1& f) {
    if (!LargeEdition || !f.Drugiperm.Visible)
        return nullptr;
    for (clu1* p = f.S().PermutationList; p != nullptr; p = p->nasl)
        if (p->vsebina == f.Drugiperm.Text)
            return p;
    return nullptr;
}

// Call only after a successful product. The permutation list gains an entry only if the product
// left another permutation current than the one noted before it.
void ShowResult(TForm1& f, const clu1* idsBefore) {
    Session& s = f.S();
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    if (LargeEdition && s.CurrentPermutation != idsBefore && s.CurrentPermutation != nullptr)
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
}

// Null tells the caller to stop; the message has already been handed to Precondition here.
net1* SecondNetwork(TForm1& f) {
    Session& s = f.S();
    net1* second = FindSecondNetwork(s, f.Druginet.Visible, f.Druginet.Text);
    if (!Precondition(s, s.CurrentNetwork != nullptr && second != nullptr,
                      "Select two Networks first."))
        return nullptr;
    return second;
}

// A dimen2 above 0 marks a two-mode network and is its number of rows; the columns are dimen minus
// dimen2.
bool BothTwoMode(const net1& a, const net1& b) {
    return a.dimen2 > 0 && b.dimen2 > 0;
}

bool BothOneMode(const net1& a, const net1& b) {
    return a.dimen2 == 0 && b.dimen2 == 0;
}

} // namespace

// Works out the product's type from the two shapes before anything is computed, then passes both
// networks and any second vertex ids on.
void MultiplyFirstSecond1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    net1* second = SecondNetwork(f);
    if (second == nullptr)
        return;
    net1& first = *s.CurrentNetwork;
    const vint n = first.dimen, m = second->dimen;
    const vint rowsOfFirst = first.dimen2, t = second->dimen2;
    int type = 0;
    // The type stays 0 unless a rule matches. Two 4 by 6 and 6 by 4 networks both have 10
    // vertices, so the user chooses between the types; 4 by 6 with 6 by 3 gives 10 and 9 and
    // becomes TwoModeProduct without a question.
    if (BothOneMode(first, *second) && n == m)
        type = OneModeProduct;
    else if (BothTwoMode(first, *second) && n - rowsOfFirst == t)
        type = n == m && AskYesNo(s, "Result is a 1-Mode Network?") ? RowsProduct : TwoModeProduct;
    if (!Precondition(s, type != 0, CannotMultiply))
        return;
    // Must be noted before the product runs, or ShowResult could not tell a new permutation from
    // the old one.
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
    // Catches only pairs whose modes match but whose sizes differ; pairs that do not match go on
    // to the type test and its own message.
    if (!Precondition(s, !matched || n == m, "Result is not a 1-Mode Network."))
        return;
    // After the test above a matched pair has n equal to m, so RowsProduct needs no question here.
    const int type = BothOneMode(first, *second) && n == m ? OneModeProduct
                     : matched                             ? RowsProduct
                                                           : 0;
    if (!Precondition(s, type != 0, CannotMultiply))
        return;
    // The loops come out as a vector, so the vector list is updated and not the network list.
    if (MultiplyNetworksLoopsOnly(s, first, *second, type))
        ShowNewObject(f.Vector, s.CurrentVector->vsebina);
}

} // namespace vanzo
