#include "objects/vector_value_commands.h"

#include "core/frame/session.h"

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

} // namespace vanzo
