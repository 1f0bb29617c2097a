// Network > Signed Network > Create Partition > Structural Balance
// Partitioning: the item opens the Options window's page "Partitioning
// Signed Networks", whose RUN runs the definition the page's boxes and the
// network's modes pick (communities/balance_commands.h).
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void StructuralBalanceMethod1Click(TForm1& f, MenuItem& item);
void SignedPartitioningRunClick(TForm1& f);

} // namespace vanzo
