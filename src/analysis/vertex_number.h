// Network > Info > Vertex Label -> Vertex Number (VertexID -> Vertex Number
// in the large editions): the Report line of one vertex's number and its
// label, or its VertexID.
#pragma once

#include "core/model/network.h"

#include <string>

namespace vanzo {

struct Session;
struct clu1;

// "Label" in the standard edition, "ID" in the large editions.
std::string VertexNameWord();

// "3. Ljubljana" (standard edition), "3. v1045" (large editions: the vertex's
// value in ids); an empty label stays empty after ". ".
std::string VertexNumberLine(const net1& net, const clu1* ids, vint v);

// The Report of that line under the title "Vertex Number and its <word>";
// nothing is logged. ids: the current VertexID object (large editions).
void VertexNumberCommand(Session& s, const net1& net, const clu1* ids, vint v);

} // namespace vanzo
