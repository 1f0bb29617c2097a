// The definitions of Network > Create Random Network > Scale Free >
// Directed, Undirected and Acyclic and of the SCALEF macro row. Each item
// fixes its kind (a ScaleFreeKind, the line's number) and asks, in one
// dialog checked as a whole, the bounds on vertices and lines (0: none), the
// average degree, the initial Erdos-Renyi network and its probability of
// lines, alpha and (not for undirected networks, where it is alpha) beta;
// the adding mode is Adding > Free (free, else the newest vertex first). The
// accepted values are kept whatever the run makes. A macro line runs with
// its nine values.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/scale_free.h"

#include <array>
#include <string>

namespace vanzo {

// values: the kind, the adding mode, nMax, mMax (infinity: no bound), nInit,
// d, p0, alpha, beta.
bool RunScaleFree(CommandRun& r, std::span<const double> values);
// The dialog, given all nine values as proposed (the adding mode as the
// check mark of Free, 1 or 0); false on Cancel or when the user declines to
// go on with free adding and alpha + beta close to 1.
bool AskScaleFreeValues(Session& s, std::span<double> values, bool replayed);
// A bound as kept: 0 for none.
std::string KeptScaleFreeBound(const Session& s, double bound);

namespace scale_free_params {

constexpr CommandParam Bound(std::string_view prompt, std::size_t lineArg, std::string_view kept) {
    return {.kind = ParamKind::Whole,
            .prompt = prompt,
            .ranged = false,
            .lineArg = lineArg,
            .kept = kept,
            .runsTyped = true,
            .keptText = &KeptScaleFreeBound};
}
constexpr CommandParam Real(std::string_view prompt, std::size_t lineArg, std::string_view kept) {
    return {.kind = ParamKind::Real,
            .prompt = prompt,
            .ranged = false,
            .lineArg = lineArg,
            .kept = kept,
            .keptDecimals = 6,
            .runsTyped = true};
}

constexpr std::array<CommandParam, 9> Params(ScaleFreeKind kind) {
    return {CommandParam{.kind = ParamKind::Whole,
                         .ranged = false,
                         .lineArg = 0,
                         .proposed = static_cast<double>(ScaleFreeNumber(kind))},
            // Kept as the check mark of Free: "1" for 1, any other for 2.
            CommandParam{.kind = ParamKind::Whole,
                         .ranged = false,
                         .lineArg = 1,
                         .kept = "r:ScaleFreeFree",
                         .runsTyped = true},
            Bound("Number of Vertices (0 - no constraint)", 2, "r:ScaleFreeVertices"),
            Bound("Number of Lines (0 - no constraint)", 3, "r:ScaleFreeLines"),
            CommandParam{.kind = ParamKind::Whole,
                         .prompt = "Number of Vertices in Initial Erdos-Renyi Network",
                         .ranged = false,
                         .lineArg = 4,
                         .kept = "r:ScaleFreeInitialVertices",
                         .runsTyped = true},
            Real("Average Degree of Vertices", 5, "r:ScaleFreeDegree"),
            Real("Initial Probability of Lines (0..1)", 6, "r:ScaleFreeProbability"),
            Real("Alpha", 7, "r:ScaleFreeAlpha"), Real("Beta", 8, "r:ScaleFreeBeta")};
}

inline constexpr auto DirectedParams = Params(ScaleFreeKind::Directed);
inline constexpr auto UndirectedParams = Params(ScaleFreeKind::Undirected);
inline constexpr auto AcyclicParams = Params(ScaleFreeKind::Acyclic);

constexpr CommandDefinition Definition(std::span<const CommandParam> params) {
    return {.code = ScaleFreeCode,
            .grammar = "int int int int int real real real real",
            .caption = "Scale Free Random Network",
            .params = params,
            .run = &RunScaleFree,
            .result = CommandResult::NewNetwork,
            .asks = &AskScaleFreeValues};
}

} // namespace scale_free_params

// The macro row's; the items of the other kinds run twins of the same code.
inline constexpr CommandDefinition ScaleFreeDirectedCommand =
    scale_free_params::Definition(scale_free_params::DirectedParams);
inline constexpr CommandDefinition ScaleFreeUndirectedCommand =
    scale_free_params::Definition(scale_free_params::UndirectedParams);
inline constexpr CommandDefinition ScaleFreeAcyclicCommand =
    scale_free_params::Definition(scale_free_params::AcyclicParams);

} // namespace vanzo
