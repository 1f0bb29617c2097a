// GraphML files, minimal (labels, values, relations) or complete (every
// drawing attribute of the vertices and lines). The files are well-formed
// XML: every text and attribute is escaped, the title cannot break its
// comment, and a network without lines still lists its nodes.
#pragma once

#include "core/foreign_output.h"
#include "core/network.h"
#include "core/objects.h"

#include <chrono>
#include <string>

namespace vanzo {

// The defaults of the complete form's keys: the export options window's
// settings, here with that window's initial values.
struct GraphMLKeyDefaults {
    std::string shape = "ellipse"; // a5
    std::string xFactor = "1.00";  // a6
    std::string yFactor = "1.00";  // a7
    std::string interiorColor = "LightOrange";
    std::string borderColor = "Brown";
    std::string borderWidth = "1";
    std::string labelColor = "Maroon";
    std::string labelAngle = "0";
    std::string labelRadius = "20";
    std::string labelPhi = "285";
    std::string fontSize = "15";
    std::string symbolSize = "1";
    std::string edgeWidth = "2";
    std::string edgeColor = "MidnightBlue";
    std::string edgePattern = "Solid";
    std::string arrowSize = "1";
    std::string angle1 = "0";
    std::string velocity1 = "1";
    std::string angle2 = "0";
    std::string velocity2 = "1";
    std::string arrowPosition = "0";
    std::string edgeLabelPosition = "0.5";
    std::string edgeLabelRadius = "10";
    std::string edgeLabelPhi = "90";
    std::string edgeLabelColor = "Black";
    std::string edgeLabelAngle = "0";
    std::string edgeFontSize = "15";
};

inline constexpr const char* ProgramWebAddress = "https://vanzo.example.org/";

struct GraphMLOptions {
    bool complete = false; // format 9
    GraphMLKeyDefaults defaults;
    // The VertexIDs that name the nodes in the large editions, or nullptr.
    const clu1* vertexIds = nullptr;
    // The time written into the creation-date comment.
    std::chrono::system_clock::time_point now{};
};

void WriteGraphMLFile(const ForeignOutput& out, const net1& net, const GraphMLOptions& options);

} // namespace vanzo
