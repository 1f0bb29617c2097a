/*
 * Connects the main-path commands with their searches: each Run function unpacks the numbers and
 * texts of the command, calls one search and turns its outcome into the command's success. values
 * holds the tolerance first, where there is one, and then the marking as 0 or not 0. Failures pass
 * through Acyclic or KeyRouteDone, which warn the user; the standard global search is the
 * exception.
 */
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

// A refused key-route search says why; the list is shown without its
// brackets.
bool KeyRouteDone(Session& s, KeyRouteResult result, const std::string& ranks) {
    switch (result) {
    case KeyRouteResult::Done:
        return true;
    case KeyRouteResult::NotAcyclic:
        ShowWarning(s, "Network is not acyclic.");
        return false;
    case KeyRouteResult::TooLarge:
        ShowWarning(s, "Sequential number of route larger than number of arcs.");
        return false;
    case KeyRouteResult::Invalid:
        break;
    }
    // The size test comes first because front and back need a non-empty text: "[1-3,6]" is shown
    // as 1-3,6, while a lone "[" stays as it is.
    const bool bracketed = ranks.size() >= 2 && ranks.front() == '[' && ranks.back() == ']';
    ShowWarning(s, (bracketed ? ranks.substr(1, ranks.size() - 2) : ranks) +
                       "\n is not a valid input.\n Routes or intervals of routes should be "
                       "delimited with one space or one comma.");
    return false;
}

} // namespace

// The searches through a cluster use the current cluster without a check of their own, so this has
// to hold before they run.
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
    // Not passed through Acyclic: GlobalMainPathCommand carries its own warning for a failure,
    // with another text for a macro line.
    return RunStandardGlobalMainPath(r.s, values[0] != 0);
}

bool RunGlobalMainPathThroughCluster(CommandRun& r, std::span<const double> values) {
    return Acyclic(r.s, FindGlobalMainPathThroughCluster(r.s, values[0] != 0));
}

bool RunKeyRouteLocalMainPath(CommandRun& r, std::span<const double> values) {
    const std::string& ranks = r.texts[0];
    return KeyRouteDone(r.s, FindKeyRouteLocalMainPath(r.s, ranks, values[0], values[1] != 0),
                        ranks);
}

bool RunKeyRouteGlobalMainPath(CommandRun& r, std::span<const double> values) {
    // The global search gets its ranks as a selection, the local one as a text, and has no
    // tolerance, so its marking is values[0].
    const std::string& ranks = r.selections[0];
    return KeyRouteDone(r.s, FindKeyRouteGlobalMainPath(r.s, ranks, values[0] != 0), ranks);
}

} // namespace vanzo
