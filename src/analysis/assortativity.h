// Degree assortativity: Pearson's correlation between the degrees at the two
// ends of the lines (an edge counted in both directions), for the input or
// output degree at each end, less the line itself where it is counted.
#pragma once

#include "core/base/command_code.h"
#include "core/model/direction_modes.h"
#include "core/model/network.h"

#include <optional>
#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode DegreeAssortativityCode{'N', "ASSORTDEG"};

// sourceSide and targetSide: InputMode or OutputMode. Nothing when the excess
// degrees at either end are constant (or there is no line).
std::optional<double> DegreeAssortativity(const net1& net, DirectionModes sourceSide,
                                          DirectionModes targetSide);

// "Input-Output" and the like.
std::string AssortativityName(DirectionModes sourceSide, DirectionModes targetSide);

// The command on the current network: the Report line, the first reported
// constant (the infinity constant when it cannot be computed) and the log
// line. False, with a warning, when a side is not 0 or 1.
bool DegreeAssortativityCommand(Session& s, int sourceSide, int targetSide);

} // namespace vanzo
