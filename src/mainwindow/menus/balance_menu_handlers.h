// Network > Signed Network > Create Partition > Structural Balance
// Partitioning: the Options window's page "Partitioning Signed Networks",
// and its RUN button, which checks the network and the start partition and
// runs the plain, relaxed, prespecified or two-mode procedure the page's
// boxes choose.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void StructuralBalanceMethod1Click(TForm1& f, MenuItem& item);
void SignedPartitioningCommand(TForm1& f);

} // namespace vanzo
