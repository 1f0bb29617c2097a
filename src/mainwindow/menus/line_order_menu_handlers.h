// The line ordering commands of Network > Create New Network > Transform.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void AroundVertices1Click(TForm1& f, MenuItem& item);
void Asc1Click(TForm1& f, MenuItem& item);
void Desc1Click(TForm1& f, MenuItem& item);
void Ascending3Click(TForm1& f, MenuItem& item);
void Descending3Click(TForm1& f, MenuItem& item);
void Ascending2Click(TForm1& f, MenuItem& item);
void Descending2Click(TForm1& f, MenuItem& item);
void Ascending1Click(TForm1& f, MenuItem& item);
void Descending1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
