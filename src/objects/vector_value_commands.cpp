/*
 * Adapts the vector transforms to the function shapes that command definitions expect: tests on
 * the session, and run functions that take the constants as a span. The run functions and
 * IsNotZero read values[0] unchecked, so a caller must supply at least one value.
 */
#include "objects/vector_value_commands.h"

#include "core/frame/session.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

bool HasVector(const Session& s) {
    return s.CurrentVector != nullptr;
}

void NormalizeVectorBySum(Session& s) {
    NormalizeVector(s, "Sum");
}
void NormalizeVectorByMax(Session& s) {
    NormalizeVector(s, "Max");
}
void NormalizeVectorByDimension(Session& s) {
    NormalizeVector(s, "Dim");
}
void NormalizeVectorByDimensionMinus1(Session& s) {
    NormalizeVector(s, "DimMinus1");
}

bool RunMultiplyVector(CommandRun& r, std::span<const double> values) {
    MultiplyVectorByConstant(r.s, values[0]);
    return true;
}

bool RunDivideVector(CommandRun& r, std::span<const double> values) {
    DivideVectorByConstant(r.s, values[0]);
    return true;
}

bool HasVectorAndPermutationOfItsSize(const Session& s) {
    return s.CurrentVector != nullptr && s.CurrentPermutation != nullptr &&
           s.CurrentVector->dimen == s.CurrentPermutation->dimen;
}

// Reads the current permutation without a null test, so HasVectorAndPermutationOfItsSize must have
// passed first; ReorderMenuNeeds lists the two in that order.
bool HasValidPermutationOfVector(const Session& s) {
    return IsPermutation(s.CurrentPermutation->p, s.CurrentPermutation->dimen);
}

bool IsNotZero(std::span<const double> values) {
    return values[0] != 0;
}

bool RunAddConstantToVector(CommandRun& r, std::span<const double> values) {
    AddConstantToVector(r.s, values[0]);
    return true;
}

// Passes on PowerVector's refusal, unlike the other constant commands here, which report true
// regardless.
bool RunPowerVector(CommandRun& r, std::span<const double> values) {
    return PowerVector(r.s, values[0]);
}

} // namespace vanzo
