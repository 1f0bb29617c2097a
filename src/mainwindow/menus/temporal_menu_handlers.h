// Network > Temporal Network > Generate in Time.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void All17Click(TForm1& f, MenuItem& item);
void OnlyDifferent1Click(TForm1& f, MenuItem& item);
void Interval1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
