// Network > Signed Network > Create Partition > Zeleny Approach* and Info >
// Structural Balance Inconsistency.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Str1Click(TForm1& f, MenuItem& item);
void OptimizeMoraleIndex1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
