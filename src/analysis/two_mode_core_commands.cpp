#include "analysis/two_mode_core_commands.h"

#include "core/frame/session.h"

namespace vanzo {

bool HasTwoModeNetwork(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen2 > 0;
}

bool RunTwoModeCoreBorder(CommandRun& r, std::span<const double>) {
    TwoModeCoreBorderCommand(r.s);
    return true;
}

} // namespace vanzo
