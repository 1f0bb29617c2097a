// The commands of Network > Create New Network > SubNetwork with Paths that
// search between two vertices.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Oneshortest1Click(TForm1& f, MenuItem& item);
void Allshortest1Click(TForm1& f, MenuItem& item);
void Porecje1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
