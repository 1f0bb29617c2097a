// Network > Create New Network > with Bi-Connected Components stored as
// Relation Numbers.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Bicomponents2Click(TForm1& f, MenuItem& item);

} // namespace vanzo
