// Network > Create Hierarchy > Clustering with Relational Constraint: the
// item opens the Options window's page, whose RUN runs the command's
// definition (partitionops/relational_constraint_commands.h).
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Run4Click(TForm1& f, MenuItem& item);
void RelationalConstraintRunClick(TForm1& f);

} // namespace vanzo
