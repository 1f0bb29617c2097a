// The loops and multiple lines commands of Network > Create New Network >
// Transform.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Loops1Click(TForm1& f, MenuItem& item);
void SumValues1Click(TForm1& f, MenuItem& item);
void DonotSum1Click(TForm1& f, MenuItem& item);
void Min1Click(TForm1& f, MenuItem& item);
void Max2Click(TForm1& f, MenuItem& item);
void SingleLine1Click(TForm1& f, MenuItem& item);
void All6Click(TForm1& f, MenuItem& item);

} // namespace vanzo
