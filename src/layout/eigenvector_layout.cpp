/*
 * Computes coordinates from eigenvectors of S = W - D + delta I, where W holds the line weights, D
 * the weighted degrees and delta the largest degree. ComputeEigenvectorLayout finds the selected
 * eigenvalues by Lanczos steps and bisection, then an eigenvector for each by conjugate gradients,
 * and returns the vectors or a refusal. EigenvectorLayoutCommand reports the outcome and writes
 * the vertex records on success alone. Eigenvalue numbers count down from the largest, with 0
 * standing for the constant vector's; they must be in ascending order, as AskSelectedEigenvalues
 * hands them over.
 */
#include "layout/eigenvector_layout.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/drawing_walks.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "layout/layout_menus.h"
#include "layout/layout_run.h"
#include "layout/layout_transforms.h"
#include "layout/layout_window.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace vanzo {

namespace {

using Vec = std::vector<double>; // 1..n

double Dot(const Vec& a, const Vec& b) {
    double s = 0;
    for (std::size_t i = 1; i < a.size(); ++i)
        s += a[i] * b[i];
    return s;
}

double Norm(const Vec& a) {
    return std::sqrt(Dot(a, a));
}

// The weighted network in matrix form, with the solvers that work on it. n, lines, degree, delta
// and random must be set before the solvers run.
struct Spectral {
    vint n = 0;
    struct Line {
        std::size_t i, j;
        double w;
    };
    std::vector<Line> lines;
    Vec degree;
    double delta = 0;
    Random* random = nullptr;
    const std::function<void()>* letEventsThrough = nullptr;
    bool exhausted = false; // a Lanczos step met beta = 0

    // q := S p = W p - D p + delta p.
    void MultiplyShifted(const Vec& p, Vec& q) const {
        q.assign(p.size(), 0);
        for (const Line& l : lines) {
            if (l.i == l.j) {
                // A loop counts twice here as it does in degree, so every row of W - D sums to 0
                // and S maps the constant vector to delta times itself.
                q[l.i] += 2 * l.w * p[l.i];
            } else {
                q[l.i] += l.w * p[l.j];
                q[l.j] += l.w * p[l.i];
            }
        }
        for (std::size_t v = 1; v < p.size(); ++v)
            q[v] += (delta - degree[v]) * p[v];
    }
    // q := T p = S p + delta p - 2 delta (sum p).
    void MultiplyLanczos(const Vec& p, Vec& q) const {
        MultiplyShifted(p, q);
        double sum = 0;
        for (std::size_t v = 1; v < p.size(); ++v)
            sum += p[v];
        // Moves the constant vector out of the way: its eigenvalue delta in S becomes 2 delta (1 -
        // n), not above 0, while the other eigenvalues go up by delta. With non-negative weights
        // those then lie in 0 to 2 delta, the interval searched by Bisect.
        for (std::size_t v = 1; v < p.size(); ++v)
            q[v] += delta * p[v] - 2 * delta * sum;
    }
    double Rayleigh(const Vec& p) const {
        Vec q;
        MultiplyShifted(p, q);
        const double pp = Dot(p, p);
        return pp == 0 ? 0 : Dot(p, q) / pp;
    }
    Vec RandomUnit() const {
        Vec p(static_cast<std::size_t>(n) + 1, 0);
        for (std::size_t v = 1; v < p.size(); ++v)
            p[v] = random->NextDouble();
        const double len = Norm(p);
        for (double& x : p)
            x /= len;
        return p;
    }

    // Diagonal and off-diagonal of the tridiagonal matrix built by Lanczos, from index 1; beta[m]
    // joins rows m and m + 1.
    std::vector<double> alpha, beta;

    // Counts the eigenvalues above x of the leading m by m tridiagonal matrix by the signs of its
    // leading minors (a Sturm sequence): each pair of neighbours with equal signs adds one. With
    // alpha 3, 1, beta 1 and x = 1 the minors are 1, 2, -1, one agreement; of the eigenvalues 3.41
    // and 0.59 one is indeed above 1.
    vint CountAbove(int m, double x) const {
        double p0 = 1, p1 = alpha[1] - x;
        vint count = p1 >= 0 ? 1 : 0;
        if (p1 == 0 && m == 1)
            count = 0;
        for (int i = 1; i < m; ++i) {
            double p2 = (alpha[static_cast<std::size_t>(i) + 1] - x) * p1 -
                        beta[static_cast<std::size_t>(i)] * beta[static_cast<std::size_t>(i)] * p0;
            const double scale = std::max(std::abs(p2), std::abs(p1));
            if (scale > 0) {
                // Dividing both by one positive number keeps their signs and ratio and stops them
                // from overflowing over many steps.
                p2 /= scale;
                p1 /= scale;
            }
            if ((p2 >= 0) == (p1 >= 0) && !(p2 == 0 && i + 1 == m))
                ++count;
            p0 = p1;
            p1 = p2;
        }
        return count;
    }
    // The (j + 1)-th largest eigenvalue, by halving the interval until it is shorter than 1e-8.
    // When too few eigenvalues lie above lo, the result closes in on lo.
    double Bisect(int m, vint j, double lo, double hi) const {
        double mid = lo;
        do {
            mid = (lo + hi) / 2;
            if (CountAbove(m, mid) > j)
                lo = mid;
            else
                hi = mid;
        } while (std::abs(hi - lo) >= 1e-8);
        return mid;
    }

