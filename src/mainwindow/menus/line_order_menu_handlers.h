// Network > Create New Network > Transform > Remove > all Arcs from each
// Vertex except > k with Lowest and k with Highest Line Values.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Ascending1Click(TForm1& f, MenuItem& item);
void Descending1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
