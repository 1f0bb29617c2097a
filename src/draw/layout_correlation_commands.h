// The definition of the Draw window's Info > Correlation (Layout,
// Geodesics)* and its LAYOUTCORR macro row (draw/layout_info.h): the
// correlation of the layout's distances with the shortest-path distances, for
// networks of 4 to 49999 vertices; without a network the item says the
// second. In the large editions the line does nothing.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunLayoutCorrelation(CommandRun& r, std::span<const double> values);

namespace layout_correlation_params {

// Fewer than 4 vertices are refused; no network passes to the next need.
bool HasNoFewerThanFourVertices(const Session& s);
bool HasFewerThan50000Vertices(const Session& s);

inline constexpr Need Needs[] = {
    {&HasNoFewerThanFourVertices, "Option can be used for networks with at least 4 vertices."},
    {&HasFewerThan50000Vertices,
     "Option can be used for networks with less than 50000 vertices only."}};

} // namespace layout_correlation_params

inline constexpr CommandDefinition LayoutCorrelationCommand{.code = LayoutCorrCode,
                                                            .grammar = "net",
                                                            .needs =
                                                                layout_correlation_params::Needs,
                                                            .run = &RunLayoutCorrelation};

} // namespace vanzo
