// Networks > Multiply Networks and Multiply Networks - Get Loops only, and
// Network > 2-Mode Network > 2-Mode to 1-Mode > Rows, Columns and Special.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void MultiplyFirstSecond1Click(TForm1& f, MenuItem& item);
void MultiplyNetworksDiagonalOnly1Click(TForm1& f, MenuItem& item);
void Rows1Click(TForm1& f, MenuItem& item);
void Columns1Click(TForm1& f, MenuItem& item);
void Rowsmin1Click(TForm1& f, MenuItem& item);
void Columnsmin1Click(TForm1& f, MenuItem& item);
void Rowsmax1Click(TForm1& f, MenuItem& item);
void Columnmax1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