    // The eigenvalues (of S) of the numbers e1 <= e2 <= e3.
    void Lanczos(int m0, const vint e[3], double lambda[3]) {
        alpha.assign(502, 0);
        beta.assign(502, 0);
        double previous[3] = {0, 0, 0};
        double change = 1;
        Vec q = RandomUnit(), t, r, prev;
        MultiplyLanczos(q, t);
        alpha[1] = Dot(q, t);
        r = t;
        for (std::size_t v = 1; v < r.size(); ++v)
            r[v] -= alpha[1] * q[v];
        beta[1] = Norm(r);
        prev = q;
        exhausted = false;
        auto estimate = [&](int m) {
            double mu[3];
            // mu lies delta above the eigenvalue of S. Number 0 needs no search: 2 delta makes its
            // lambda delta, the constant vector's value. As the numbers ascend the values descend,
            // so each one found narrows the interval for the next; equal numbers copy the value
            // and so agree exactly.
            mu[0] = e[0] == 0 ? 2 * delta : Bisect(m, e[0] - 1, 0, 2 * delta);
            mu[2] = e[2] == e[0] ? mu[0] : Bisect(m, e[2] - 1, 0, mu[0]);
            mu[1] = e[1] == e[0] ? mu[0] : e[1] == e[2] ? mu[2] : Bisect(m, e[1] - 1, mu[2], mu[0]);
            change = 0;
            bool missing = false;
            for (int k = 0; k < 3; ++k) {
                lambda[k] = mu[k] - delta;
                change = std::max(change, std::abs(lambda[k] - previous[k]));
                previous[k] = lambda[k];
                // Here mu is about 0: Bisect ran down to its lower end without finding the
                // eigenvalue.
                missing = missing || std::abs(lambda[k] + delta) <= 1e-5;
            }
            // A wanted eigenvalue the small matrix does not hold yet is no
            // converged estimate while the Krylov space can still grow.
            if (missing && m < n)
                change = 1;
        };
        // The loop below starts at step 2, so a first estimate after one step is made here.
        if (m0 <= 1)
            estimate(1);
        for (int m = 2; m <= 500 && change >= 1e-7; ++m) {
            // An exhausted Krylov space: the tridiagonal matrix so far holds
            // every eigenvalue the start vector can reach.
            if (beta[static_cast<std::size_t>(m) - 1] <= 1e-12 * std::max(1.0, delta)) {
                exhausted = true;
                estimate(m - 1);
                break;
            }
            for (std::size_t v = 1; v < q.size(); ++v)
                q[v] = r[v] / beta[static_cast<std::size_t>(m) - 1];
            MultiplyLanczos(q, t);
            alpha[static_cast<std::size_t>(m)] = Dot(q, t);
            for (std::size_t v = 1; v < r.size(); ++v)
                r[v] = t[v] - alpha[static_cast<std::size_t>(m)] * q[v] -
                       beta[static_cast<std::size_t>(m) - 1] * prev[v];
            beta[static_cast<std::size_t>(m)] = Norm(r);
            prev = q;
            if (m >= m0)
                estimate(m);
            if (letEventsThrough != nullptr && *letEventsThrough)
                (*letEventsThrough)();
        }
    }

