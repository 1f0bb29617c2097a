// Agglomerative hierarchical clustering of the vertices of a network read
// as a matrix of dissimilarities, by the Lance-Williams update, with its
// dendrogram picture, the permutation of the leaves in dendrogram order and
// the hierarchy of merges.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/objects.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode HierarchicalClusteringEpsCode{'H', "HIERCLEPS"};
inline constexpr CommandCode HierarchicalClusteringSvgCode{'H', "HIERCLSVG"};

enum ClusteringMethod : int {
    MethodGeneral = 1,
    MethodMinimum = 2,
    MethodMaximum = 3,
    MethodAverage = 4,
    MethodWard = 5,
    MethodWard2 = 6,
};

struct LanceWilliams {
    double a1 = 0, a2 = 0, b = 0, g = 0;
};

// Merge s (1-based, s = 1..n-1): its height and its two children, the
// larger first (p first on equal sizes); a vertex is its number, the
// cluster of merge t is -t. In the hierarchy the node of merge t has the
// id 100000 + t.
struct MergeStep {
    double height = 0;
    std::int64_t left = 0, right = 0;
};
inline constexpr std::int64_t ClusterIdBase = 100000;

// The hierarchy of the merges under tree's root (the last merge): each
// node named by its id and " [" height "]", each vertex a leaf "v" number
// holding it.
void BuildMergeTree(hier& tree, const std::vector<MergeStep>& merges);

// The upper triangle with diagonal of the n by n dissimilarities.
class DissimilarityTriangle {
public:
    // False when the n(n+1)/2 entries cannot be held (nothing allocated).
    bool Allocate(Session& s, vint n);
    // Filled from the lines of net: a pair without a line is 0; of several
    // lines joining a pair the one read last counts (the newest first,
    // then from the oldest on).
    void Fill(const net1& net);
    double& At(vint i, vint j);
    vint Size() const { return n_; }

private:
    vint n_ = 0;
    std::vector<double> d_;
};

// The coefficients a method starts with (General: the four given, or
// 0.625, 0.625, -0.25, 0 when all are near 0).
LanceWilliams StartCoefficients(int method, LanceWilliams given);
// Runs the clustering on d (changed in place); n - 1 merges. d must hold
// the squares already for Ward^2.
std::vector<MergeStep> ClusterByLanceWilliams(DissimilarityTriangle& d, int method,
                                              LanceWilliams coefficients);

// "General 0.62 0.62 -0.25 0.00", "Minimum", ..., "Ward^2".
std::string ClusteringMethodText(int method, const LanceWilliams& c);

// The file name without its extension: a name whose fourth-last
// character is "." loses its last four characters.
std::string DendrogramBaseName(const std::string& fileName);

struct DendrogramSettings {
    int step = 8, fontSize = 7, start = 95, width = 445, lineWidth = 1, labelLength = 10;
    double dmin = 0, dmax = 0;
};
// The dendrogram edits of the options for n leaves and the last merge's
// height (used when the maximum distance is the default).
DendrogramSettings ReadDendrogramSettings(const Session& s, vint n, double lastHeight);

// The command: a new current permutation and hierarchy, the EPS picture
// (with svg: the SVG and PDF made by the Inkscape program given), one log
// line. labelsOrNumbers: 1 labels, 2 numbers. False when the picture file
// could not be written (then nothing is left behind) or the
// dissimilarities cannot be held.
bool HierarchicalClustering(Session& s, int method, const std::string& fileName,
                            int labelsOrNumbers, LanceWilliams coefficients, bool svg = false,
                            const std::string& inkscape = "");

} // namespace vanzo
