// The connection types of shrinking: an arc joins two cluster vertices when
// the block of lines between the two clusters has the chosen type (Null,
// Complete, Row-/Col-Dominant, Row-/Col-Regular, Regular, Row-/Col-
// Functional, Degree Density), and arcs join single vertices and clusters by
// the same tests on their lines.
#pragma once

#include "core/model/network.h"
#include "transform/shrink.h"

#include <cstdint>
#include <optional>

namespace vanzo {

// The connection types, numbered as the Options window numbers them; a
// shrinking rule is minus the number.
enum class ShrinkConnection {
    Null = 1,
    Complete = 2,
    RowDominant = 3,
    ColDominant = 4,
    RowRegular = 5,
    ColRegular = 6,
    Regular = 7,
    RowFunctional = 8,
    ColFunctional = 9,
    DegreeDensity = 10,
};
// The type numbered type (1..10); none for any other number.
std::optional<ShrinkConnection> ShrinkConnectionNumbered(std::int64_t type);

// The bytes the tables of a connection type take for C clusters beyond the
// per-line counts: one flag per ordered pair of clusters.
std::int64_t ShrinkRuleFlagCount(vint clusters);

// Adds the lines of result (already made with its vertices): the lines
// between single vertices copied with value 1, then the arcs the type
// decides; density is read by DegreeDensity only. The counts of a
// vertex's lines to each cluster are gathered one row at a time from the
// lines at that row, so no table of vertices by clusters is held.
void ShrinkLineCounts(const net1& source, net1& result, const IntArray& clusters,
                      const ShrinkNumbering& numbering, const IntArray* marks,
                      ShrinkConnection type, double density);

} // namespace vanzo
