// File > Network > Export as Matrix to: the handler of its Options item (the
// EPS and SVG + PDF items run the matrix export definitions,
// export/matrix_export_commands.h).
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Options6Click(TForm1& f, MenuItem& item);
bool MatrixOptionsConnected(const TForm1& f);

} // namespace vanzo
