// Network > 2-Mode Network > 2-Mode to 1-Mode > Normalize 1-Mode.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Geo1Click(TForm1& f, MenuItem& item);
void Input20Click(TForm1& f, MenuItem& item);
void Output21Click(TForm1& f, MenuItem& item);
void Min2Click(TForm1& f, MenuItem& item);
void Max3Click(TForm1& f, MenuItem& item);
void MinDir1Click(TForm1& f, MenuItem& item);
void MaxDir1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
