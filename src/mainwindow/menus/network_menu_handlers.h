// The built commands of the Network menu's Info reports that have no
// definition yet.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void LineRank1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
