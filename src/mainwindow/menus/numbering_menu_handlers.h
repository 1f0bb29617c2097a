// Network > Create Permutation > Depth first, Breadth first and Reverse
// Cuthill-McKee, and Network > Create New Network > with Bi-Connected
// Components stored as Relation Numbers.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Strong4Click(TForm1& f, MenuItem& item);
void Weak4Click(TForm1& f, MenuItem& item);
void Strong5Click(TForm1& f, MenuItem& item);
void Weak5Click(TForm1& f, MenuItem& item);
void ReverseCuthillMcKee1Click(TForm1& f, MenuItem& item);
void Bicomponents2Click(TForm1& f, MenuItem& item);

} // namespace vanzo
