// Network > Info > Line Values, Transform > Line Values > Recode and
// Multiple Relations Network > Info.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void LineValues1Click(TForm1& f, MenuItem& item);
void Recode1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
