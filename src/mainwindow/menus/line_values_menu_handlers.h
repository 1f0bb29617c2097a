// Network > Create New Network > Transform > Line Values, and Network >
// Signed Network > Set All Positive Line Values to 1, Negative to -1.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Multiplyby2Click(TForm1& f, MenuItem& item);
void Divideby2Click(TForm1& f, MenuItem& item);
void AddConstant1Click(TForm1& f, MenuItem& item);
void Min6Click(TForm1& f, MenuItem& item);
void Max7Click(TForm1& f, MenuItem& item);
void Power2Click(TForm1& f, MenuItem& item);
void Absolute1Click(TForm1& f, MenuItem& item);
void AbsoluteSqrt1Click(TForm1& f, MenuItem& item);
void Truncate2Click(TForm1& f, MenuItem& item);
void Exp2Click(TForm1& f, MenuItem& item);
void Ln2Click(TForm1& f, MenuItem& item);
void Sum3Click(TForm1& f, MenuItem& item);
void Max5Click(TForm1& f, MenuItem& item);
void SetAllLineValuesto11Click(TForm1& f, MenuItem& item);
void SetAllPositiveLineValuesto1Negativeto11Click(TForm1& f, MenuItem& item);

} // namespace vanzo
