// The dense n x n work of VOS mapping on plain types: the similarities
// normalised by association strength, the pseudo-inverse of their
// Laplacian, the Guttman-transform steps and the principal axes of the
// result. The only unit of VOS mapping that uses the matrix library; it
// does not depend on the width of vertex numbers.
#pragma once

#include "core/numeric/dense_matrix.h"

#include <cstddef>
#include <memory>

namespace vanzo {

class VosSolver {
public:
    explicit VosSolver(std::size_t n);
    ~VosSolver();
    VosSolver(const VosSolver&) = delete;
    VosSolver& operator=(const VosSolver&) = delete;

    // A line of value between points i and j (0-based): its absolute value
    // adds to their similarity.
    void AddSimilarity(std::size_t i, std::size_t j, double value);
    // The similarities divided by the association strength; false, with
    // zeroRow the first point, when a point has no similarity at all.
    bool Normalise(std::size_t& zeroRow);
    // The Laplacian of the similarities, ready to invert.
    void BuildLaplacian();
    // Its pseudo-inverse; false when it is singular.
    bool Invert();
    // One step of the points X (n x dim): the quality of X into quality,
    // then X moved by the Guttman transform; false (X unchanged) when two
    // points of X coincide.
    bool Step(DenseMatrix& X, double& quality);
    // X scaled to a mean distance of 1, centred, turned to its principal
    // axes, each axis oriented so that its smallest value comes before its
    // largest in point order.
    static DenseMatrix PrincipalAxes(const DenseMatrix& X);

private:
    struct State;
    std::unique_ptr<State> st_;
};

} // namespace vanzo
