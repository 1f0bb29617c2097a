// The balance constraints that the Options window's boxes turn on, with the
// objects the main window's selectors name: the second and third partition
// and the second vector (none while a selector is hidden or missing), and
// the current vector.
#pragma once

#include "communities/balance_constraints.h"

namespace vanzo {

class ComboBox;
struct Session;

BalanceConstraints BalanceConstraintsOf(const Session& s, const ComboBox* secondPartition,
                                        const ComboBox* thirdPartition,
                                        const ComboBox* secondVector);

} // namespace vanzo
