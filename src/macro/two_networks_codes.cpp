// The N lines of the operations on two networks: FUSE, ADDNET, INTERSECT,
// DIFFERENCE, CROSSINTERSECT, CROSSDIFFERENCE and ADDEXP. The first network
// is mapped first and put aside; the second is the current network after
// the mapping.
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "macro/code_helpers.h"
#include "macro/dispatchers.h"
#include "transform/two_networks.h"

namespace vanzo {

namespace {

net1* NetworkNumbered(Session& s, std::int64_t number) {
    for (net1* n = s.NetworkList; n != nullptr; n = n->nasl)
        if (n->oznaka_tabele == number)
            return n;
    return nullptr;
}

// Makes the first network current again and runs the operation on the two.
bool Run(MacroCall& c, int operation, int combine) {
    net1* second = c.s.CurrentNetwork;
    net1* first = NetworkNumbered(c.s, c.arg(0).whole);
    if (first == nullptr || second == nullptr)
        return false;
    c.s.CurrentNetwork = first;
    if (!TwoNetworksCommand(c.s, operation, second, combine, TakeSecondVertexIds(c.s))) {
        c.s.CurrentNetwork = first;
        return false;
    }
    return true;
}

template <int Operation> bool Plain(MacroCall& c) {
    return Run(c, Operation, 0);
}

template <int Operation> bool Combined(MacroCall& c) {
    const std::int64_t combine = c.arg(2).whole;
    if (combine < 1 || combine > 8) {
        ShowWarning(c.s, "Combination of values must be 1..8.");
        return false;
    }
    return Run(c, Operation, static_cast<int>(combine));
}

// Nothing in the large editions, which have no line labels to draw it by.
bool AddExp(MacroCall& c) {
    if (LargeEdition)
        return true;
    return Run(c, ExtendedNetwork, 0);
}

constexpr MacroCommandRow Rows[] = {
    {FuseCode.word, CodeMatch::Whole, 0, "net net2", std::nullopt, &Plain<UnionOfLines>},
    {UnionOfVerticesCode.word, CodeMatch::Whole, 0, "net net2", std::nullopt,
     &Plain<UnionOfTheVertices>},
    {IntersectCode.word, CodeMatch::Whole, 0, "net net2 int", std::nullopt,
     &Combined<RelationIntersection>},
    {DifferenceCode.word, CodeMatch::Whole, 0, "net net2", std::nullopt,
     &Plain<RelationDifference>},
    {CrossIntersectCode.word, CodeMatch::Whole, 0, "net net2 int", std::nullopt,
     &Combined<CrossIntersection>},
    {CrossDifferenceCode.word, CodeMatch::Whole, 0, "net net2", std::nullopt,
     &Plain<CrossDifference>},
    {ExtendedNetworkCode.word, CodeMatch::Whole, 0, "net net2 part", std::nullopt, &AddExp},
};

} // namespace

std::span<const MacroCommandRow> TwoNetworksCommandRows() {
    return Rows;
}

} // namespace vanzo
