// Networks > Multiply Networks and Multiply Networks - Get Loops only.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void MultiplyFirstSecond1Click(TForm1& f, MenuItem& item);
void MultiplyNetworksDiagonalOnly1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
