// Operations > Network + Partition, Network + VertexID and Network +
// Hierarchy > Shrink Network.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Partition1Click(TForm1& f, MenuItem& item);
void ShrinkvidClick(TForm1& f, MenuItem& item);
void Hierarchy2Click(TForm1& f, MenuItem& item);

} // namespace vanzo
