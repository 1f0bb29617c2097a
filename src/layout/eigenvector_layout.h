// The eigenvector (spectral) layout: the vertices get the components of two
// or three eigenvectors of Delta*I minus the weighted Laplacian as their
// coordinates. The eigenvalues come from a Lanczos process with Sturm-
// sequence bisection, the eigenvectors from inverse iteration solved by
// conjugate gradients; neither matrix is stored.
#pragma once

#include "core/base/edition.h"

namespace vanzo {

class LayoutWindow;

// Eigenvalue number 0 is the constant vector's (Delta); number k >= 1 the
// (k+1)-th largest eigenvalue of Delta*I - L. e1 = 0 gives a 2D layout of
// e2 and e3. mode 'n', 's' or 'd' weighs the lines; steps > 0 the least
// number of Lanczos steps (0: chosen from n). True when the coordinates were
// set; only then is the log line written.
bool ComputeEigenvectorLayout(LayoutWindow& w, vint e1, vint e2, vint e3, char mode, int steps);
// Layout > EigenValues: the question, the layout, the normalisation question
// and the redraw.
void EigenvectorLayoutDialog(LayoutWindow& w);

} // namespace vanzo
