// GraphML files, minimal (labels, values, relations) or complete (every
// drawing attribute of the vertices and lines). The files are well-formed
// XML: every text and attribute is escaped, the title cannot break its
// comment, and a network without lines still lists its nodes.
#pragma once

#include "core/files/foreign_format_settings.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "foreign/foreign_output.h"

#include <chrono>
#include <string>

namespace vanzo {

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
