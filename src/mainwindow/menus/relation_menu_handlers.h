// Network > Multiple Relations Network: the items without a definition
// (Select Relation(s) into One Network, Extract Relation(s) into Separate
// Network(s), Canonical Numbering and Change Relation Number - Label).
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void SelectNetwork1Click(TForm1& f, MenuItem& item);
void RemoveallRelationsexcept1Click(TForm1& f, MenuItem& item);
void CanonicalNumbering1Click(TForm1& f, MenuItem& item);
void ChangeRelationNumberLabel1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
