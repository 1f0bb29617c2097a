// Just before a vertex is drawn its attributes become the writer's current
// vertex values; an EPS picture gets a line for each value that changed.
// Also the label text of a vertex in SVG pictures.
#pragma once

#include "export/export_state.h"
#include "export/palette.h"
#include "export/vertex_draw_attr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vanzo {

// What the Draw window gives the drawing of each vertex, indexed by vertex
// number - 1. A partition is used only when it has a cluster per vertex.
struct VertexDrawingSources {
    bool svg = false;
    bool rgbColors = false;
    double pageHeight = 0;
    double fosOption = 15; // the export options' vertex label font size
    // "Use Second Partition for FontColor" shown and checked: its clusters.
    std::vector<std::int64_t> fontColorClusters;
    // "Use Third Partition for FontSize" shown and checked: its clusters.
    std::vector<std::int64_t> fontSizeClusters;
    PaletteOrder symbolsOrder{};
};

// Makes vertex v (1-based) of attrs (index = vertex number) current in w;
// layoutX and layoutY are its layout coordinates, for radial labels.
void PrepareVertexDrawing(TWriterState& w, const std::vector<TVertexDrawAttr>& attrs,
                          std::int64_t v, double layoutX, double layoutY,
                          const VertexDrawingSources& sources);

// What the SVG writers show as a vertex's label and tooltip.
struct VertexLabelSources {
    int vertexLabelMode = 0;        // 1 labels, 2 numbers
    std::int64_t subLabelStart = 1; // 1-based characters of "Show SubLabel"
    std::int64_t subLabelStop = 999999;
    bool vectorValues = false;
    int decimals = 2;
    std::vector<double> vector1; // used only with a value per vertex
    std::vector<double> vector2;
};

// The text is XML-encoded ("<", "&", quotes and every character above 127
// as references), fit for element content and attribute values.
std::string VertexLabelText(const std::string& label, std::int64_t v, bool withVectorValues,
                            const VertexLabelSources& sources);

} // namespace vanzo
