// Network > Create Partition > Label Propagation and its signed twin under
// Network > Signed Network > Create Partition; Network > Signed Network >
// Create Partition > Zeleny Approach* and Info > Structural Balance
// Inconsistency.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void RandomStart1Click(TForm1& f, MenuItem& item);
void OptimizePartition1Click(TForm1& f, MenuItem& item);
void RandomStart2Click(TForm1& f, MenuItem& item);
void OptimizePartition2Click(TForm1& f, MenuItem& item);
void RandomStart3Click(TForm1& f, MenuItem& item);
void OptimizePartition3Click(TForm1& f, MenuItem& item);
void RandomStart4Click(TForm1& f, MenuItem& item);
void OptimizePartition4Click(TForm1& f, MenuItem& item);
void Str1Click(TForm1& f, MenuItem& item);
void OptimizeMoraleIndex1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
