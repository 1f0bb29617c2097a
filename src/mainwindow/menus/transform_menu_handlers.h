// Network > 2-Mode Network > Transpose 2-Mode.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void N2Mode4Click(TForm1& f, MenuItem& item);

} // namespace vanzo
