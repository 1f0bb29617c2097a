// GEDCOM genealogies (".ged") read as an Ore graph (individuals, parent arcs
// and marriage edges), a p-graph (couples and singles, arcs from children to
// their parents' couple) or a bipartite p-graph (individuals and families).
// Besides the network the reader makes vectors of years and record numbers,
// and for an Ore graph the brothers/sisters and gender partitions.
#pragma once

#include "core/files/foreign_format_settings.h"
#include "foreign/foreign_read_state.h"

#include <cstdint>
#include <string_view>

namespace vanzo {

// What the counting pass found.
struct GedcomCount {
    vint individuals = 0;
    vint families = 0;          // counted only for the bipartite p-graph
    std::int64_t maxNumber = 1; // the largest individual number plus 1
};

// The year of a DATE line: the last run of digits, not within the first six
// characters, negative after a lone "-"; 1..19 are centuries (x 100), 20..199
// decades (x 10). False when the line holds no year.
bool ParseGedcomYear(std::string_view line, std::int64_t& year);

// The record number of a line: the first run of digits from position (1-based,
// just after the level); 0 (and no digits) gives `fallback`. False when the
// number is above maximum.
bool ExtractNumberAt(std::string_view line, std::size_t position, std::int64_t fallback,
                     std::int64_t maximum, std::int64_t& number);

// The counting pass, reading on after the "0 HEAD" line: the individuals
// (up to the first family record, unless the form is the bipartite p-graph,
// which also counts the families). Sets st.n and reports the count.
GedcomCount CountGedcomIndividuals(ForeignReadState& st, const GedcomSettings& settings);

// Reads the file again from its start in the form the settings choose. Makes
// the network (the current network, st.net), its vectors and partitions, and
// sets st.titleSuffix. A record number above the count's bound ends the read
// with "Error, value too big!" and the line; the vectors and partitions made
// are then disposed again (the network is left to the caller, as for every
// failed read).
bool ReadGedcomFile(ForeignReadState& st, const GedcomSettings& settings, const GedcomCount& count);

inline constexpr const char* GedcomValueTooBig = "Error, value too big!";

} // namespace vanzo
