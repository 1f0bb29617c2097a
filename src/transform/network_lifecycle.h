// Disposing and deep-copying networks.
#pragma once

#include "core/network.h"

namespace vanzo {

// Frees the network's lines and arrays, unlinks and frees it; net := the
// head of NetworkList. Vertex records shared with other networks stay with
// them. With log a command of its own with a log line; with decrement
// NetworkCounter is lowered. Session references to the network move to the
// list head.
void DisposeNetwork(Session& s, net1*& net, bool log, bool decrement);
// net := a new network with extra more vertices, copies of all lines and,
// in the standard edition, vertex records of its own (description texts stay shared).
void CopyNetworkDeep(Session& s, net1*& net, vint extra);

} // namespace vanzo
