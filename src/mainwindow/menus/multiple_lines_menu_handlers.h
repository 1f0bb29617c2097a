// The question Network > Create New Network > Transform > Arcs->Edges > All
// asks after its run.
#pragma once

namespace vanzo {

struct Session;
struct net1;

// Asks whether to remove the multiple lines of the current network, and by
// which rule; source is the network the edges were made from.
void AskRemoveMultipleLines(Session& s, const net1& source);

} // namespace vanzo
