// The lines of the neighbourhood indices, hubs and authorities, important
// vertices, structural holes, the triadic census and brokerage roles: N, C
// and V rows.
#include "analysis/centers.h"
#include "analysis/degrees.h"
#include "analysis/hubs_authorities.h"
#include "analysis/laplacian_commands.h"
#include "analysis/triadic_census.h"
#include "analysis/vertex_index_commands.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

constexpr std::optional<MacroRole> None = std::nullopt;

// A replayed line is checked as the menu checks it.
bool Refuse(MacroCall& c, const std::string& text) {
    ShowWarning(c.s, text);
    return false;
}

bool InRange(std::int64_t x, std::int64_t min, std::int64_t max) {
    return min <= x && x <= max;
}

const std::string DecimalsRefusal = "Input number of valid decimal places needed [1..10].";

// ---- N

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<TriadicCensusCommand>(),
};

// ---- C

// "C k HUBSAUTH net [hubs,authorities,decimals,loops] (n)"
bool HubsAuth(MacroCall& c) {
    const std::int64_t n = c.s.CurrentNetwork->dimen;
    const std::string range = "[1.." + IntToString(n) + "].";
    if (!InRange(c.arg(1).whole, 1, n))
        return Refuse(c, "Input Number of Hubs " + range);
    if (!InRange(c.arg(2).whole, 1, n))
        return Refuse(c, "Input Number of Authorities " + range);
    if (!InRange(c.arg(3).whole, 1, 10))
        return Refuse(c, DecimalsRefusal);
    if (!InRange(c.arg(4).whole, 0, 1))
        return Refuse(c, "0: Use original network as it is; 1: Add loops to all vertices.");
    HubsAndAuthoritiesCommand(c.s, static_cast<vint>(c.arg(1).whole),
                              static_cast<vint>(c.arg(2).whole), static_cast<int>(c.arg(3).whole),
                              static_cast<int>(c.arg(4).whole));
    return true;
}

// "C k IMPVERT net [first,second,decimals] (n)"
bool ImpVert(MacroCall& c) {
    const net1& net = *c.s.CurrentNetwork;
    const std::int64_t f = net.dimen2, n = net.dimen;
    if (f > 0 && f < n) {
        if (!InRange(c.arg(1).whole, 1, f))
            return Refuse(c, "Input Number of Important Vertices from the First Mode [1.." +
                                 IntToString(f) + "].");
        if (!InRange(c.arg(2).whole, 1, n - f))
            return Refuse(c, "Input Number of Important Vertices from the Second Mode [1.." +
                                 IntToString(n - f) + "].");
        if (!InRange(c.arg(3).whole, 1, 10))
            return Refuse(c, DecimalsRefusal);
    }
    FindImportantVertices(c.s, static_cast<vint>(c.arg(1).whole), static_cast<vint>(c.arg(2).whole),
                          static_cast<int>(c.arg(3).whole));
    return true;
}

constexpr MacroCommandRow PartitionRows[] = {
    {HubsAuthoritiesCode.word, CodeMatch::Whole, 0, "net int int int int", None, &HubsAuth},
    {ImportantVerticesCode.word, CodeMatch::Whole, 0, "net int int int", None, &ImpVert},
};

// ---- V

// "V k CENTERS net w u": the first letter of each word.
bool Centers(MacroCall& c) {
    auto letter = [&](std::size_t at) {
        const std::string& text = c.arg(at).text;
        return text.empty() ? 'u' : text[0];
    };
    FindCenters(c.s, letter(1), letter(2));
    return true;
}

constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<LaplacianCentralityVectorCommand>(),
    {CentersCode.word, CodeMatch::Whole, 0, "net word word", None, &Centers},
    DefinedRow<BrokerageRolesCommand>(),
    DefinedRow<StructuralHolesVectorCommand>(),
    DefinedRow<ClusteringCC1Command>(),
    DefinedRow<ClusteringCC2Command>(),
};

} // namespace

std::span<const MacroCommandRow> VertexIndexNetworkRows() {
    return NetworkRows;
}
std::span<const MacroCommandRow> VertexIndexPartitionRows() {
    return PartitionRows;
}
std::span<const MacroCommandRow> VertexIndexVectorRows() {
    return VectorRows;
}

} // namespace vanzo
