// The built commands without a definition of Network > Create Partition >
// Valued Core; Network > Acyclic Network > Topological Ordering; Remove >
// Selected Vertices; and the Extract and Add Arcs items of the Operations
// menu.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Input9Click(TForm1& f, MenuItem& item);
void Output10Click(TForm1& f, MenuItem& item);
void All12Click(TForm1& f, MenuItem& item);
void Input10Click(TForm1& f, MenuItem& item);
void Output11Click(TForm1& f, MenuItem& item);
void All13Click(TForm1& f, MenuItem& item);
void opologicalSort1Click(TForm1& f, MenuItem& item);
void selectedvertices1Click(TForm1& f, MenuItem& item);
void Partition2Click(TForm1& f, MenuItem& item);
void ExtractSubNetworksintoSeparateNetworks1Click(TForm1& f, MenuItem& item);
void asTwo1Click(TForm1& f, MenuItem& item);
void ArcsfromVertextoCluster1Click(TForm1& f, MenuItem& item);
void ArcsfromClustertoVertex1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
