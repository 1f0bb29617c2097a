// Label propagation: every vertex takes the label that is strongest among
// its neighbours, weighted by line values, until the labels settle. The
// standard form visits all vertices in a fresh random order each iteration;
// the fast form keeps a queue of the vertices next to a change. A run
// starts from a label per vertex or from the current partition, and ends
// with a new current partition whose clusters are the connected parts of
// equal labels.
#pragma once

#include "core/base/command_code.h"

#include <cstdint>

namespace vanzo {

class Random;
struct Session;

inline constexpr CommandCode LabelPropagationCode{'C', "LABPROP"};
inline constexpr CommandCode LabelPropagationOptimizeCode{'C', "LABPROPOPT"};
inline constexpr CommandCode FastLabelPropagationCode{'C', "FLABPROP"};
inline constexpr CommandCode FastLabelPropagationOptimizeCode{'C', "FLABPROPOPT"};
// The signed forms: the code followed by SIGNED.
inline constexpr CommandCode LabelPropagationSignedCode{'C', "LABPROPSIGNED"};
inline constexpr CommandCode LabelPropagationOptimizeSignedCode{'C', "LABPROPOPTSIGNED"};
inline constexpr CommandCode FastLabelPropagationSignedCode{'C', "FLABPROPSIGNED"};
inline constexpr CommandCode FastLabelPropagationOptimizeSignedCode{'C', "FLABPROPOPTSIGNED"};

// The tie rules of the standard form: a random label, the label of the
// smaller cluster, of the larger one.
enum LabelTieRule : int { TieRandom = 0, TieSmaller = 1, TieLarger = 2 };

// On the current network (and, without randomStart, the current partition,
// of the network's dimension). loopsFrom: the iteration from which a
// vertex's own label counts as a loop of value 1. signed: the measures of
// signed networks and the log code with "SIGNED". False when the start
// partition is refused (a message was shown).
bool RunLabelPropagation(Session& s, Random& random, bool randomStart, std::int64_t iterations,
                         std::int64_t loopsFrom, int tieRule, bool isSigned);
bool RunFastLabelPropagation(Session& s, Random& random, bool randomStart, std::int64_t iterations,
                             bool isSigned);

} // namespace vanzo
