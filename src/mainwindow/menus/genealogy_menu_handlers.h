// Operations > Network + Partition > Refine Partition > Layers and Extract >
// to GEDCOM.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Layers1Click(TForm1& f, MenuItem& item);
void toGEDCOM1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
