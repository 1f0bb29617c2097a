// Network > Create Partition > Blockmodeling*: the start mode of the
// blockmodeling windows and the window of the network's kind.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Random3Click(TForm1& f, MenuItem& item);
void Partition5Click(TForm1& f, MenuItem& item);
bool HasBlockmodelingWindows(const TForm1& f);

} // namespace vanzo
