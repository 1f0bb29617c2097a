// The built commands of Network > Acyclic Network > Transform > Preprint
// Transformation, Network > Create New Network > Transform > Reduction >
// Structural (Flow Graph) and Operations > Network + Partition > Petri.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void PreprintTransformation1Click(TForm1& f, MenuItem& item);
void Structuralflowgraph1Click(TForm1& f, MenuItem& item);
void RandomExecution1Click(TForm1& f, MenuItem& item);
void Complete1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
