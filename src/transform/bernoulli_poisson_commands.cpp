#include "transform/bernoulli_poisson_commands.h"

#include "core/frame/command_frame.h"
#include "transform/generated_network.h"

#include <cstdint>

namespace vanzo {

namespace {

bool Generate(CommandRun& r, double n, double d, double kind, double firstSetSize) {
    // A number that names no kind is refused as an impossible network.
    const std::optional<BernoulliPoissonKind> named =
        BernoulliPoissonKindNumbered(static_cast<std::int64_t>(kind));
    if (!named) {
        ShowWarning(r.s, VertexCountRefusal());
        return false;
    }
    // Through 64 bits, as the line's numbers were read: a size beyond the
    // vertex numbers is the generator's to refuse, not an undefined cast.
    return GenerateBernoulliPoisson(r.s, r.random, static_cast<vint>(static_cast<std::int64_t>(n)),
                                    d, *named, static_cast<std::int64_t>(firstSetSize));
}

} // namespace

bool RunBernoulliPoisson(CommandRun& r, std::span<const double> values) {
    return Generate(r, values[0], values[1], values[3], values[2]);
}

bool RunBernoulliPoissonOneSet(CommandRun& r, std::span<const double> values) {
    return Generate(r, values[0], values[1], values[2], values[3]);
}

bool AskBernoulliPoissonValues(Session& s, std::span<double> values, bool replayed) {
    // A played line's number beyond the kinds asks all three, as the kinds of
    // two sets do, before the run refuses it.
    const bool twoSets =
        replayed ? values[3] >= BernoulliPoissonNumber(BernoulliPoissonKind::BipartiteUndirected)
                 : values.size() >= 3;
    vint n = static_cast<vint>(static_cast<std::int64_t>(values[0]));
    double d = values[1];
    std::int64_t firstSetSize = twoSets ? static_cast<std::int64_t>(values[2]) : 0;
    if (!AskBernoulliPoisson(s, n, d, twoSets, firstSetSize))
        return false;
    values[0] = static_cast<double>(n);
    values[1] = d;
    if (twoSets)
        values[2] = static_cast<double>(firstSetSize);
    return true;
}

} // namespace vanzo
