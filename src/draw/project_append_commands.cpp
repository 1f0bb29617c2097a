#include "draw/project_append_commands.h"

#include "core/frame/session.h"
#include "draw/project_append.h"

namespace vanzo {

// The menu item tells where the network went.
bool RunAppendToProjectFile(CommandRun& r, std::span<const double>) {
    return AppendNetworkToProjectFile(r.s, *r.s.CurrentNetwork, r.files[0], r.fromMenu);
}

} // namespace vanzo
