// k-Neighbours of Network > Create Partition and of Operations > Network +
// Cluster.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Input2Click(TForm1& f, MenuItem& item);
void Output3Click(TForm1& f, MenuItem& item);
void All3Click(TForm1& f, MenuItem& item);
void Input29Click(TForm1& f, MenuItem& item);
void Output31Click(TForm1& f, MenuItem& item);
void All35Click(TForm1& f, MenuItem& item);

} // namespace vanzo
