// The definitions of Network > Create New Network > SubNetwork with Paths
// between two vertices: One Shortest Path, All Shortest Paths and Walks with
// Limited Length, and the SHP... and SHPA... macro rows. The line's code
// word tells the two questions: its letter after SHP or SHPA is L for line
// values (1 for counting lines), the next one C for identifying the
// vertices in the source network (N for not).
#pragma once

#include "analysis/paths.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the initial and terminal vertex, "Forget values on lines?",
// "Identify vertices in source network?" (1 Yes), and for SHPA the maximum
// length (0: all shortest paths).
bool RunShortestPath(CommandRun& r, std::span<const double> values);
bool RunAllShortestPaths(CommandRun& r, std::span<const double> values);

// The vertex dialog (proposing the remembered vertices, the terminal one
// within the network), the two questions and, when asked, the maximum
// length above 0; a played line asks the vertices only.
bool AskShortestPath(Session& s, std::span<double> values, bool replayed);
bool AskAllShortestPaths(Session& s, std::span<double> values, bool replayed);

// The vertex dialog of this kind (1 one shortest path, 2 all shortest
// paths, 3 maximum flow) proposing values[0] and values[1] (the terminal
// vertex within the network), then "Forget values on lines?" and "Identify
// vertices in source network?" into values[2] and values[3] and, when
// values holds a fifth, the maximum length above 0; a played line asks the
// vertices only. False on Cancel.
bool AskVerticesBetween(Session& s, std::span<double> values, bool replayed, int kind);
// A line's vertices must lie in the network and differ, as the dialog
// checks; a negative maximum length ends the line without a word.
std::optional<std::string> RefusePathEnds(const Session& s, std::span<const double> values);
std::string UnreachedWarning(std::span<const double> values);

namespace path_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};

constexpr CommandParam Vertex(std::string_view prompt, std::size_t lineArg, std::string_view kept) {
    return {.prompt = prompt, .ranged = false, .lineArg = lineArg, .kept = kept};
}
constexpr CommandParam ForgetValues(std::size_t letterAt) {
    return {.kind = ParamKind::YesNo,
            .prompt = "Forget values on lines?",
            .ranged = false,
            .lineLetter = 'L',
            .lineLetterAt = letterAt,
            .lineLetterSaysNo = true};
}
constexpr CommandParam Identify(std::size_t letterAt) {
    return {.kind = ParamKind::YesNo,
            .prompt = "Identify vertices in source network?",
            .ranged = false,
            .lineLetter = 'C',
            .lineLetterAt = letterAt};
}

inline constexpr CommandParam ShortestParams[] = {
    Vertex("Initial Vertex", 1, "r:PathInitialVertex"),
    Vertex("Terminal Vertex", 2, "r:PathTerminalVertex"), ForgetValues(3), Identify(4)};
inline constexpr CommandParam AllShortestParams[] = {
    Vertex("Initial Vertex", 1, "r:PathInitialVertex"),
    Vertex("Terminal Vertex", 2, "r:PathTerminalVertex"),
    ForgetValues(4),
    Identify(5),
    {.kind = ParamKind::Real,
     .prompt = "Input maximum length of walk allowed (>0)",
     .ranged = false,
     .lineArg = 3,
     .proposedDecimals = 6}};

constexpr CommandDefinition Paths(CommandCode code, std::string_view grammar,
                                  std::string_view caption, std::span<const CommandParam> params,
                                  bool (*run)(CommandRun&, std::span<const double>),
                                  bool (*asks)(Session&, std::span<double>, bool)) {
    return {.code = code,
            .grammar = grammar,
            .needs = NetworkNeeds,
            .caption = caption,
            .params = params,
            .run = run,
            .result = CommandResult::NewNetworkOrPartitionEvenWhenFailed,
            .asksWhenPlayed = true,
            .lineHoldsWhenFailed = true,
            .prefixLength = code.word.size(),
            .asks = asks,
            .lineRefusal = &RefusePathEnds,
            .failedLineWarningFor = &UnreachedWarning,
            .menuFrame = "Searching paths"};
}

} // namespace path_params

inline constexpr CommandDefinition ShortestPathCommand =
    path_params::Paths(ShortestPathCode, "net int int", "The shortest path",
                       path_params::ShortestParams, &RunShortestPath, &AskShortestPath);
inline constexpr CommandDefinition AllShortestPathsCommand =
    path_params::Paths(AllShortestPathsCode, "net int int real", "All shortest paths",
                       path_params::AllShortestParams, &RunAllShortestPaths, &AskAllShortestPaths);

} // namespace vanzo
