// The built commands without a definition of Remove > Selected Vertices and
// the Extract and Add Arcs items of the Operations menu.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void selectedvertices1Click(TForm1& f, MenuItem& item);
void Partition2Click(TForm1& f, MenuItem& item);
void ExtractSubNetworksintoSeparateNetworks1Click(TForm1& f, MenuItem& item);
void asTwo1Click(TForm1& f, MenuItem& item);
void ArcsfromVertextoCluster1Click(TForm1& f, MenuItem& item);
void ArcsfromClustertoVertex1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
