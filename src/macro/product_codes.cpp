// The N and V lines of the products of networks: the rows of MULTIPLYNET,
// MULTIPLYNETDIAG, AFFILMULT, AFFIL and AFFILMRN, which read their
// definitions.
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "temporal/network_product_commands.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<MultiplyNetworksCommand>(),
    DefinedRow<AffiliationValuedCommand>(),
    DefinedRow<AffiliationCommand>(),
    DefinedRow<AffiliationRelationsCommand>(),
};

constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<MultiplyLoopsCommand>(),
};

} // namespace

std::span<const MacroCommandRow> ProductNetworkRows() {
    return NetworkRows;
}

std::span<const MacroCommandRow> ProductVectorRows() {
    return VectorRows;
}

} // namespace vanzo
