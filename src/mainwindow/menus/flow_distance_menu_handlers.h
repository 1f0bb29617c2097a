// Network > Create New Network > SubNetwork with Flows.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void SelectedPair1Click(TForm1& f, MenuItem& item);
void PairsinCluster1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
