// Network > Create Random Network > Scale Free. The model keeps its last
// parameters in its menu items' Tags and Hints.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Undirected3Click(TForm1& f, MenuItem& item);
void Directed2Click(TForm1& f, MenuItem& item);
void Acyclic3Click(TForm1& f, MenuItem& item);

} // namespace vanzo
