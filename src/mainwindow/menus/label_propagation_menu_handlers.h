// Network > Signed Network > Info > Structural Balance Inconsistency.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Str1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
