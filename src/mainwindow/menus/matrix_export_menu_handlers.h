// File > Network > Export as Matrix to: the handlers of its EPS and SVG + PDF
// items (the order of the vertex matrix, or the cluster block matrix with
// its densities) and of its Options item. They ask and check; the matrix
// export commands write the pictures, the Report lines and the log lines.
#pragma once

#include "export/matrix_export.h"

namespace vanzo {

class TForm1;
class MenuItem;

template <MatrixOrder Order, bool Svg> void ExportMatrixClick(TForm1& f, MenuItem& item);
template <BlockDensity Density, bool Svg>
void ExportMatrixByPartitionClick(TForm1& f, MenuItem& item);
void Options6Click(TForm1& f, MenuItem& item);
bool MatrixOptionsConnected(const TForm1& f);

} // namespace vanzo
