// The definitions of the network editor's line edits as their E lines replay
// them: ADDE and ADDA (a line added), DELE and DELA (deleted), CHVALA and
// CHVALE (a value changed), CHRNUMA and CHRNUME (a relation number changed).
// The editor (transform/network_window.h) writes these lines with
// LineEditLine; a replayed line edits the current network (token 2, mapped
// before the code is read) when both ends are its vertices, else it fails
// without a word, and logs the line again with the network's number and
// size, the numbers as read and the values as they stood in the line.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

#include <string>
#include <string_view>

namespace vanzo {

// "E 3 ADDE [4,7] (10)": the code, the network's number, the bracketed
// arguments and the network's size.
std::string LineEditLine(CommandCode code, const net1& net, std::string_view args);

template <bool IsEdge> bool RunAddLineEdit(CommandRun& r, std::span<const double> values);
template <bool IsEdge> bool RunDeleteLineEdit(CommandRun& r, std::span<const double> values);
template <bool IsEdge> bool RunLineValueEdit(CommandRun& r, std::span<const double> values);
template <bool IsEdge> bool RunLineRelationEdit(CommandRun& r, std::span<const double> values);

namespace line_edit_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
// The ends, then the relation and the values: any number the line carries.
inline constexpr CommandParam Ends[] = {{.ranged = false, .lineArg = 0},
                                        {.ranged = false, .lineArg = 1}};
inline constexpr CommandParam EndsRelationValue[] = {
    {.ranged = false, .lineArg = 0},
    {.ranged = false, .lineArg = 1},
    {.ranged = false, .lineArg = 2},
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 3}};
inline constexpr CommandParam EndsRelationTwoValues[] = {
    {.ranged = false, .lineArg = 0},
    {.ranged = false, .lineArg = 1},
    {.ranged = false, .lineArg = 2},
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 3},
    {.kind = ParamKind::Real, .ranged = false, .lineArg = 4}};

constexpr CommandDefinition Edit(CommandCode code, std::string_view grammar,
                                 std::span<const CommandParam> params,
                                 bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code, .grammar = grammar, .needs = NetworkNeeds, .params = params, .run = run};
}

} // namespace line_edit_params

inline constexpr CommandDefinition AddEdgeEditCommand =
    line_edit_params::Edit(AddeECode, "int int", line_edit_params::Ends, &RunAddLineEdit<true>);
inline constexpr CommandDefinition AddArcEditCommand =
    line_edit_params::Edit(AddaECode, "int int", line_edit_params::Ends, &RunAddLineEdit<false>);
inline constexpr CommandDefinition DeleteEdgeEditCommand = line_edit_params::Edit(
    DeleECode, "int int int kreal", line_edit_params::EndsRelationValue, &RunDeleteLineEdit<true>);
inline constexpr CommandDefinition DeleteArcEditCommand = line_edit_params::Edit(
    DelaECode, "int int int kreal", line_edit_params::EndsRelationValue, &RunDeleteLineEdit<false>);
inline constexpr CommandDefinition ArcValueEditCommand =
    line_edit_params::Edit(ChvalaECode, "int int int kreal kreal",
                           line_edit_params::EndsRelationTwoValues, &RunLineValueEdit<false>);
inline constexpr CommandDefinition EdgeValueEditCommand =
    line_edit_params::Edit(ChvaleECode, "int int int kreal kreal",
                           line_edit_params::EndsRelationTwoValues, &RunLineValueEdit<true>);
inline constexpr CommandDefinition ArcRelationEditCommand =
    line_edit_params::Edit(ChrnumaECode, "int int int kreal kreal",
                           line_edit_params::EndsRelationTwoValues, &RunLineRelationEdit<false>);
inline constexpr CommandDefinition EdgeRelationEditCommand =
    line_edit_params::Edit(ChrnumeECode, "int int int kreal kreal",
                           line_edit_params::EndsRelationTwoValues, &RunLineRelationEdit<true>);

} // namespace vanzo
