/*
 * Adapts the two-vector operations to the command definitions: predicates decide whether a pair
 * qualifies, and thin run functions pass the pair on to the operation. The run functions
 * dereference both pointers without a test, so the predicate named in the command's definition has
 * to hold first. Their bool result is the command's success; only the regression can report false.
 */
#include "objects/vector_pair_commands.h"

#include "objects/vector_pairs.h"
#include "objects/vector_statistics.h"

namespace vanzo {

bool HasTwoVectors(const Session&, std::span<vec* const> vectors) {
    // Entries 0 and 1 are read without a size check, so the span must hold two pointers; either
    // may be null.
    return vectors[0] != nullptr && vectors[1] != nullptr;
}

bool HasElementwiseVectors(const Session& s, std::span<vec* const> vectors) {
    // The null test comes first and short-circuits, as the vectors are dereferenced right after
    // it.
    return HasTwoVectors(s, vectors) && ElementwiseOperands(*vectors[0], *vectors[1]);
}

bool HasTwoVectorsOfOneDimension(const Session& s, std::span<vec* const> vectors) {
    return HasTwoVectors(s, vectors) && vectors[0]->dimen == vectors[1]->dimen;
}

bool RunAddVectors(CommandRun& r, std::span<const double>) {
    AddVectors(r.s, *r.vectors[0], *r.vectors[1]);
    return true;
}

bool RunSubtractVectors(CommandRun& r, std::span<const double>) {
    SubtractVectors(r.s, *r.vectors[0], *r.vectors[1]);
    return true;
}

bool RunMultiplyVectors(CommandRun& r, std::span<const double>) {
    MultiplyVectors(r.s, *r.vectors[0], *r.vectors[1]);
    return true;
}

bool RunDivideVectors(CommandRun& r, std::span<const double>) {
    DivideVectors(r.s, *r.vectors[0], *r.vectors[1]);
    return true;
}

bool RunMinOfVectors(CommandRun& r, std::span<const double>) {
    MinMaxOfVectors(r.s, *r.vectors[0], *r.vectors[1], MinMaxKind::Min);
    return true;
}

bool RunMaxOfVectors(CommandRun& r, std::span<const double>) {
    MinMaxOfVectors(r.s, *r.vectors[0], *r.vectors[1], MinMaxKind::Max);
    return true;
}

bool RunFuseVectors(CommandRun& r, std::span<const double>) {
    FuseVectors(r.s, *r.vectors[0], *r.vectors[1]);
    return true;
}

bool RunLinearRegression(CommandRun& r, std::span<const double>) {
    return LinearRegression(r.s, *r.vectors[0], *r.vectors[1]);
}

bool RunPearsonCorrelation(CommandRun& r, std::span<const double>) {
    // Counts as done even when no coefficient can be computed; the operation reports that itself.
    PearsonCorrelation(r.s, *r.vectors[0], *r.vectors[1]);
    return true;
}

} // namespace vanzo
