// Network > Create New Network > with Ring Counts stored as Line Values:
// 3-rings and 4-rings of each kind.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Undirected2Click(TForm1& f, MenuItem& item);
void Out2Click(TForm1& f, MenuItem& item);
void Transitive1Click(TForm1& f, MenuItem& item);
void Cyclic1Click(TForm1& f, MenuItem& item);
void All23Click(TForm1& f, MenuItem& item);
void Cyclic2Click(TForm1& f, MenuItem& item);
void Diamond1Click(TForm1& f, MenuItem& item);
void Genealogical1Click(TForm1& f, MenuItem& item);
void Transitive2Click(TForm1& f, MenuItem& item);
void All32Click(TForm1& f, MenuItem& item);
void Shortcuts1Click(TForm1& f, MenuItem& item);
void Undirected5Click(TForm1& f, MenuItem& item);

} // namespace vanzo
