/*
 * Carries the answers of the path questions to the searches as one array of doubles. The asking
 * functions fill it, RefusePathEnds checks the numbers of a line, and the run functions turn them
 * back into vertices, flags and a length. The number of values tells the commands apart: only with
 * a fifth is there a maximum length to ask or check.
 */
#include "analysis/path_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"

#include <algorithm>

namespace vanzo {

namespace {

vint PathVertex(double value) {
    return static_cast<vint>(value);
}

} // namespace

bool AskVerticesBetween(Session& s, std::span<double> values, bool replayed, int kind) {
    vint u = PathVertex(values[0]);
    vint v = PathVertex(values[1]);
    // The proposed vertex can exceed a smaller current network, so it is cut to the last vertex; a
    // played line's own number is left as it is.
    if (!replayed)
        v = std::min<vint>(v, s.CurrentNetwork->dimen);
    if (!InputInitialTerminalVertex(s, kind, u, v))
        return false;
    values[0] = static_cast<double>(u);
    values[1] = static_cast<double>(v);
    if (replayed)
        return true;
    values[2] = AskYesNo(s, "Forget values on lines?") ? 1 : 0;
    values[3] = AskYesNo(s, "Identify vertices in source network?") ? 1 : 0;
    if (values.size() > 4) {
        // Starting from 0 and repeating until the answer is positive keeps 0 free to mean "all
        // shortest paths".
        double maxLength = 0;
        do
            if (!InputReal(s, "Maximum length", "Input maximum length of walk allowed (>0)",
                           maxLength, 6))
                return false;
        while (maxLength <= 0);
        values[4] = maxLength;
    }
    return true;
}

bool RunShortestPath(CommandRun& r, std::span<const double> values) {
    // The question is about forgetting the values while the search wants to know whether to use
    // them, hence the test for 0.
    return FindShortestPath(r.s, PathVertex(values[0]), PathVertex(values[1]), values[2] == 0,
                            values[3] != 0);
}

bool RunAllShortestPaths(CommandRun& r, std::span<const double> values) {
    return FindAllShortestPaths(r.s, PathVertex(values[0]), PathVertex(values[1]), values[2] == 0,
                                values[3] != 0, values[4]);
}

bool AskShortestPath(Session& s, std::span<double> values, bool replayed) {
    return AskVerticesBetween(s, values, replayed, 1);
}

bool AskAllShortestPaths(Session& s, std::span<double> values, bool replayed) {
    return AskVerticesBetween(s, values, replayed, 2);
}

std::optional<std::string> RefusePathEnds(const Session& s, std::span<const double> values) {
    const vint n = s.CurrentNetwork->dimen;
    const vint u = PathVertex(values[0]);
    const vint v = PathVertex(values[1]);
    // Equal ends must be kept out: the all-paths search marks its start with distance 0, which it
    // also reads as unreached.
    if (u < 1 || u > n || v < 1 || v > n || u == v)
        return "Terminal Vertex:\nInput Vertex Number or (part of) Vertex Label.\nInitial and "
               "Terminal Vertices must be different.";
    if (values.size() > 4 && values[4] < 0)
        return "";
    return std::nullopt;
}

std::string UnreachedWarning(std::span<const double> values) {
    return "Cannot reach " + IntToString(PathVertex(values[1])) + " from " +
           IntToString(PathVertex(values[0]));
}

} // namespace vanzo
