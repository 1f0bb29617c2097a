// Network > Create New Network > Transform > Reduction > Degree and
// Hierarchy > Make Network.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Input3Click(TForm1& f, MenuItem& item);
void Output4Click(TForm1& f, MenuItem& item);
void All5Click(TForm1& f, MenuItem& item);
void MakeNetwork1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
