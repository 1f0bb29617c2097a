// Network > Multiple Relations Network > Change Relation Number - Label, the
// item without a definition.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void ChangeRelationNumberLabel1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
