// An Ore graph written as a GEDCOM genealogy: one individual per vertex,
// one family per marriage line and one per single parent.
#pragma once

#include "core/model/network.h"
#include "foreign/foreign_output.h"

#include <string_view>

namespace vanzo {

// Marriages are the edges (then every arc is a parent line) or, in a network
// without edges, the lines of relation 1 (arcs from the wife to the husband).
// Women are the vertices whose description holds "ellipse", men those with
// "triangle".
void WriteOreAsGedcom(const ForeignOutput& out, const net1& net, std::string_view fileName);

} // namespace vanzo
