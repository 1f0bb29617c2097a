#include "communities/community_commands.h"

#include "analysis/partition_indices.h"
#include "core/frame/session.h"

namespace vanzo {

namespace {

template <CommunityMethod Method> bool Detect(CommandRun& r, std::span<const double> v) {
    constexpr bool multi =
        Method == CommunityMethod::LouvainMultiLevel || Method == CommunityMethod::VosMultiLevel;
    constexpr bool louvain =
        Method == CommunityMethod::LouvainSingle || Method == CommunityMethod::LouvainMultiLevel;
    std::size_t at = 0;
    const auto whole = [&] { return static_cast<int>(v[at++]); };
    CommunityParams p;
    p.resolution = v[at++];
    p.restarts = whole();
    if (multi)
        p.iterations = whole();
    p.levels = whole();
    p.repetitions = whole();
    if (louvain)
        p.alpha = v[at];
    RunCommunityDetection(r.s, r.random, Method, p);
    return true;
}

} // namespace

bool RunLouvainSingle(CommandRun& r, std::span<const double> values) {
    return Detect<CommunityMethod::LouvainSingle>(r, values);
}
bool RunLouvainMultiLevel(CommandRun& r, std::span<const double> values) {
    return Detect<CommunityMethod::LouvainMultiLevel>(r, values);
}
bool RunVosSingle(CommandRun& r, std::span<const double> values) {
    return Detect<CommunityMethod::VosSingle>(r, values);
}
bool RunVosMultiLevel(CommandRun& r, std::span<const double> values) {
    return Detect<CommunityMethod::VosMultiLevel>(r, values);
}

bool HasNoNegativeLine(const Session& s) {
    return s.CurrentNetwork == nullptr || !HasNegativeLine(*s.CurrentNetwork);
}

} // namespace vanzo
