// Network > Create New Network > Transform > Reduction > Pathfinder* and
// Network > Info > Degree Assortativity.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Pathfinder1Click(TForm1& f, MenuItem& item);
void InIn1Click(TForm1& f, MenuItem& item);
void InOut2Click(TForm1& f, MenuItem& item);
void OutputInput1Click(TForm1& f, MenuItem& item);
void OutputOutput1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
