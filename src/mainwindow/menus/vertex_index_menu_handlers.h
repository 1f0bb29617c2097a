// Network > Create Vector > Centrality > Centers, Hubs-Authorities and
// Network > 2-Mode Network > Important Vertices.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Centers1Click(TForm1& f, MenuItem& item);
void HubsAuyhorities1Click(TForm1& f, MenuItem& item);
void ImportantVertices1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
