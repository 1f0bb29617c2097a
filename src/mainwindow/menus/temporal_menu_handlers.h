// Network > Temporal Network (Generate in Time, Info) and Operations >
// Network + Partition > Transform > Add Time Intervals determined by
// Partitions.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void All17Click(TForm1& f, MenuItem& item);
void OnlyDifferent1Click(TForm1& f, MenuItem& item);
void Interval1Click(TForm1& f, MenuItem& item);
void Info7Click(TForm1& f, MenuItem& item);
void TimeintervalsdetermindebyPartitions1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
