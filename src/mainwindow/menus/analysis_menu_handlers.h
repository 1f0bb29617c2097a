// The built commands without a definition of the Operations menu's Extract >
// 2-Mode Network and Add Arcs items.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void asTwo1Click(TForm1& f, MenuItem& item);
void ArcsfromVertextoCluster1Click(TForm1& f, MenuItem& item);
void ArcsfromClustertoVertex1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
