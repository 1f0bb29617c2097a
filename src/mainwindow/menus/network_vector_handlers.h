// The click handlers of the commands that combine the current network with
// vectors, compute partitions from a network, change a network by vectors
// and scalars, and seriate and clump (network_vector_menu_handlers.cpp).
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

// Network > Create Partition > Vertex Labels matching Regular Expression.
void RegularExpressiononVertexLabels1Click(TForm1& f, MenuItem& item);
// Operations > Network + Vector > Transform > Put Coordinate;
// Vector # Network; Network + Partition > Transform > Remove Lines > Inside
// Clusters with value.
void PutCoordinateClick(TForm1& f, MenuItem& item);
void RadiusClick(TForm1& f, MenuItem& item);
void Angle1Click(TForm1& f, MenuItem& item);
void VectorNetworkClick(TForm1& f, MenuItem& item);
void lowerthanVector1Click(TForm1& f, MenuItem& item);
void higherthanVector1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
