// The layout of the current network as a Kinemage file (".kin"): points in
// sphere, label or ball lists, arcs as arrow lists and edges as vector
// lists, in animated groups: the current network, a series of networks, or
// one group per relation.
#pragma once

#include <string>

namespace vanzo {

struct DrawingView;
struct SceneExportOptions;
struct clu1;

// Which networks a Kinemage file shows. The number is the MAGE line's; any
// number other than 0 and 2 makes the series.
enum class KinemageScope : int { CurrentNetwork = 0, Series = 1, Relations = 2 };

// What stands for a vertex: the number is the filter of the save dialog and
// the MAGE line's kind; any number other than 1 and 2 draws balls (and is
// logged as it was given).
enum class KinemageKind : int { Spheres = 1, Labels = 2, Balls = 3 };

struct KinemageArguments {
    std::string fileName;
    KinemageKind kind = KinemageKind::Spheres;
    bool usePartition = false;
    bool useVector = false;
    float resizeFactor = 1;
    int labelMode = 1;
    int neighbourClusters = 1;
    clu1* classPartition = nullptr;
    clu1* colorPartition = nullptr;
    bool drawArcs = true, drawEdges = true;
    KinemageScope scope = KinemageScope::CurrentNetwork;
};

// Writes the file and appends its log line; false when the file cannot be
// created or written, or the partition's clusters give too many groups.
bool ExportKinemage(const DrawingView& w, const SceneExportOptions& options, KinemageArguments a);

} // namespace vanzo
