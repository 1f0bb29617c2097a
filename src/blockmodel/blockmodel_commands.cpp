/*
 * Ties the blockmodeling commands to a window: the command calls a hook in its CommandRun, and the
 * window's own run supplies that hook and goes through the same definition.
 */
#include "blockmodel/blockmodel_commands.h"

#include "blockmodel/blockmodeling_window.h"
#include "core/frame/command_frame.h"

#include <functional>

namespace vanzo {

template <bool TwoMode> bool RunBlockmodeling(CommandRun& r, std::span<const double>) {
    if (r.blockmodelingRun == nullptr || !*r.blockmodelingRun) {
        ShowWarning(r.s, "Blockmodeling window not available.");
        return false;
    }
    return (*r.blockmodelingRun)(TwoMode);
}

// The header only declares the template, so both modes are instantiated here for the definitions
// to link.
template bool RunBlockmodeling<false>(CommandRun&, std::span<const double>);
template bool RunBlockmodeling<true>(CommandRun&, std::span<const double>);

bool RunBlockmodelingInWindow(Session& s, BlockmodelingWindow& w) {
    const CommandDefinition& d = w.TwoMode() ? BlockModel2MCommand : BlockModel1MCommand;
    if (w.Rng == nullptr)
        return false;
    if (const Need* missing = FirstMissingNeed(s, d.needs)) {
        if (!missing->message.empty())
            ShowWarning(s, std::string(missing->message));
        return false;
    }
    // The mode argument is dropped because the window already chose the definition. The CommandRun
    // keeps a pointer to this hook, so it must live until d.run returns.
    const std::function<bool(bool)> inWindow = [&w](bool) { return w.Run(); };
    CommandRun run{s, *w.Rng};
    run.blockmodelingRun = &inWindow;
    return d.run(run, {});
}

} // namespace vanzo
