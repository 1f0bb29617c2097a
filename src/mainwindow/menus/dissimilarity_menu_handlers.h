// Operations > Network + Cluster > Dissimilarity*: the network-based
// measures and the option that hides two others.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Input11Click(TForm1& f, MenuItem& item);
void Output12Click(TForm1& f, MenuItem& item);
void All14Click(TForm1& f, MenuItem& item);
void Input12Click(TForm1& f, MenuItem& item);
void Output13Click(TForm1& f, MenuItem& item);
void All15Click(TForm1& f, MenuItem& item);
void Input14Click(TForm1& f, MenuItem& item);
void Output15Click(TForm1& f, MenuItem& item);
void All18Click(TForm1& f, MenuItem& item);
void Input13Click(TForm1& f, MenuItem& item);
void Output14Click(TForm1& f, MenuItem& item);
void All16Click(TForm1& f, MenuItem& item);
void d51Click(TForm1& f, MenuItem& item);
void CorrectedManhattan1Click(TForm1& f, MenuItem& item);
void amongconn1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
