// The Draw menu and the network panel's Draw Network button: the drawn
// objects are checked against the network and the largest network the
// Options window allows to draw, the drawing modes are set, the Draw window
// paints and the drawing is logged.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

bool DrawWindowConnected(const TForm1& f);
void Draw1Click(TForm1& f, MenuItem& item);
void DrawPartition1Click(TForm1& f, MenuItem& item);
void DrawVector1Click(TForm1& f, MenuItem& item);
void DrawVectors1Click(TForm1& f, MenuItem& item);
void DrawVectorPartition1Click(TForm1& f, MenuItem& item);
void DrawPartitionVectors1Click(TForm1& f, MenuItem& item);
void DrawSelectAll1Click(TForm1& f, MenuItem& item);
void NetButton1Click(TForm1& f);

} // namespace vanzo
