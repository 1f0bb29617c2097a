// UCINET DL files as the network writer writes them: the header, the row,
// column and level labels, and one full matrix per relation number.
#pragma once

#include "core/model/network.h"
#include "core/model/objects.h"
#include "foreign/foreign_output.h"

namespace vanzo {

// n1: the first-mode size when the network is written as two-mode (every
// line joins the modes), else 0. vertexIds: the VertexIDs that name the
// vertices of a network without vertex records, or nullptr. A two-mode
// network of several relations gets " NM=" in its size line, so that every
// relation is read back. A network without lines is written with one
// relation and a matrix of zeros.
void WriteUcinetDlFile(const ForeignOutput& out, const net1& net, vint n1, const clu1* vertexIds);

// The range of relation numbers over all lines; false for a network without lines.
bool RelationRange(const net1& net, std::int32_t& smallest, std::int32_t& largest);

} // namespace vanzo
