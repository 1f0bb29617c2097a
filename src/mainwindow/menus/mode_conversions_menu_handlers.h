// Network > 2-Mode Network > 2-Mode to 1-Mode > Rows=Cols, Cols=0 and
// Normalize 1-Mode, Network > Create New Network > Transform > 1-Mode to
// 2-Mode and Incidence Network.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void IncidenceNetwork1Click(TForm1& f, MenuItem& item);
void N1Modeto2Mode1Click(TForm1& f, MenuItem& item);
void RowsCols1Click(TForm1& f, MenuItem& item);
void Cols01Click(TForm1& f, MenuItem& item);
void Geo1Click(TForm1& f, MenuItem& item);
void Input20Click(TForm1& f, MenuItem& item);
void Output21Click(TForm1& f, MenuItem& item);
void Min2Click(TForm1& f, MenuItem& item);
void Max3Click(TForm1& f, MenuItem& item);
void MinDir1Click(TForm1& f, MenuItem& item);
void MaxDir1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
