// The eigenvector (spectral) layout: the vertices get the components of two
// or three eigenvectors of Delta*I minus the weighted Laplacian as their
// coordinates. The eigenvalues come from a Lanczos process with Sturm-
// sequence bisection, the eigenvectors from inverse iteration solved by
// conjugate gradients; neither matrix is stored.
#pragma once

#include "core/base/edition.h"
#include "core/model/network.h"

#include <functional>
#include <span>
#include <vector>

namespace vanzo {

class LayoutWindow;
class Random;
struct Session;

// Eigenvalue number 0 is the constant vector's (Delta); number k >= 1 the
// (k+1)-th largest eigenvalue of Delta*I - L. e1 = 0 gives a 2D layout of
// e2 and e3. mode 'n', 's' or 'd' weighs the lines; steps > 0 the least
// number of Lanczos steps (0: chosen from n). random gives the Lanczos
// start; letEventsThrough is called at every Lanczos step when set.
struct EigenvectorLayoutOptions {
    vint e1 = 0;
    vint e2 = 1;
    vint e3 = 2;
    char mode = 'n';
    int steps = 0;
    Random* random = nullptr;
    std::function<void()> letEventsThrough;
};

enum class EigenvectorRefusal { None, ZeroValue, NoEigenvalue, NotConverged, NotEnough };

// The eigenvalues found (numbers moved up past multiple values in e) and,
// unless refused, the coordinates x, y, z of vertices 1..n (z 0.5 in 2D).
struct EigenvectorLayout {
    EigenvectorRefusal refusal = EigenvectorRefusal::None;
    bool exhausted = false; // the Lanczos process met beta = 0
    vint e[3] = {0, 0, 0};
    double lambda[3] = {0, 0, 0};
    std::vector<double> x, y, z;
};
EigenvectorLayout ComputeEigenvectorLayout(const net1& net,
                                           const EigenvectorLayoutOptions& options);
// The Lanczos line, the refusal or the eigenvalues asked for.
void ReportEigenvectorLayout(Session& s, const EigenvectorLayoutOptions& options,
                             const EigenvectorLayout& layout);
// On the network laid out: true when the coordinates were set; only then is
// the log line written.
bool EigenvectorLayoutCommand(LayoutWindow& w, vint e1, vint e2, vint e3, char mode, int steps);
// Layout > EigenValues' question, proposing the answer accepted last (its
// item shows it): 2 or 3 eigenvalue numbers above 0, the third "s" for
// none, and after the token holding "s" the least number of Lanczos steps
// (at most 500). It gives e1 <= e2 <= e3 (0 for none), the window's values
// of lines and the steps in `values`; false on Cancel or a refused answer.
bool AskSelectedEigenvalues(LayoutWindow& w, std::span<double> values);
// After the item's layout: the layout fitted to [0, 1] on each axis when
// the user says so.
void NormalizeEigenvectorLayoutWhenAsked(LayoutWindow& w);

} // namespace vanzo
