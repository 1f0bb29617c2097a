// The menu items of Network > 2-Mode Network > 2-Mode to 1-Mode: rows or
// columns and the combination are the item's. With Multiple Lines checked
// the item runs its twin of one line a shared neighbour, which numbers the
// relations by the current partition when the user says so.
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

} // namespace vanzo::product_items