    // Solves (S - lambda I) p = b by conjugate gradients until the Rayleigh
    // quotient of p comes within 1e-6 of lambda; false when it did not.
    bool InverseIteration(double lambda, const Vec& b, Vec& p) const {
        p.assign(b.size(), 0);
        Vec r = b, d = b, t;
        double rho = Dot(r, r);
        int k = 0;
        double c = lambda + 1;
        do {
            MultiplyShifted(d, t);
            for (std::size_t v = 1; v < t.size(); ++v)
                t[v] -= lambda * d[v];
            ++k;
            const double dt = Dot(d, t);
            // Stops before a division by 0, as the rho2 test does for rho2 / rho in the next step.
            if (dt == 0)
                break;
            const double a = rho / dt;
            for (std::size_t v = 1; v < p.size(); ++v) {
                p[v] += a * d[v];
                r[v] -= a * t[v];
            }
            const double rho2 = Dot(r, r);
            if (rho2 == 0)
                break;
            for (std::size_t v = 1; v < d.size(); ++v)
                d[v] = r[v] + rho2 / rho * d[v];
            // The quotient costs a further matrix product, so it is taken every fifth step; in
            // between, c = lambda + 1 keeps the loop from ending on it.
            c = k % 5 == 0 ? Rayleigh(p) : lambda + 1;
            rho = rho2;
        } while (!(std::abs(lambda - c) < 1e-6 || k > 300));
        const double len = Norm(p);
        if (len == 0)
            return false;
        for (double& x : p)
            x /= len;
        // k is 301 when the steps ran out; p has unit length even then, but counts as not found.
        return k <= 300;
    }

    bool Single(double lambda, Vec& x) const {
        for (int attempt = 0; attempt < 4; ++attempt)
            if (InverseIteration(lambda, RandomUnit(), x))
                return true;
        return false;
    }
    static void Orthogonalise(const Vec& p, Vec& q) {
        const double pq = Dot(p, q);
        for (std::size_t v = 1; v < q.size(); ++v)
            q[v] -= pq * p[v];
        const double len = Norm(q);
        // When q runs almost along p, the short remainder is left unscaled.
        if (len > 0.01)
            for (double& x : q)
                x /= len;
    }
    // An eigenvector of lambda orthogonal to the given unit vectors.
    bool Orthogonal(double lambda, const std::vector<const Vec*>& to, Vec& x) const {
        for (int attempt = 0; attempt < 4; ++attempt) {
            Vec start = RandomUnit();
            for (const Vec* p : to)
                Orthogonalise(*p, start);
            if (!InverseIteration(lambda, start, x))
                continue;
            // Rounding can bring the given vectors back in, so their parts are taken out again.
            // Too little left means that x is no new direction, as when lambda has fewer
            // eigenvectors than asked for.
            bool ok = true;
            for (const Vec* p : to) {
                const double px = Dot(*p, x);
                for (std::size_t v = 1; v < x.size(); ++v)
                    x[v] -= px * (*p)[v];
                const double len = Norm(x);
                if (len <= 0.01) {
                    ok = false;
                    break;
                }
                for (double& c : x)
                    c /= len;
            }
            // Taking parts out may have changed x too much for an eigenvector, hence this last
            // test.
            if (ok && std::abs(Rayleigh(x) - lambda) <= 1e-5)
                return true;
        }
        return false;
    }
};

} // namespace

