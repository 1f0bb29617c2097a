// Networks > Fragment (First in Second): the Options window's fragment page
// and its Find button.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Labeledfragment1Click(TForm1& f, MenuItem& item);
void FragmentFindClick(TForm1& f);

} // namespace vanzo
