// The built command without a definition of the Operations menu's Extract >
// 2-Mode Network item.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void asTwo1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
