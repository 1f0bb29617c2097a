// Operations > Network + Partition > Extract > to GEDCOM.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void toGEDCOM1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
