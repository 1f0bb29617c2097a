/*
 * Settles, when an item is chosen, what the item really runs: which twin of a 2-mode conversion,
 * or which type of product. MultipleLinesPicked swaps the given command for a constant from the
 * header, guided by the Multiple Lines option and the current partition. AskProductType and
 * LoopsOfOneMode judge a pair of networks by the same matching of modes, the first filling in the
 * type and the second serving as a need that is tested.
 */
#include "mainwindow/menus/product_menu_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "mainwindow/main_window.h"
#include "temporal/network_products.h"

namespace vanzo::product_items {

namespace {

bool BothTwoMode(const net1& a, const net1& b) {
    return a.dimen2 > 0 && b.dimen2 > 0;
}

// The first's columns are the second's rows.
bool ModesMatch(const net1& a, const net1& b) {
    // A first network of dimen 10 and dimen2 4 has 6 columns, so the second must have dimen2 6.
    return BothTwoMode(a, b) && a.dimen - a.dimen2 == b.dimen2;
}

} // namespace

const MenuCommand& MultipleLinesPicked(TForm1& f, const MenuCommand& valued) {
    if (!f.Remembered.TwoModeMultipleLines)
        return valued;
    Session& s = f.S();
    // Only the rows flag survives the swap; the combination in the second fixed value is dropped,
    // so RowsMin and RowsMax lead to the same twins.
    const bool rows = valued.fixed[0] != 0;
    // The question comes up only when the partition covers the network's vertices; otherwise the
    // plain lines twin runs unasked.
    if (s.CurrentPartition != nullptr && s.CurrentPartition->dimen == s.CurrentNetwork->dimen &&
        AskYesNo(s, "Generate Multi Relational Network?"))
        return rows ? RowsRelations : ColumnsRelations;
    return rows ? RowsLines : ColumnsLines;
}

bool AskProductType(Session& s, std::span<net1* const> networks, std::span<double> values) {
    const net1& first = *networks[0];
    const net1& second = *networks[1];
    int type = 0;
    if (first.dimen2 == 0 && second.dimen2 == 0 && first.dimen == second.dimen)
        type = OneModeProduct;
    else if (ModesMatch(first, second))
        type = first.dimen == second.dimen && AskYesNo(s, "Result is a 1-Mode Network?")
                   ? RowsProduct
                   : TwoModeProduct;
    // Type 0 means that neither shape rule matched; values is then left as it was.
    if (type == 0) {
        ShowWarning(s, CannotMultiply);
        return false;
    }
    values[0] = type;
    return true;
}

bool LoopsOfOneMode(const Session&, std::span<net1* const> networks) {
    // A pair that does not match passes too, as this need rules out one case only: 4 by 6 with 6
    // by 3 fails, since 10 differs from 9.
    return !ModesMatch(*networks[0], *networks[1]) || networks[0]->dimen == networks[1]->dimen;
}

} // namespace vanzo::product_items
