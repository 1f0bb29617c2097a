// Operations > Network + Permutation > Numbering* > Travelling Salesman >
// Options.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Diagonal1Click(TForm1& f, MenuItem& item);
void AdditionalVertices01Click(TForm1& f, MenuItem& item);
void ValueofAdditionalvertice1Click(TForm1& f, MenuItem& item);
void ChangeLinrValue0to01Click(TForm1& f, MenuItem& item);

} // namespace vanzo
