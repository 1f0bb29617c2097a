// The definitions of the generators of new networks. Network > Create New
// Network > Empty Network and Complete Network ask one question, the number
// of vertices, proposed from the current objects' size. Their macro lines
// carry the number, or "N" for the current network's size (10 when there is
// none), which runs at once; while a macro is played a line with a number
// asks it again. A line's number out of range is refused by the generator.
//
// Create Random Network > Total No. of Arcs and Vertices Output Degree ask
// their form, then whether the network is simple (when it gets arcs), which
// picks the twin code that the run logs (RNDNFS or RNDNFF, RNDNS or RNDNF);
// the item keeps its values after a network was made. A macro line runs as
// its code says, or, while a macro is played, asks the form and the question
// again.
//
// Create Random Network > Extended Model asks its form, each bound by the
// answers before it, then whether the network is simple (EXTRNDS or
// EXTRND); the item keeps its values. A macro line runs as it is.
//
// Create Random Network > Small World asks its form, the neighbours bound by
// the number of vertices; the item keeps its values after a network was
// made. A macro line runs as it is.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/extended_model.h"
#include "transform/simple_random_networks.h"
#include "transform/small_world.h"

#include <array>
#include <string>

namespace vanzo {

bool RunEmptyNetwork(CommandRun& r, std::span<const double> values);
bool RunCompleteDirectedNetwork(CommandRun& r, std::span<const double> values);
bool RunCompleteUndirectedNetwork(CommandRun& r, std::span<const double> values);
// n, m, simple.
bool RunFixedArcs(CommandRun& r, std::span<const double> values);
// n, the least and the largest number of arcs from a vertex, simple.
bool RunFixedOutDegree(CommandRun& r, std::span<const double> values);
// n, the start vertices, the lines per step, the probabilities to add and to
// rewire lines, simple.
bool RunExtendedModel(CommandRun& r, std::span<const double> values);

bool RunSmallWorld(CommandRun& r, std::span<const double> values);

namespace small_world_bounds {
double NeighboursHigh(const Session&, std::span<const double> before);
std::string NeighboursRefusal(const Session&, std::span<const double> before);
std::optional<std::string> ProbabilityRefused(const Session&, std::span<const double> before,
                                              double p);
} // namespace small_world_bounds

namespace extended_model_bounds {
double StartHigh(const Session&, std::span<const double> before);
std::string StartRefusal(const Session&, std::span<const double> before);
double StepHigh(const Session&, std::span<const double> before);
std::string StepRefusal(const Session&, std::span<const double> before);
double RewireHigh(const Session&, std::span<const double> before);
std::string RewireRefusal(const Session&, std::span<const double> before);
std::string VertexRefusal(const Session&, std::span<const double> before);
} // namespace extended_model_bounds

// The largest number of vertices a generator makes (infinity - 2), and the
// number of vertices proposed: the current objects' size, else the one given.
double LargestVertexCount(const Session& s, std::span<const double> before);
double ProposedSize(const Session& s, double given);
std::string VertexCountRefusalOf(const Session& s, std::span<const double> before);
// Whether the network gets arcs: the number of arcs, or one of the two
// numbers of arcs from a vertex, above 0.
bool GetsArcs(std::span<const double> before);
bool GetsArcsFromVertices(std::span<const double> before);

namespace generator_params {

constexpr CommandParam VertexCount(double proposed) {
    return {.kind = ParamKind::Whole,
            .prompt = "Enter number of vertices",
            .low = 1,
            .lineArg = 0,
            .proposed = proposed,
            .lineUnranged = true,
            .highFor = &LargestVertexCount,
            .proposedFor = &ProposedSize,
            .lineSizeOrElse = 10};
}

inline constexpr CommandParam EmptyParams[] = {VertexCount(1000)};
inline constexpr CommandParam CompleteParams[] = {VertexCount(10)};

// Any whole number from 0.
inline constexpr double NoLimit = 1e19;

// The number of vertices of a random network's form: the line's argument
// `lineArg`, remembered in `kept` (none: 1000 proposed).
constexpr CommandParam FormVertexCount(std::size_t lineArg, std::string_view kept,
                                       std::int64_t lineSize) {
    return {.kind = ParamKind::Whole,
            .prompt = "Number of Vertices",
            .low = 1,
            .lineArg = lineArg,
            .kept = kept,
            .proposed = 1000,
            .highFor = &LargestVertexCount,
            .refusalFor = &VertexCountRefusalOf,
            .proposedFor = &ProposedSize,
            .lineSizeOrElse = lineSize};
}

constexpr CommandParam SimpleQuestion(std::string_view prompt,
                                      bool (*askedWhen)(std::span<const double>), bool simple) {
    return {.kind = ParamKind::YesNo,
            .prompt = prompt,
            .ranged = false,
            .proposed = simple ? 1.0 : 0.0,
            .offLine = true,
            .askedWhen = askedWhen};
}

constexpr std::array<CommandParam, 3> FixedArcsParams(bool simple) {
    return {FormVertexCount(1, "r:FixedArcsVertices", 10),
            CommandParam{.kind = ParamKind::Whole,
                         .prompt = "Number of Arcs",
                         .low = 0,
                         .high = NoLimit,
                         .refusal = "Input Number of Arcs (>=0).",
                         .lineArg = 0,
                         .kept = "r:FixedArcsCount"},
            SimpleQuestion("Network without Multiple Lines?", &GetsArcs, simple)};
}

constexpr std::array<CommandParam, 4> FixedOutDegreeParams(bool simple) {
    return {
        FormVertexCount(2, "", 0),
        CommandParam{.kind = ParamKind::Whole,
                     .prompt = "Min Number of Arcs from Vertex",
                     .low = 0,
                     .high = NoLimit,
                     .refusal = "Input Min Number of Arcs from Vertex.",
                     .lineArg = 0,
                     .kept = "r:FixedOutDegreeMin"},
        CommandParam{.kind = ParamKind::Whole,
                     .prompt = "Max Number of Arcs from Vertex",
                     .low = 0,
                     .high = NoLimit,
                     .refusal = "Max Number of Arcs must be Larger or Equal to Min Number of Arcs.",
                     .lineArg = 1,
                     .kept = "r:FixedOutDegreeMax",
                     .notBelow = 1},
        SimpleQuestion("Network without multiple lines?", &GetsArcsFromVertices, simple)};
}

inline constexpr auto FixedArcsSimpleParams = FixedArcsParams(true);
inline constexpr auto FixedArcsMultipleParams = FixedArcsParams(false);
inline constexpr auto FixedOutDegreeSimpleParams = FixedOutDegreeParams(true);
inline constexpr auto FixedOutDegreeMultipleParams = FixedOutDegreeParams(false);

constexpr CommandDefinition FixedArcsDefinition(CommandCode code,
                                                std::span<const CommandParam> params) {
    return {.code = code,
            .grammar = "int dim",
            .caption = "Erdos-Renyi Random Network",
            .params = params,
            .run = &RunFixedArcs,
            .result = CommandResult::NewNetwork,
            .asksDialogWhenPlayed = true,
            .keptWhenRun = true};
}

constexpr CommandDefinition FixedOutDegreeDefinition(CommandCode code,
                                                     std::span<const CommandParam> params) {
    return {.code = code,
            .grammar = "int int int",
            .caption = "Random Network with fixed Output Degree",
            .params = params,
            .run = &RunFixedOutDegree,
            .result = CommandResult::NewNetwork,
            .asksDialogWhenPlayed = true,
            .keptWhenRun = true};
}

constexpr std::array<CommandParam, 6> ExtendedModelParams(bool simple) {
    namespace b = extended_model_bounds;
    return {CommandParam{.kind = ParamKind::Whole,
                         .prompt = "Number of Vertices",
                         .low = 1,
                         .lineArg = 4,
                         .proposed = 1000,
                         .highFor = &LargestVertexCount,
                         .refusalFor = &b::VertexRefusal},
            CommandParam{.kind = ParamKind::Whole,
                         .prompt = "With how many Isolated Vertices to Start",
                         .low = 1,
                         .lineArg = 0,
                         .kept = "r:ExtendedStartVertices",
                         .highFor = &b::StartHigh,
                         .refusalFor = &b::StartRefusal},
            CommandParam{.kind = ParamKind::Whole,
                         .prompt = "How many Lines to Add in each Step",
                         .low = 1,
                         .lineArg = 1,
                         .kept = "r:ExtendedStepLines",
                         .highFor = &b::StepHigh,
                         .refusalFor = &b::StepRefusal},
            CommandParam{.kind = ParamKind::Real,
                         .prompt = "Probability to Add New Lines",
                         .low = 0,
                         .high = 1,
                         .refusal = "Input Probability to Add new Lines [0..1].",
                         .lineArg = 2,
                         .kept = "r:ExtendedAddProbability",
                         .keptDecimals = 5,
                         .proposedDecimals = 5,
                         .runsTyped = true},
            CommandParam{.kind = ParamKind::Real,
                         .prompt = "Probability to Rewire Lines",
                         .low = 0,
                         .lineArg = 3,
                         .kept = "r:ExtendedRewireProbability",
                         .keptDecimals = 5,
                         .proposedDecimals = 5,
                         .runsTyped = true,
                         .highFor = &b::RewireHigh,
                         .refusalFor = &b::RewireRefusal},
            SimpleQuestion("Network without multiple lines?", nullptr, simple)};
}

inline constexpr auto ExtendedModelSimpleParams = ExtendedModelParams(true);
inline constexpr auto ExtendedModelMultipleParams = ExtendedModelParams(false);

constexpr CommandDefinition ExtendedModelDefinition(CommandCode code,
                                                    std::span<const CommandParam> params) {
    return {.code = code,
            .grammar = "int int real real int",
            .caption = "Random Network: Extended Model",
            .params = params,
            .run = &RunExtendedModel,
            .result = CommandResult::NewNetwork};
}

inline constexpr CommandParam SmallWorldParams[] = {
    FormVertexCount(0, "", 0),
    {.kind = ParamKind::Whole,
     .prompt = "Number of Linked Neighbors on each Side of a Vertex",
     .low = 1,
     .lineArg = 1,
     .kept = "r:SmallWorldNeighbours",
     .highFor = &small_world_bounds::NeighboursHigh,
     .refusalFor = &small_world_bounds::NeighboursRefusal},
    {.kind = ParamKind::Real,
     .prompt = "Replacement Probability (0..1)",
     .ranged = false,
     .refusal = "Input Replacement Probability (0..1).",
     .lineArg = 2,
     .kept = "r:SmallWorldProbability",
     .keptDecimals = 6,
     .proposedDecimals = 6,
     .runsTyped = true,
     .refuses = &small_world_bounds::ProbabilityRefused},
};

} // namespace generator_params

inline constexpr CommandDefinition SmallWorldNetworkCommand{.code = SmallWorldCode,
                                                            .grammar = "int int real",
                                                            .caption = "Small World Random Network",
                                                            .params =
                                                                generator_params::SmallWorldParams,
                                                            .run = &RunSmallWorld,
                                                            .result = CommandResult::NewNetwork,
                                                            .keptWhenRun = true};

inline constexpr CommandDefinition ExtendedModelSimpleCommand =
    generator_params::ExtendedModelDefinition(ExtendedModelSimpleCode,
                                              generator_params::ExtendedModelSimpleParams);
inline constexpr CommandDefinition ExtendedModelCommand = generator_params::ExtendedModelDefinition(
    ExtendedModelCode, generator_params::ExtendedModelMultipleParams);

inline constexpr CommandDefinition FixedArcsSimpleCommand = generator_params::FixedArcsDefinition(
    FixedArcsSimpleCode, generator_params::FixedArcsSimpleParams);
inline constexpr CommandDefinition FixedArcsCommand =
    generator_params::FixedArcsDefinition(FixedArcsCode, generator_params::FixedArcsMultipleParams);
inline constexpr CommandDefinition FixedOutDegreeSimpleCommand =
    generator_params::FixedOutDegreeDefinition(FixedOutDegreeSimpleCode,
                                               generator_params::FixedOutDegreeSimpleParams);
inline constexpr CommandDefinition FixedOutDegreeCommand =
    generator_params::FixedOutDegreeDefinition(FixedOutDegreeCode,
                                               generator_params::FixedOutDegreeMultipleParams);

inline constexpr CommandDefinition CreateEmptyNetworkCommand{
    .code = EmptyNetworkCode,
    .grammar = "dim",
    .caption = "Create Empty Network",
    .params = generator_params::EmptyParams,
    .run = &RunEmptyNetwork,
    .result = CommandResult::NewNetwork,
    .dialog = CommandDialog::OneWholeNumber,
    .asksWhenPlayed = true};

inline constexpr CommandDefinition CompleteDirectedNetworkCommand{
    .code = CompleteDirectedCode,
    .grammar = "dim",
    .caption = "Create Complete Network",
    .params = generator_params::CompleteParams,
    .run = &RunCompleteDirectedNetwork,
    .result = CommandResult::NewNetwork,
    .dialog = CommandDialog::OneWholeNumber,
    .asksWhenPlayed = true};

inline constexpr CommandDefinition CompleteUndirectedNetworkCommand{
    .code = CompleteUndirectedCode,
    .grammar = "dim",
    .caption = "Create Complete Network",
    .params = generator_params::CompleteParams,
    .run = &RunCompleteUndirectedNetwork,
    .result = CommandResult::NewNetwork,
    .dialog = CommandDialog::OneWholeNumber,
    .asksWhenPlayed = true};

} // namespace vanzo
