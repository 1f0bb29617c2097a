// The built commands of Operations > Network + Partition > Petri.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void RandomExecution1Click(TForm1& f, MenuItem& item);
void Complete1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