EigenvectorLayout ComputeEigenvectorLayout(const net1& net, const EigenvectorLayoutOptions& o) {
    const vint n = net.dimen;
    EigenvectorLayout r;
    Spectral sp;
    sp.n = n;
    sp.random = o.random;
    sp.letEventsThrough = &o.letEventsThrough;
    sp.degree.assign(static_cast<std::size_t>(n) + 1, 0);
    bool zeroValue = false;
    ForEachLine(net, [&](const lines& l) {
        // 's' takes the line value as the weight, 'd' its reciprocal (4 gives 0.25), and with
        // other letters each line weighs 1. Direction plays no part.
        double weight = 1;
        if (o.mode == 's')
            weight = l.val;
        else if (o.mode == 'd') {
            if (l.val == 0)
                zeroValue = true;
            weight = l.val != 0 ? 1 / l.val : 0;
        }
        sp.lines.push_back({static_cast<std::size_t>(l.i), static_cast<std::size_t>(l.j), weight});
        sp.degree[static_cast<std::size_t>(l.i)] += weight;
        sp.degree[static_cast<std::size_t>(l.j)] += weight;
    });
    if (zeroValue) {
        r.refusal = EigenvectorRefusal::ZeroValue;
        return r;
    }
    for (vint v = 1; v <= n; ++v)
        sp.delta = std::max(sp.delta, sp.degree[static_cast<std::size_t>(v)]);
    int m0 = o.steps;
    if (m0 <= 0) {
        const double root = std::sqrt(static_cast<double>(n));
        // The step at which estimates begin: 1 for up to 8 vertices, 9 for n = 9, 20 for n = 100.
        m0 = n <= 8 ? 1 : static_cast<int>(std::nearbyint((n <= 10 ? 3 : 2) * root));
    }
    vint* e = r.e;
    e[0] = o.e1;
    e[1] = o.e2;
    e[2] = o.e3;
    double* lambda = r.lambda;
    // Different numbers must mean different eigenvalues: when numbers 1 and 2 share a value, 1 2 3
    // becomes 1 3 4 and Lanczos runs again. Equal numbers stay equal, being a request for several
    // vectors of one eigenvalue. The growing e[2] ends the loop once it passes n.
    for (;;) {
        sp.Lanczos(m0, e, lambda);
        if (e[2] > n)
            break;
        if (e[0] != e[1] && std::abs(lambda[0] - lambda[1]) < 1e-7) {
            ++e[1];
            ++e[2];
            continue;
        }
        if (e[1] != e[2] && std::abs(lambda[2] - lambda[1]) < 1e-7) {
            ++e[2];
            continue;
        }
        break;
    }
    r.exhausted = sp.exhausted;
    // The largest number has the smallest eigenvalue, so testing it covers all three. Without the
    // constant vector there are n - 1 eigenvalues to choose from.
    if (!(std::abs(lambda[2] + sp.delta) > 1e-5 && e[2] <= n - 1)) {
        r.refusal = EigenvectorRefusal::NoEigenvalue;
        return r;
    }
    Vec X1, X2, X3;
    bool ok = true;
    bool converged = true;
    // Each distinct eigenvalue gets a vector from Single; repeated numbers get further ones
    // orthogonal to it. Vectors of distinct eigenvalues are orthogonal anyway, S being symmetric.
    // converged records whether Single succeeded, ok whether enough vectors were found for a
    // repeated number.
    if (e[0] == e[1] && e[1] == e[2]) {
        converged = sp.Single(lambda[0], X1);
        ok = converged && sp.Orthogonal(lambda[0], {&X1}, X2) &&
             sp.Orthogonal(lambda[0], {&X1, &X2}, X3);
    } else if (e[0] == e[1]) {
        converged = sp.Single(lambda[0], X1) && sp.Single(lambda[2], X3);
        ok = converged && sp.Orthogonal(lambda[0], {&X1}, X2);
    } else if (e[1] == e[2]) {
        converged = sp.Single(lambda[0], X1) && sp.Single(lambda[1], X2);
        ok = converged && sp.Orthogonal(lambda[1], {&X2}, X3);
    } else {
        converged =
            sp.Single(lambda[0], X1) && sp.Single(lambda[1], X2) && sp.Single(lambda[2], X3);
    }
    if (!converged) {
        r.refusal = EigenvectorRefusal::NotConverged;
        return r;
    }
    if (!ok) {
        r.refusal = EigenvectorRefusal::NotEnough;
        return r;
    }
    // Two selected eigenvalues arrive with e[0] = 0: X1 then belongs to the constant vector and is
    // not drawn, and the layout is flat.
    if (e[0] > 0) {
        r.x = std::move(X1);
        r.y = std::move(X2);
        r.z = std::move(X3);
    } else {
        r.x = std::move(X2);
        r.y = std::move(X3);
        r.z.assign(static_cast<std::size_t>(n) + 1, 0.5);
    }
    return r;
}

void ReportEigenvectorLayout(Session& s, const EigenvectorLayoutOptions& o,
                             const EigenvectorLayout& r) {
    if (r.exhausted)
        ReportLine(s, "The Lanczos process ended early (beta = 0): every eigenvalue its start "
                      "vector reaches was found.");
    switch (r.refusal) {
    case EigenvectorRefusal::None:
        break;
    case EigenvectorRefusal::ZeroValue:
        ReportLine(s, "Value of line 0 exists - cannot use dissimilarities!");
        return;
    case EigenvectorRefusal::NoEigenvalue:
        ReportLine(s, "Selected eigenvalue does not exist!");
        return;
    case EigenvectorRefusal::NotConverged:
        ReportLine(s, "An eigenvector did not converge: the layout was not changed.");
        return;
    case EigenvectorRefusal::NotEnough:
        ReportLine(s, "Not enough eigenvectors for specified (multiple?) eigenvalue");
        return;
    }
    const vint asked[3] = {o.e1, o.e2, o.e3};
    for (int k = 0; k < 3; ++k) {
        if (k == 0 && o.e1 == 0)
            continue;
        // The value printed is that of S; the Laplacian D - W has delta minus it.
        ReportLine(s, "  " + IntToString(asked[k]) + ". Eigenvalue    " +
                          RealToString(r.lambda[k], 30, 20));
    }
}

