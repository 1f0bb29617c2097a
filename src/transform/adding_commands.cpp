#include "transform/adding_commands.h"

namespace vanzo {

bool RunLoopsToDuplicates(CommandRun& r, std::span<const double> values) {
    ReplaceLoopsWithDuplicates(r.s, values[0] == 1 ? 1 : 0);
    return true;
}

} // namespace vanzo
