// A network as text in the network window's text pane: as lists of the
// arcs and edges of every vertex, or, for small networks with vertex
// records, as a binary or valued matrix.
#pragma once

#include "core/model/network.h"

namespace vanzo {

struct Session;
class TForm2;

// Asks the kind of presentation (small networks) or the range of vertices
// (lists of more than 100 vertices), fills and shows the pane. With "Auto
// Report" on, a complete view is also copied into the Report and saved.
void ViewNetwork(Session& s, TForm2& window, net1& net);

} // namespace vanzo
