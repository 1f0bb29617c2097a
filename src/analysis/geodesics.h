// Geodesics matrices: for every ordered pair of vertices the length of a
// shortest path (number of lines) and the number of shortest paths, as two
// new networks. Any line is a step, whatever its value; arcs are followed
// from tail to head, edges both ways. The diagonal holds the shortest closed
// walks through each vertex and their number.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode GeodesicsCode{'N', "GEODES"};

// The menu refuses networks of this many vertices and more ("less than").
inline constexpr vint GeodesicsVertexLimit = 5000;

struct Geodesics {
    vint n = 0;
    // Row-major, (r - 1) n + (c - 1); length -1: not reachable.
    std::vector<std::int32_t> length;
    std::vector<double> count;
    bool completed = true;
    std::int32_t Length(vint r, vint c) const { return length[Cell(r, c)]; }
    double Count(vint r, vint c) const { return count[Cell(r, c)]; }
    std::size_t Cell(vint r, vint c) const {
        return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(n) +
               static_cast<std::size_t>(c - 1);
    }
};

// progress(done) after every 10th start vertex; false stops the work.
Geodesics ComputeGeodesics(const net1& net, const std::function<bool(vint done)>& progress);

// The dense matrix of summed line values (n x n, row-major from cell 1, 1):
// an arc adds its value at (tail, head), an edge at both (i, j) and (j, i).
std::vector<double> ConvertNetworkToMatrix(const net1& net);

// The command on the current network: the length network, then the count
// network, which stays current. False (nothing made) when refused,
// cancelled or interrupted.
bool GeodesicsMatricesCommand(Session& s);

} // namespace vanzo
