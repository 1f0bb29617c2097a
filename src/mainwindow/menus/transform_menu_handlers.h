// The built commands of Network > Create New Network > Transform and
// Network > 2-Mode Network > Transpose 2-Mode.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void N2Mode4Click(TForm1& f, MenuItem& item);
void lowerthan1Click(TForm1& f, MenuItem& item);
void higherthan1Click(TForm1& f, MenuItem& item);
void withininterval1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
