// The N and V lines of the products of networks: MULTIPLYNET, AFFILMULT,
// AFFIL, AFFILMRN and MULTIPLYNETDIAG. The first network is mapped first and
// put aside; the second is the current network after the mapping.
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "macro/code_helpers.h"
#include "macro/dispatchers.h"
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

bool Valued(MacroCall& c) {
    const std::int64_t combination = c.arg(3).whole;
    if (combination < 1 || combination > 3) {
        ShowWarning(c.s, "Combination must be 1, 2 or 3.");
        return false;
    }
    if (TwoModeToOneModeValued(c.s, c.arg(1).truth, c.arg(2).truth, static_cast<int>(combination)))
        return true;
    if (!IsTwoModeConsistent(*c.s.CurrentNetwork))
        ShowWarning(c.s, NotTwoModeValued);
    return false;
}

template <bool FromPartition> bool Lines(MacroCall& c) {
    const std::size_t k = FromPartition ? 2 : 1;
    if (TwoModeToOneModeMultipleLines(c.s, c.arg(k).truth, c.arg(k + 1).truth, c.arg(k + 2).truth,
                                      FromPartition))
        return true;
    if (!IsTwoModeConsistent(*c.s.CurrentNetwork))
        ShowWarning(c.s, NotTwoModeLines);
    return false;
}

constexpr MacroCommandRow NetworkRows[] = {
    {MultiplyNetworksCode.word, CodeMatch::Whole, 0, "net net2 int", std::nullopt, &Multiply},
    {AffiliationValuedCode.word, CodeMatch::Whole, 0, "net TRUE TRUE int", std::nullopt, &Valued},
    {AffiliationCode.word, CodeMatch::Whole, 0, "net TRUE TRUE TRUE", std::nullopt, &Lines<false>},
    {AffiliationRelationsCode.word, CodeMatch::Whole, 0, "net part TRUE TRUE TRUE", std::nullopt,
     &Lines<true>},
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
