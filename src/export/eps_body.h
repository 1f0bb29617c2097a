// The body of an EPS or PS picture: the drawing commands between the prolog
// and the trailer. Two opening lines set the label font, the line pass draws
// every shown line with its arrowhead and label, the dash pattern goes back
// to solid, and the vertex pass draws every vertex with its label and
// cluster mark.
#pragma once

#include "export/export_state.h"
#include "export/line_draw_attr.h"
#include "export/vertex_drawing.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vanzo {

// What the Draw window gives the body; vertex-indexed arrays start at
// vertex 1 (index 0 unused) unless said otherwise.
struct EpsBodySources {
    LineAttrContext lineCtx; // its net, vertexAttrs and shapes are the picture's
    bool drawEdges = true, drawArcs = true;
    std::function<bool(std::int32_t)> relationShown;          // empty: every relation
    std::function<std::string(const lines&)> lineDescription; // empty: none
    VertexDrawingSources vertex;
    std::vector<std::pair<double, double>> layout; // layout x, y of each vertex
    std::vector<std::string> vertexLabels;
    VertexLabelSources labels; // vectors and partitions below are indexed from 0
    double lfos = 10;          // the line label font size option
    // "Mark Cluster Only" with the members of a current, non-empty cluster.
    bool markClusterOnly = false;
    std::vector<bool> clusterMembers; // index vertex - 1; empty: no such cluster
    // Cluster marks of the second partition.
    bool clustersOfSecond = false;
    bool symbolsOfSecond = false;
    std::vector<std::int64_t> second;
    bool thirdForSymbolColor = false;
    std::vector<std::int64_t> third;
    bool usePartition = false;
    std::vector<std::int64_t> first;
    PaletteOrder vertexOrder{};
    double symbolSize = 1;
    std::string symbolChars;
};

// The whole body into w.body; w's current values start as the writer's.
void WriteEpsBody(TWriterState& w, const EpsBodySources& src);

} // namespace vanzo