bool EigenvectorLayoutCommand(LayoutWindow& w, vint e1, vint e2, vint e3, char mode, int steps) {
    if (!FullVertexData)
        return false;
    Session& s = w.S();
    net1* net = w.NetworkLaidOut();
    if (net == nullptr || net->dimen < 1)
        return false;
    const vint n = net->dimen;
    BeginCommand(s, "Computing eigenvalues");
    Random& random = *w.Layouts().random;
    random.SeedFromClock();
    LayoutRun run(w);
    EigenvectorLayoutOptions options{
        e1, e2, e3, mode, steps, &random, [&run] { run.LetEventsThrough(); }};
    const EigenvectorLayout r = ComputeEigenvectorLayout(*net, options);
    ReportEigenvectorLayout(s, options, r);
    // Once BeginCommand has run, each return must pass through EndCommandWithTime.
    if (r.refusal != EigenvectorRefusal::None) {
        EndCommandWithTime(s);
        return false;
    }
    for (vint v = 1; v <= n; ++v) {
        datav& d = *net->vd[static_cast<std::size_t>(v)];
        const std::size_t i = static_cast<std::size_t>(v);
        d.x = r.x[i];
        d.y = r.y[i];
        d.z = r.z[i];
    }
    w.Layouts().EigenMode = mode;
    EndCommandWithTime(s);
    // Logs the numbers after any move past equal eigenvalues, and 0 steps, so that a rerun derives
    // them from n.
    AppendLogLine(s, EigenECode.Head(IntToString(net->oznaka_tabele)) + IntToString(r.e[0]) + " " +
                         IntToString(r.e[1]) + " " + IntToString(r.e[2]) + " " +
                         std::string(1, mode) + " 0");
    return true;
}

bool AskSelectedEigenvalues(LayoutWindow& w, std::span<double> values) {
    Session& s = w.S();
    std::string answer = w.Layouts().SelectedEigenvalues;
    if (!InputQueryValue(s, "Obtain layout using selected eigenvalues",
                         "Input selected 2 or 3 eigenvalues (may be equal)", answer))
        return false;
    std::size_t p = 1;
    const auto a = ParseWholeNumber<std::int64_t>(ReadQuotedTokenSigned(answer, p));
    const auto b = ParseWholeNumber<std::int64_t>(ReadQuotedTokenSigned(answer, p));
    const std::string third = ReadQuotedTokenSigned(answer, p);
    std::int64_t c = 0;
    bool valid = a && *a > 0 && b && *b > 0;
    // A missing third token, or one beginning with s, leaves c = 0, the mark for two eigenvectors.
    if (valid && !third.empty()) {
        const auto t = ParseWholeNumber<std::int64_t>(third);
        if (t && *t > 0)
            c = *t;
        else if (third[0] != 's')
            valid = false;
    }
    if (!valid) {
        ShowWarning(s, "You must select 2 or 3 eigenvectors!");
        return false;
    }
    // Kept as the next default answer only once it has proved valid.
    w.Layouts().SelectedEigenvalues = answer;
    w.Layouts().N1231.Caption = answer;
    // "2 3 s 40": the token after the one with the "s" is the least number
    // of Lanczos steps.
    int steps = 0;
    {
        std::vector<std::string> tokens;
        std::size_t q = 1;
        for (std::string tok = ReadToken(answer, q); !tok.empty(); tok = ReadToken(answer, q))
            tokens.push_back(tok);
        for (std::size_t i = 0; i < tokens.size(); ++i)
            if (tokens[i].find('s') != std::string::npos) {
                const auto k = i + 1 < tokens.size() ? ParseWholeNumber<std::int64_t>(tokens[i + 1])
                                                     : std::nullopt;
                steps = k && *k > 0 ? static_cast<int>(std::min<std::int64_t>(*k, 500)) : 0;
                break;
            }
    }
    std::int64_t e[3] = {*a, *b, c};
    // Sorting puts the 0 of a two-number answer first: "3 2 s 40" hands over 0, 2, 3 and 40 steps.
    std::sort(e, e + 3);
    for (std::size_t i = 0; i < 3; ++i)
        values[i] = static_cast<double>(e[i]);
    values[3] = static_cast<unsigned char>(w.LineValues());
    values[4] = steps;
    return true;
}

// Unit eigenvectors have components from -1 to 1; without a yes here they stay as computed.
void NormalizeEigenvectorLayoutWhenAsked(LayoutWindow& w) {
    if (w.AskLayoutQuestion("Normalize result to [0, 1] interval?"))
        NormalizeLayoutPerAxis(w.S(), true);
}

} // namespace vanzo
