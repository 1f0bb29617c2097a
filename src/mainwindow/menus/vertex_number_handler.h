// Network > Info > Vertex Label -> Vertex Number (VertexID -> Vertex Number
// in the large editions).
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

// Asks a vertex by number or (part of) its label, proposing the last one
// (kept in the item's Tag), and reports its number and label or VertexID.
void VertexLabelVertexNumber1Click(TForm1& f, MenuItem& item);

} // namespace vanzo
