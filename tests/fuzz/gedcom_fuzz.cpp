// libFuzzer target: any bytes as a GEDCOM file (".ged"), read in the form
// the first byte's bits choose: an Ore graph (with or without the male and
// female relations and the godparents) or a p-graph (bipartite or not, with
// or without labels).
#include "foreign_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    vanzo::GedcomSettings gedcom;
    gedcom.GedcomAsPGraph = (data[0] & 1) != 0;
    gedcom.BipartitePGraph = (data[0] & 2) != 0;
    gedcom.PGraphWithLabels = (data[0] & 4) != 0;
    gedcom.OreSexRelations = (data[0] & 8) != 0;
    gedcom.OreGodparents = (data[0] & 16) != 0;
    vanzo::fuzz::ReadNetworkInput(vanzo::fuzz::Bytes(data + 1, size - 1), "input.ged", gedcom);
    return 0;
}
