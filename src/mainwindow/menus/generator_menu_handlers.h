// The built commands of Network > Create Random Network. The random models
// keep their last parameters in their menu items' Tags and Hints.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void General2Click(TForm1& f, MenuItem& item);
void General3Click(TForm1& f, MenuItem& item);
void Acyclic2Click(TForm1& f, MenuItem& item);
void Bipartite1Click(TForm1& f, MenuItem& item);
void Bipartite2Click(TForm1& f, MenuItem& item);
void AcyclicBipartite1Click(TForm1& f, MenuItem& item);
void N2Mode1Click(TForm1& f, MenuItem& item);
void Undirected3Click(TForm1& f, MenuItem& item);
void Directed2Click(TForm1& f, MenuItem& item);
void Acyclic3Click(TForm1& f, MenuItem& item);

} // namespace vanzo
