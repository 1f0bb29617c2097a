#include "analysis/main_path_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"

namespace vanzo {

namespace {

// A search that finds a cycle makes nothing and says so.
bool Acyclic(Session& s, bool done) {
    if (!done)
        ShowWarning(s, "Network is not acyclic.");
    return done;
}

} // namespace

bool HasNetworkWithLinesAndCluster(const Session& s) {
    return HasNonEmptyNetwork(s) && s.CurrentCluster != nullptr;
}

bool RunForwardLocalMainPath(CommandRun& r, std::span<const double> values) {
    return Acyclic(r.s, FindLocalMainPath(r.s, true, values[0], values[1] != 0));
}

bool RunBackwardLocalMainPath(CommandRun& r, std::span<const double> values) {
    return Acyclic(r.s, FindLocalMainPath(r.s, false, values[0], values[1] != 0));
}

bool RunLocalMainPathThroughCluster(CommandRun& r, std::span<const double> values) {
    return Acyclic(r.s, FindLocalMainPathThroughCluster(r.s, values[0], values[1] != 0));
}

bool RunGlobalMainPath(CommandRun& r, std::span<const double> values) {
    return RunStandardGlobalMainPath(r.s, values[0] != 0);
}

bool RunGlobalMainPathThroughCluster(CommandRun& r, std::span<const double> values) {
    return Acyclic(r.s, FindGlobalMainPathThroughCluster(r.s, values[0] != 0));
}

} // namespace vanzo
