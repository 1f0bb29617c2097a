// Network > Create Vector > Centrality > Centers, Hubs-Authorities;
// Clustering Coefficients; Structural Holes; Network > 2-Mode Network >
// Important Vertices; Network > Info > Triadic Census; Operations >
// Network + Partition > Brokerage Roles.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Centers1Click(TForm1& f, MenuItem& item);
void C11Click(TForm1& f, MenuItem& item);
void C21Click(TForm1& f, MenuItem& item);
void HubsAuyhorities1Click(TForm1& f, MenuItem& item);
void ImportantVertices1Click(TForm1& f, MenuItem& item);
void StructuralHoles1Click(TForm1& f, MenuItem& item);
void TriadicCensus1Click(TForm1& f, MenuItem& item);
void BrokerageRoles1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
