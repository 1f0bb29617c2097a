// Network > Create New Network > SubNetwork with Flows > Maximum Flow
// between Two Vertices.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void SelectedPair1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
