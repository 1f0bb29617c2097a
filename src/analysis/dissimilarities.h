// Dissimilarities of vertices: from their neighbourhoods in a network (d1 to
// d4), from the values of their lines (d5, d6, corrected Euclidean and
// Manhattan), or from the values a set of vectors gives them (Euclidean,
// Manhattan, Canberra, (1-Cosine)/2). Measures are numbered 1..10 in that
// order.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode NetworkDissimilarityCode{'N', "DISS"};
inline constexpr CommandCode LineDissimilarityCode{'N', "DISSIMLINE"};
inline constexpr CommandCode VectorDissimilarityCode{'N', "DISSVEC"};

enum DissimilarityMeasure : int {
    MeasureD1 = 1,
    MeasureD4 = 4,
    MeasureD5 = 5,
    MeasureD6 = 6,
    MeasureEuclidean = 7,
    MeasureManhattan = 8,
    MeasureCanberra = 9,
    MeasureCosine = 10,
};

struct DissimilarityParameters {
    int measure = 1;            // 1..6
    int direction = 2;          // d1 to d4: 0 Input, 1 Output, 2 All
    bool includeVertex = false; // d1 to d4: every vertex is its own neighbour
    bool normalize = false;     // d5, d6: each vertex's in and out values sum to 1
    int p = 1;                  // d5, d6: the weight of the correction terms
};

// d(u, v) for a fixed u and any v of one network. d1 to d4 compare the
// neighbourhoods of u and v, with u and v exchanging places in v's (a line
// of v to u counts as one to v, a loop of v as one to u); each of several
// lines between two vertices counts on its own. d5 and d6 compare the sums
// of line values entering and leaving u and v, by other end. Working memory
// is a few arrays of n entries; a call costs the lines of u and v.
class NeighbourhoodDissimilarity {
public:
    NeighbourhoodDissimilarity(const net1& net, const DissimilarityParameters& parameters);
    void SetRow(vint u);
    double To(vint v);

private:
    // The sums of values entering (in) and leaving (out) one vertex, by
    // other end, and the ends that have one.
    struct ValueRows {
        std::vector<double> in, out;
        std::vector<vint> touched;
        std::vector<std::uint8_t> seen;
    };
    void FillValues(vint x, ValueRows& rows);
    void ClearValues(ValueRows& rows);
    double SetMeasure(vint v);
    double ValueMeasure(vint v);

    const net1& net_;
    DissimilarityParameters par_;
    vint u_ = 0;
    // d1 to d4: u's marks for entering (0) and leaving (1) lines; one set
    // (0) when not All.
    std::vector<std::uint8_t> marks_[2];
    std::vector<vint> marked_;
    std::int64_t a_ = 0;
    double maxDegrees_ = 0; // d1: the largest and second largest degree
    ValueRows rowU_, rowV_;
};

// One of the vector measures over the values x and y of two vertices.
double VectorDissimilarity(int measure, const std::vector<double>& x, const std::vector<double>& y);

// " [Input] ", " [Output] ", " [All] " (d1 to d4) or " [p=1] ", " [norm, p=1] ".
std::string DissimilarityTitleTag(const DissimilarityParameters& parameters);
// "Euclidean", "Manhattan", "Canberra" or "(1-Cosine)/2".
std::string VectorMeasureName(int measure);

// Among the members of the current cluster: a new current network of the
// members (no lines at first) whose lines carry the dissimilarities above
// 0.0001 (edges once per pair with undirected, else arcs both ways); with
// reportMatrix the matrix in the Report. False when the cluster is empty
// (silently) or a member is not a vertex (with a warning).
bool NetworkDissimilaritiesCommand(Session& s, const DissimilarityParameters& parameters,
                                   bool undirected, bool reportMatrix);
// Each line of the current network (or of a copy, which becomes current)
// gets the dissimilarity of its ends as its value; all values are computed
// from the lines as they were.
void LineDissimilaritiesCommand(Session& s, const DissimilarityParameters& parameters,
                                bool asNewNetwork);
// The checks of the vector measures: a network, a cluster with members and
// a vector ("Network, Vector(s), and Cluster with Vector numbers needed."),
// every listed vector of the network's size ("All Vectors must be of the
// same dimension as Network.").
bool VectorDissimilaritiesPossible(Session& s);
// The two checks apart, without a word: the objects there, and every listed
// vector of the network's size (true when the objects are missing).
bool HasVectorDissimilarityObjects(const Session& s);
bool ListedVectorsFitNetwork(const Session& s);
// Each line gets the dissimilarity of its ends over the vectors whose
// numbers the current cluster holds.
void VectorDissimilaritiesCommand(Session& s, int measure, bool asNewNetwork);

} // namespace vanzo
