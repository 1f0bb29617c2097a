/*
 * Unpacks the parameter values of the two weight commands into calls on the session and supplies
 * the upper limits of their counts. The limits and the refusal read the current network without a
 * null test, so the commands' network need must hold first.
 */
#include "analysis/hubs_authorities_commands.h"

#include "core/frame/session.h"

namespace vanzo {

namespace {

vint HubCount(double value) {
    return static_cast<vint>(value);
}

} // namespace

bool RunHubsAuthorities(CommandRun& r, std::span<const double> values) {
    // The values follow the parameter list, loops before decimals, but the procedure takes
    // decimals before loops, so the last two change places here.
    return HubsAndAuthoritiesCommand(r.s, HubCount(values[0]), HubCount(values[1]),
                                     static_cast<int>(values[3]), static_cast<int>(values[2]));
}

bool RunImportantVertices(CommandRun& r, std::span<const double> values) {
    return FindImportantVertices(r.s, HubCount(values[0]), HubCount(values[1]),
                                 static_cast<int>(values[2]));
}

double NetworkVertices(const Session& s) {
    return static_cast<double>(s.CurrentNetwork->dimen);
}

double FirstModeVertices(const Session& s) {
    return static_cast<double>(s.CurrentNetwork->dimen2);
}

double SecondModeVertices(const Session& s) {
    return static_cast<double>(s.CurrentNetwork->dimen - s.CurrentNetwork->dimen2);
}

std::optional<std::string> RefuseImportantVertices(const Session& s,
                                                   std::span<const double> values) {
    const vint first = s.CurrentNetwork->dimen2;
    if (first <= 0 || first >= s.CurrentNetwork->dimen)
        return std::nullopt;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // With 10 vertices, 4 of them in the first mode, the counts may be 1..4 and 1..6. The
        // decimals have no highOf and give their fixed text.
        const CommandParam p = InSession(s, hubs_params::ImportantParams[i]);
        if (values[i] < p.low || values[i] > p.high)
            return p.highOf != nullptr ? RangedRefusal(p) : std::string(p.refusal);
    }
    return std::nullopt;
}

} // namespace vanzo
