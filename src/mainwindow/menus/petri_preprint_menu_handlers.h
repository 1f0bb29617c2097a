// The built command of Operations > Network + Partition > Petri > Complete.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Complete1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
