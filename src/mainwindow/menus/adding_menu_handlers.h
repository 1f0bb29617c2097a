// Network > Acyclic Network > Transform > Add Source and Sink and Network >
// Create New Network > Transform > Add > Sibling Edges.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Addsourcesink1Click(TForm1& f, MenuItem& item);
void Input18Click(TForm1& f, MenuItem& item);
void Output19Click(TForm1& f, MenuItem& item);

} // namespace vanzo
