// Network > Create Hierarchy: hierarchical clustering (through the Options
// window's dendrogram page) and the symmetric-acyclic decomposition.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Clustering1Click(TForm1& f, MenuItem& item);
void DendrogramRunClick(TForm1& f);
void EPS2Click(TForm1& f, MenuItem& item);
void SVGPDF1Click(TForm1& f, MenuItem& item);
// The clustering run by the Options window's dendrogram page: its EPS or,
// with the SVG + PDF option, its SVG picture.
void HierarchicalClusteringCommand(TForm1& f);

} // namespace vanzo
