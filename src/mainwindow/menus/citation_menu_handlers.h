// The commands of citation networks and cohesion: Network > Acyclic Network
// (key-route main paths).
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Global1Click(TForm1& f, MenuItem& item);
void Local1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
