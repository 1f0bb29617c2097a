// The lines of community detection and of the quality measures: the
// INFOMODULARITY and INFOVOSQUALITY rows of N lines and the Louvain and VOS
// rows of C lines. A replayed line is checked as the menu checks it.
#include "communities/louvain.h"
#include "communities/quality.h"
#include "core/command_frame.h"
#include "core/session.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

constexpr std::optional<MacroRole> None = std::nullopt;

bool Refuse(MacroCall& c, const std::string& text) {
    ShowWarning(c.s, text);
    return false;
}

bool HasLines(MacroCall& c) {
    return c.s.CurrentNetwork->l != nullptr || Refuse(c, "Non-empty Network needed.");
}

bool InRange(double x, double low, double high) {
    return low <= x && x <= high;
}

// ---- N

bool NetworkAndPartition(MacroCall& c) {
    return (c.s.CurrentNetwork->l != nullptr &&
            c.s.CurrentPartition->dimen == c.s.CurrentNetwork->dimen) ||
           Refuse(c, "Network and Partition of equal size needed.");
}

bool InfoModularity(MacroCall& c) {
    if (!NetworkAndPartition(c))
        return false;
    const double resolution = c.arg(2).real, alpha = c.arg(3).real;
    if (!InRange(resolution, 0, 1000000000))
        return Refuse(c, "Input Resolution Parameter [0.00..1000000000.00]");
    if (!InRange(alpha, 0, 1))
        return Refuse(c, "Input Importance of Neg/Pos Modularity (Alpha) [0.00..1.00]");
    ReportModularity(c.s, resolution, alpha);
    return true;
}

bool InfoVosQuality(MacroCall& c) {
    if (!NetworkAndPartition(c))
        return false;
    const double resolution = c.arg(2).real;
    if (!InRange(resolution, 0, 1000000000))
        return Refuse(c, "Input Resolution Parameter [0.00..1000000000.00]");
    ReportVosQuality(c.s, resolution);
    return true;
}

constexpr MacroCommandRow NetworkRows[] = {
    {ModularityInfoCode.word, CodeMatch::Whole, 0, "net part real real", None, &InfoModularity},
    {VosQualityInfoCode.word, CodeMatch::Whole, 0, "net part real", None, &InfoVosQuality},
};

// ---- C

// The line's levels, repetitions, restarts (and iterations), resolution
// (and alpha), in the order the log writes them.
template <CommunityMethod Method> bool Detect(MacroCall& c) {
    if (!HasLines(c))
        return false;
    constexpr bool multi =
        Method == CommunityMethod::LouvainMultiLevel || Method == CommunityMethod::VosMultiLevel;
    constexpr bool louvain =
        Method == CommunityMethod::LouvainSingle || Method == CommunityMethod::LouvainMultiLevel;
    CommunityParams p;
    std::size_t at = 1;
    const auto whole = [&] { return c.arg(at++).whole; };
    const std::int64_t levels = whole(), repetitions = whole(), restarts = whole();
    const std::int64_t iterations = multi ? whole() : 1;
    p.resolution = c.arg(at++).real;
    if (louvain)
        p.alpha = c.arg(at).real;
    if (!InRange(p.resolution, 0, 1000000000))
        return Refuse(c, "Input Resolution Parameter [0.00..1000000000.00]");
    if (!InRange(static_cast<double>(restarts), 1, 10000))
        return Refuse(c, "Input Number of Random Restarts [1..10000]");
    if (!InRange(static_cast<double>(iterations), 1, 10000))
        return Refuse(c, "Input Maximum Number of Iterations in each Restart [1..10000]");
    if (!InRange(static_cast<double>(levels), 1, 10000))
        return Refuse(c, "Input Maximum Number of Levels in each Iteration [1..10000]");
    if (!InRange(static_cast<double>(repetitions), 1, 10000))
        return Refuse(c, "Input Number of Repetitions in each Level [1..10000]");
    if (louvain && !InRange(p.alpha, 0, 1))
        return Refuse(c, "Input Importance of Neg/Pos Modularity (Alpha) [0.00..1.00]");
    p.levels = static_cast<int>(levels);
    p.repetitions = static_cast<int>(repetitions);
    p.restarts = static_cast<int>(restarts);
    p.iterations = static_cast<int>(iterations);
    RunCommunityDetection(c.s, *c.ctx.random, Method, p);
    return true;
}

constexpr MacroCommandRow PartitionRows[] = {
    {LouvainCode.word, CodeMatch::Whole, 0, "net int int int real real", None,
     &Detect<CommunityMethod::LouvainSingle>},
    {LouvainMultiLevelCode.word, CodeMatch::Whole, 0, "net int int int int real real", None,
     &Detect<CommunityMethod::LouvainMultiLevel>},
    {VosSingleCode.word, CodeMatch::Whole, 0, "net int int int real", None,
     &Detect<CommunityMethod::VosSingle>},
    {VosMultiLevelCode.word, CodeMatch::Whole, 0, "net int int int int real", None,
     &Detect<CommunityMethod::VosMultiLevel>},
};

} // namespace

std::span<const MacroCommandRow> CommunityNetworkRows() {
    return NetworkRows;
}
std::span<const MacroCommandRow> CommunityPartitionRows() {
    return PartitionRows;
}

} // namespace vanzo
