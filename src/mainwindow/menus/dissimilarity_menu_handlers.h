// Operations > Network + Cluster > Dissimilarity* > Network based > Options:
// the option that picks the lines in place of the cluster and hides two
// others.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void amongconn1Click(TForm1& f, MenuItem& item);
// The remembered option Among all linked Vertices only is on.
bool AmongLinkedVerticesOnly(const TForm1& f);

} // namespace vanzo
