// The N lines of the commands on a network and a partition: IDENT,
// REMLINCLU, REMBETWCLU, ETOAINC and ETOADEC read their definitions;
// REMBTW2CLUA and REMBTW2CLUE have their own procedures.
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/token_readers.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_arguments.h"
#include "transform/lines_by_partition_commands.h"

namespace vanzo {

namespace {

// The mapped network and partition must be of one size, as the menu checks.
bool SameSize(MacroCall& c) {
    if (HasNetworkAndPartitionOfEqualSize(c.s))
        return true;
    ShowWarning(c.s, "Network and Partition of equal size needed.");
    return false;
}

template <bool Edges> bool RemBtw2Clu(MacroCall& c) {
    if (!SameSize(c))
        return false;
    // "[c1,c2,b]": the cluster numbers keep their signs.
    const std::int64_t c1 = LeadingWholeNumber(ReadTokenKeepDash(c.line, c.cursor));
    const std::int64_t c2 = LeadingWholeNumber(ReadTokenKeepDash(c.line, c.cursor));
    const bool asNew = (ReadIntArg(c.line, c.cursor) & 0xff) != 0;
    RemoveLinesBetweenTwoClusters(c.s, Edges, static_cast<vint>(c1), static_cast<vint>(c2), asNew);
    return true;
}

constexpr MacroCommandRow Rows[] = {
    DefinedRow<IdentifyCommand>(),
    DefinedRow<RemoveInsideClustersCommand>(),
    DefinedRow<RemoveBetweenClustersCommand>(),
    {RemoveEdgesBetweenTwoCode.word, CodeMatch::Whole, 0, "net part", std::nullopt,
     &RemBtw2Clu<true>},
    {RemoveArcsBetweenTwoCode.word, CodeMatch::Whole, 0, "net part", std::nullopt,
     &RemBtw2Clu<false>},
    DefinedRow<DirectIncreasingCommand>(),
    DefinedRow<DirectDecreasingCommand>(),
};

} // namespace

std::span<const MacroCommandRow> LinesByPartitionCommandRows() {
    return Rows;
}

} // namespace vanzo
