// The N and V lines of the products of networks: MULTIPLYNET and
// MULTIPLYNETDIAG, whose first network is mapped first and put aside (the
// second is the current network after the mapping), and the rows of
// AFFILMULT, AFFIL and AFFILMRN, which read their definitions.
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "macro/code_helpers.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "temporal/network_product_commands.h"
#include "temporal/network_products.h"

namespace vanzo {

namespace {

net1* NetworkNumbered(Session& s, std::int64_t number) {
    for (net1* n = s.NetworkList; n != nullptr; n = n->nasl)
        if (n->oznaka_tabele == number)
            return n;
    return nullptr;
}

// The two networks of a product line; the first becomes current again.
bool TwoNetworks(MacroCall& c, net1*& first, net1*& second) {
    second = c.s.CurrentNetwork;
    first = NetworkNumbered(c.s, c.arg(0).whole);
    if (first == nullptr || second == nullptr)
        return false;
    c.s.CurrentNetwork = first;
    return true;
}

bool Multiply(MacroCall& c) {
    net1 *first = nullptr, *second = nullptr;
    if (!TwoNetworks(c, first, second))
        return false;
    const std::int64_t type = c.arg(2).whole;
    if (type != OneModeProduct && type != RowsProduct && type != TwoModeProduct) {
        ShowWarning(c.s, CannotMultiply);
        return false;
    }
    return MultiplyNetworks(c.s, *first, *second, static_cast<int>(type), TakeSecondVertexIds(c.s));
}

bool MultiplyLoops(MacroCall& c) {
    net1 *first = nullptr, *second = nullptr;
    if (!TwoNetworks(c, first, second))
        return false;
    const bool rows = first->dimen != second->dimen || first->dimen2 > 0 || second->dimen2 > 0;
    return MultiplyNetworksLoopsOnly(c.s, *first, *second, rows ? RowsProduct : OneModeProduct);
}

constexpr MacroCommandRow NetworkRows[] = {
    {MultiplyNetworksCode.word, CodeMatch::Whole, 0, "net net2 int", std::nullopt, &Multiply},
    DefinedRow<AffiliationValuedCommand>(),
    DefinedRow<AffiliationCommand>(),
    DefinedRow<AffiliationRelationsCommand>(),
};

constexpr MacroCommandRow VectorRows[] = {
    {MultiplyLoopsCode.word, CodeMatch::Whole, 0, "net net2", std::nullopt, &MultiplyLoops},
};

} // namespace

std::span<const MacroCommandRow> ProductNetworkRows() {
    return NetworkRows;
}

std::span<const MacroCommandRow> ProductVectorRows() {
    return VectorRows;
}

} // namespace vanzo
