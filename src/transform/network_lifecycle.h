// Disposing and copying networks, and the commands around them.
#pragma once

#include "core/model/network.h"

namespace vanzo {

struct Session;

// Frees the network's lines and arrays, unlinks and frees it; net := the
// head of NetworkList. Vertex records shared with other networks stay with
// them. With log a command of its own with a log line; with decrement
// NetworkCounter is lowered. Session references to the network move to the
// list head.
void DisposeNetwork(Session& s, net1*& net, bool log, bool decrement);
// Asks "Dispose network <title> ?" (warning icon, Yes and No); on Yes
// disposes the network with its log line (the counter is kept) and
// returns true. File > Network > Dispose runs the same through its
// definition (transform/network_disposal_commands.h).
bool DisposeNetworkCommand(Session& s, net1*& net);
// The question alone; true on Yes.
bool AskNetworkDisposal(Session& s, const net1& net);

// net := a new network with extra more vertices, copies of all lines and,
// in the standard edition, vertex records of its own (description texts stay shared).
void CopyNetworkDeep(Session& s, net1*& net, vint extra);
// The command "Copying Network": a deep copy with extra more vertices,
// titled "<k>. Copy of N<old> [<extra>]  (<n>)", logged NCOPY and made
// current (net := the copy). In the large editions added vertices also give
// a new current VertexID object. False, with nothing done, when extra is
// negative or the copy would have more vertices than vertex numbers allow.
bool CopyNetworkAddingVertices(Session& s, net1*& net, vint extra);
// The largest number of vertices that may be added to a network of n vertices.
vint MostVerticesToAdd(vint n);
} // namespace vanzo
