// The questions menu items of defined commands ask of their own, which a
// macro line never asks.
#pragma once

#include <span>

namespace vanzo {

struct CommandDefinition;
struct Session;

// Before every distance from every source is computed: true on a network up
// to the Limit for Large Network, or when the user continues.
bool AllDistancesAccepted(Session& s);
// Before brokerage roles are counted: true on a network up to the Limit for
// Large Network, or when the user continues.
bool BrokerageAccepted(Session& s);

// Line Values -> Relation Numbers: with the lines' labels as the relations'
// labels when the user wants them; the large editions do not ask.
const CommandDefinition* ValuesToRelationsPicked(Session& s);

// Vectors > Transform: to or from the Draw window's square when the user wants it.
const CommandDefinition* CartesianToPolarPicked(Session& s);
const CommandDefinition* PolarToCartesianPicked(Session& s);

// R-Enumeration: weighted when the user wants it, asked after the steps.
const CommandDefinition* REnumerationPicked(Session& s);

// Islands > Line Weights: the network mode the run gets (values[3]) from
// the check mark of Generate Network with Islands there: none when it is
// off, else a new network, or the current one changed in place when the
// network is above the Limit for Large Network and the user says No.
bool IslandsNetworkModeAsked(Session& s, std::span<double> values);

} // namespace vanzo
