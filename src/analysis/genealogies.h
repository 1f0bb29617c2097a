// Layers of genealogies and other acyclic networks, and the extraction of
// part of a GEDCOM file. Layers are positive partition values, 1 the top
// layer; the searches start from half the infinity constant so that layers
// can go up and down, and are shifted at the end.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"
#include "core/model/partition_arrays.h"

#include <string>

namespace vanzo {

struct Session;
struct net1;

inline constexpr CommandCode GenealogyLayersCode{'C', "GENLAYER"};
inline constexpr CommandCode GenerationalLayersCode{'C', "GENERATION"};
inline constexpr CommandCode RefineLayersCode{'C', "REFLAY"};

inline const vint HalfInfinity = Infinity / 2;

// The simple method for Ore graphs: breadth-first from each vertex not yet
// reached, an edge keeping the layer, an arc going one layer down.
void GenealogyLayersSimple(Session& s);
// The full method for p-graphs: trees peeled off, the sources and sinks of
// what remains placed by longest paths, the rest and then the trees fitted
// in. False, with "Network is not acyclic!" and nothing made, on a cycle.
bool GenealogyLayers(Session& s);
// The full method, then every vertex pulled as close as possible to its
// parents and children.
bool GenerationalDepthPartition(Session& s);

// The layer array of the full method, entries 1..n shifted to start at 1,
// and its depth; false on a cycle. The building block of both commands.
bool FullGenealogyLayers(Session& s, const net1& net, IntArray& layer, vint& depth);

// A new current partition from the current one in which no arc stays inside
// a layer: the heads of such arcs move to a new layer just below. False,
// with a message and nothing made, when arcs inside one layer form a cycle
// (they would move for ever).
bool RefineLayers(Session& s);

// Copies into outputName the records of the GEDCOM file inputName of the
// individuals (individual i is vertex i) whose cluster in the current
// partition lies in the selection the user gives, the families they belong
// to, and every other record. False when nothing was written.
bool ExtractToGedcom(Session& s, const std::string& inputName, const std::string& outputName);

} // namespace vanzo
