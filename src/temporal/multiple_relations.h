// Networks of multiple relations: lines carry relation numbers (nnum) and
// the network the relations' labels (mulnet, "*r* "label" " items, newest
// first). Extracting and selecting relations, canonical numbering, line
// values and relation numbers from each other, renumbering with a label,
// relation numbers from a partition and the 3-mode network.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <cstdint>
#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode ExtractRelationsCode{'N', "MULTEXTR"};
inline constexpr CommandCode SelectRelationsCode{'N', "MULTSELR"};
inline constexpr CommandCode CanonicalRelationsCode{'N', "CANONREL"};
inline constexpr CommandCode ValuesToRelationsLabelsCode{'N', "LINVALTORELNUML"};
inline constexpr CommandCode ValuesToRelationsCode{'N', "LINVALTORELNUMN"};
inline constexpr CommandCode RelationsToValuesCode{'N', "RELNUMTOLINVAL"};
inline constexpr CommandCode ChangeRelationCode{'N', "CHRELNUMLAB"};
inline constexpr CommandCode PartitionRelationsCode{'N', "PARTTOMRN"};
inline constexpr CommandCode PartitionRelationsInitialCode{'N', "PARTTOMRNIN"};
inline constexpr CommandCode PartitionRelationsTerminalCode{'N', "PARTTOMRNTE"};
inline constexpr CommandCode ThreeModeCode{'N', "MRNTO3MODE"};

// The largest relation number a user may give.
inline constexpr std::int32_t MaxRelationNumber = 2147483646;

// All work on the current network; asNew copies it first. selection is a
// list in square brackets ("[1-3,6]").
void ExtractRelations(Session& s, const std::string& selection);
void SelectRelations(Session& s, const std::string& selection, bool asNew);
// Numbers the relations present 1, 2, ... in increasing order; without
// zeroLegal relation 0 keeps 0. Negative relation numbers are numbered like
// the others, before them.
void CanonicalRelationNumbering(Session& s, net1*& net, bool asNew, bool zeroLegal);
// False, with a message and nothing changed, when a line value is 2^31 or
// more in absolute value.
bool LineValuesToRelationNumbers(Session& s, bool asNew, bool withLabels);
void RelationNumbersToLineValues(Session& s, bool asNew);
// label: with its character references; decoded here.
void ChangeRelationNumberAndLabel(Session& s, std::int32_t newNumber, const std::string& selection,
                                  const std::string& label, bool asNew);
// Which cluster numbers a line's relation: the common cluster of its ends (0
// when they differ), or that of its initial or of its terminal vertex. The
// number picks the code and the title's word.
enum class RelationCluster { Common = 0, Initial = 1, Terminal = 2 };
// The current partition has the network's dimension. False, with a
// message, when a cluster number is outside the 32-bit range.
bool PartitionToMultiRelational(Session& s, bool asNew, RelationCluster from);
// False (with a message, nothing made) without lines, with a relation
// number below 1, or when the network would not fit in memory.
bool MultiRelationalToThreeMode(Session& s);

} // namespace vanzo
