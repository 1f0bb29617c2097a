// The V lines of the centralities from breadth-first searches.
#include "analysis/degrees.h"
#include "analysis/distance_centrality.h"
#include "core/frame/command_frame.h"
#include "core/model/session.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

constexpr std::optional<MacroRole> None = std::nullopt;

// The direction token; the direction mode keeps it after the line.
int Direction(MacroCall& c, std::size_t at) {
    c.s.DirectionMode = static_cast<std::uint8_t>(c.arg(at).whole);
    const int mode = c.s.DirectionMode;
    return mode == InputMode || mode == OutputMode ? mode : AllMode;
}

bool Between(MacroCall& c) {
    return BetweennessCentralityCommand(c.s);
}

bool Close(MacroCall& c) {
    return ClosenessCentralityCommand(c.s, Direction(c, 1));
}

// "V k INFLDOM net [maxDistance,direction] (n)"
bool InflDom(MacroCall& c) {
    const int direction = Direction(c, 2);
    if (ProximityPrestigeCommand(c.s, direction, c.arg(1).whole))
        return true;
    if (c.s.CurrentNetwork->dimen >= 2)
        return false; // stopped
    ShowWarning(c.s, "Network with at least 2 vertices needed.");
    return false;
}

constexpr MacroCommandRow VectorRows[] = {
    {ProximityPrestigeCode.word, CodeMatch::Whole, 0, "net int byte", None, &InflDom},
    {BetweennessCode.word, CodeMatch::Whole, 0, "net", None, &Between},
    {ClosenessCode.word, CodeMatch::Whole, 0, "net byte", None, &Close},
};

} // namespace

std::span<const MacroCommandRow> CentralityVectorRows() {
    return VectorRows;
}

} // namespace vanzo
