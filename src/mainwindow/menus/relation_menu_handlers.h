// Network > Multiple Relations Network (all but Info) and Operations >
// Network + Partition > Expand Partition > Make Multiple Relations Network.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void SelectNetwork1Click(TForm1& f, MenuItem& item);
void RemoveallRelationsexcept1Click(TForm1& f, MenuItem& item);
void CanonicalNumbering1Click(TForm1& f, MenuItem& item);
void LineValuesRelationNumber1Click(TForm1& f, MenuItem& item);
void RelationNumbersLineValues1Click(TForm1& f, MenuItem& item);
void ChangeRelationNumberLabel1Click(TForm1& f, MenuItem& item);
void Generate3ModeNetwork1Click(TForm1& f, MenuItem& item);
void DifferentClustersRelation01Click(TForm1& f, MenuItem& item);
void DifferentClustersRelationInitial1Click(TForm1& f, MenuItem& item);
void DifferentClustersRelationTerminal1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
