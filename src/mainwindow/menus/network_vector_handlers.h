// The click handlers of the commands that combine the current network with
// vectors, compute partitions from a network, change a network by vectors
// and scalars, and seriate and clump (network_vector_menu_handlers.cpp).
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

// Network > Create Partition > Vertex Labels matching Regular Expression.
void RegularExpressiononVertexLabels1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
