// Operations > Network + Partition > Transform > Remove Lines > Between Two
// Clusters.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Arcs2Click(TForm1& f, MenuItem& item);
void Edges2Click(TForm1& f, MenuItem& item);

} // namespace vanzo
