// The menu items of Network > 2-Mode Network > 2-Mode to 1-Mode: rows or
// columns and the combination are the item's. With Multiple Lines checked
// the item runs its twin of one line a shared neighbour, which numbers the
// relations by the current partition when the user says so. Networks >
// Multiply Networks and Multiply Networks - Get Loops only: the product's
// type comes from the two networks' shapes (and a question), not a field.
#pragma once

#include "mainwindow/menus/defined_command.h"
#include "temporal/network_product_commands.h"

namespace vanzo::product_items {

inline constexpr MenuCommand RowsLines = Fixed(AffiliationCommand, 1, 1);
inline constexpr MenuCommand ColumnsLines = Fixed(AffiliationCommand, 0, 1);
inline constexpr MenuCommand RowsRelations = Fixed(AffiliationRelationsCommand, 1, 1);
inline constexpr MenuCommand ColumnsRelations = Fixed(AffiliationRelationsCommand, 0, 1);

// The valued item, or with Multiple Lines checked its twin of the same rows
// or columns.
const MenuCommand& MultipleLinesPicked(TForm1& f, const MenuCommand& valued);

constexpr MenuCommand Valued(double rows, double combination) {
    return PicksItem(Fixed(AffiliationValuedCommand, rows, combination), &MultipleLinesPicked);
}

inline constexpr MenuCommand Rows = Valued(1, 1);
inline constexpr MenuCommand Columns = Valued(0, 1);
inline constexpr MenuCommand RowsMin = Valued(1, 2);
inline constexpr MenuCommand ColumnsMin = Valued(0, 2);
inline constexpr MenuCommand RowsMax = Valued(1, 3);
inline constexpr MenuCommand ColumnsMax = Valued(0, 3);

// The product's type from the two shapes: one-mode of one size 1; two-mode
// with the first's columns matched to the second's rows 22, or 21 when the
// sizes are equal too and "Result is a 1-Mode Network?" is answered Yes. Any
// other pair is refused ("Selected two Networks cannot be multiplied.").
bool AskProductType(Session& s, std::span<net1* const> networks, std::span<double> values);

// Two two-mode networks that match only in the shared mode have no loops
// of a one-mode product.
bool LoopsOfOneMode(const Session& s, std::span<net1* const> networks);
inline constexpr Need LoopsOfOneModeNeeds[] = {
    {.message = "Result is not a 1-Mode Network.", .holdsForNetworks = &LoopsOfOneMode},
};

inline constexpr MenuCommand MultiplyNetworks =
    AsksValuesFor(Asks(MultiplyNetworksCommand, {}, 0), &AskProductType);
inline constexpr MenuCommand MultiplyLoops = Asks(MultiplyLoopsCommand, LoopsOfOneModeNeeds, 0);

} // namespace vanzo::product_items
