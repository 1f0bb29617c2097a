// Network > Create Hierarchy > Clustering with Relational Constraint: the
// Options window's page and its RUN, and the three cuts of the tree.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Run4Click(TForm1& f, MenuItem& item);
void RelationalConstraintRunClick(TForm1& f);

} // namespace vanzo
