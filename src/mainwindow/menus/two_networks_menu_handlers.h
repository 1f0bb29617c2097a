// The Networks menu: unions, intersections and differences of the first
// and the second network, and the extended network.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

void Fuse1Click(TForm1& f, MenuItem& item);
void Add1Click(TForm1& f, MenuItem& item);
void CrossIntersectionClick(TForm1& f, MenuItem& item);
void RelationIntersectionClick(TForm1& f, MenuItem& item);
void CrossDifference1Click(TForm1& f, MenuItem& item);
void Difference1Click(TForm1& f, MenuItem& item);
void NetworkShrink1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
