// Operations > Network + Cluster > Dissimilarity* > Network based > Options:
// the option that picks the lines in place of the cluster and hides two
// others.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void amongconn1Click(TForm1& f, MenuItem& item);
// Among all linked Vertices only is checked.
bool AmongLinkedVerticesOnly(TForm1& f);

} // namespace vanzo
