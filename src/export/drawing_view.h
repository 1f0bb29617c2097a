// What the Draw window shows, as the exports read it: a copy of the window's
// drawing options that the window fills (TForm8::View) before an export. The
// exports know nothing else of the window.
#pragma once

#include "core/base/edition.h"
#include "core/model/zoom_rect.h"
#include "platform/color.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vanzo {

struct Session;
struct clu1;
struct net1;
struct vec;

struct DrawingView {
    Session* session = nullptr;
    Session& S() const { return *session; }

    // The current network when it can be drawn, else nullptr.
    net1* network = nullptr;
    ZoomRect zoom;
    // The picture shows the current partition, the current vector.
    bool partitionShown = false;
    bool vectorShown = false;
    vec* secondVector = nullptr;
    // The second and third partitions the picture uses (nullptr when their
    // sizes do not match), and whether the options ask for them.
    clu1* secondPartition = nullptr;
    clu1* thirdPartition = nullptr;
    bool secondPartitionWanted = false;
    bool thirdPartitionWanted = false;

    // Mark Vertices Using: the mode (1 labels, 2 numbers, ...) and its checks.
    std::uint8_t markVerticesUsing = 1;
    bool markVectorValues = false;
    bool markSecondPartitionClusters = false;
    bool markSecondPartitionSymbols = false;
    bool markClusterOnly = false;
    // The members of the current cluster (index vertex, 1 a member) when
    // Mark Cluster Only is on and some member is in the network; else empty.
    std::vector<std::uint8_t> clusterMarks;

    // Lines: which kinds are drawn, coloured by relation number, with widths
    // by value, in grey, the arrows in the middle, the relations drawn
    // (empty: all) and the largest absolute line value.
    bool drawEdges = true, drawArcs = true;
    bool edgeColorByRelation = false, arcColorByRelation = false;
    bool differentWidths = false;
    bool greyScale = false;
    bool arrowsInTheMiddle = false;
    std::vector<std::pair<std::int64_t, std::int64_t>> relationsToDraw;
    // Mark Lines with Labels, with Values.
    bool lineLabels = false, lineValues = false;
    double maxAbsLineValue = 1e-7;

    // Fonts and labels.
    double fontSize = 8;
    bool boldFont = false;
    bool fontColorBySecondPartition = false, fontColorBySecondPartitionShown = false;
    bool fontSizeByThirdPartition = false, fontSizeByThirdPartitionShown = false;
    bool symbolColorByThirdPartition = false;
    std::int64_t labelStart = 1, labelStop = 999999;
    int decimalPlaces = 2;
    bool listFontBold = true;

    Color vertexColor = 0, edgeColor = 0, arcColor = 0, fontColor = 0, fontLinesColor = 0;

    // Previous/Next > Apply to: what a step to the next objects advances.
    bool stepNetworks = false, stepPartitions = false, stepVectors = false;

    // The Export menu's options the picture writers read.
    bool svgControls = false;     // the SVG export writes the picture controls
    bool lineValueColors = false; // Use Colors of line values
    bool createAlsoPdf = false;
    std::function<std::string()> inkscapePath;

    // Steps the window to the next objects of its Apply to choice and gives
    // what it shows then.
    std::function<DrawingView()> stepToNext;
};

} // namespace vanzo
