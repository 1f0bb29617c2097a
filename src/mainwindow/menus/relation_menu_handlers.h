// Network > Multiple Relations Network: the items without a definition (all
// but Info, Generate 3-Mode Network and Relation Numbers -> Line Values).
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void SelectNetwork1Click(TForm1& f, MenuItem& item);
void RemoveallRelationsexcept1Click(TForm1& f, MenuItem& item);
void CanonicalNumbering1Click(TForm1& f, MenuItem& item);
void LineValuesRelationNumber1Click(TForm1& f, MenuItem& item);
void ChangeRelationNumberLabel1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
