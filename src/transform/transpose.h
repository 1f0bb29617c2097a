// Transposing a network: every arc reversed, or the two modes of a two-mode
// network exchanged.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode TransposeCode{'N', "TRAN"};
inline constexpr CommandCode TransposeTwoModeCode{'N', "TRAN2M"};

// Reverses every arc of net (or of its copy); edges stay.
void TransposeNetwork(Session& s, net1*& net, bool asNewNetwork);
// A new network: the m = dimen2 vertices of the first mode become the last
// ones (v -> v + n - m) and the second mode the first (v -> v - m); every
// line joins the images of its ends. In the large editions the new network
// gets its own VertexID object, the current VertexID's values moved with
// their vertices.
void TransposeTwoModeNetwork(Session& s, net1*& net);

} // namespace vanzo
