// The six object kinds as a replayed line names them: kind letters, counters,
// current objects and the lookup of an object by its number.
#pragma once

#include <cstdint>
#include <optional>

namespace vanzo {

struct Session;

enum class MacroKind { Network, Partition, Permutation, Cluster, Hierarchy, Vector };

inline constexpr int MacroKindCount = 6;

// "N", "C", "P", "S", "H" or "V".
char KindLetter(MacroKind kind);
// "Network", "Partition", "Permutation" ("VertexID" in the large editions),
// "Cluster", "Hierarchy" or "Vector".
const char* KindName(MacroKind kind);
std::optional<MacroKind> KindFromLetter(char letter);

// The number the next object of the kind will get.
std::int64_t KindCounter(const Session& s, MacroKind kind);
// The number of the kind's current object; 0 when it has none.
std::int64_t CurrentObjectNumber(const Session& s, MacroKind kind);
// Walks the kind's list for the object with that number and makes it
// current. When there is none the kind is left without a current object and
// the result is false.
bool MakeObjectCurrent(Session& s, MacroKind kind, std::int64_t number);
// True when the kind's list holds an object with that number.
bool ObjectExists(const Session& s, MacroKind kind, std::int64_t number);

} // namespace vanzo
