// The layout of the current network as a VRML 1.0 scene (".wrl"): lines as
// cylinders or bars with a cone on each arc, vertices as spheres, ellipsoids
// or boxes inside web anchors.
#pragma once

#include <string>

namespace vanzo {

struct DrawingView;
struct SceneExportOptions;

struct SceneArguments {
    std::string fileName;
    bool usePartition = false;
    bool useVector = false;
    float vertexSize = 0.15f; // the options' vertex size x 0.15
    float lineWidth = 0.04f;  // the options' line width x 0.04
    std::string background = "No";
    int labelMode = 1;
    bool drawArcs = true, drawEdges = true;
};

// Writes the scene and appends its log line; false when the file cannot be
// created (the warning was shown) or written.
bool ExportVrml(const DrawingView& w, const SceneExportOptions& options, const SceneArguments& a);

} // namespace vanzo
