/*
 * Replays logged node edits on the current hierarchy. Both commands return true even when no node
 * bears the name, and the type keeps its low 8 bits, so 258 acts as 2.
 */
#include "objects/hierarchy_edit_commands.h"

#include "core/frame/session.h"
#include "objects/hierarchy_edits.h"

#include <cstdint>

namespace vanzo {

bool RunChangeNodeType(CommandRun& r, std::span<const double> values) {
    ChangeNodeType(r.s, *r.s.CurrentHierarchy, r.texts[0],
                   static_cast<std::uint8_t>(static_cast<std::int64_t>(values[0])));
    return true;
}

bool RunChangeNodeName(CommandRun& r, std::span<const double>) {
    ChangeNodeName(r.s, *r.s.CurrentHierarchy, r.texts[0], r.texts[1]);
    return true;
}

} // namespace vanzo
