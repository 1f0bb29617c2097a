// Networks > Fragment (First in Second): the item opens the Options window's
// fragment page, whose Find runs the definition its check boxes pick
// (partitionops/fragment_commands.h).
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Labeledfragment1Click(TForm1& f, MenuItem& item);
void FragmentFindClick(TForm1& f);

} // namespace vanzo
