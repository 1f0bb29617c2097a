/*
 * Generates random networks by numbering all candidate pairs from 1 and jumping from one chosen
 * pair to the next, so the work follows the lines made and not the pairs possible.
 * GenerateBernoulliPoisson checks its input, turns the average degree into a probability, draws
 * the jumps and lets CandidatePairs translate each number into two vertices. That translation
 * remembers its row, so the numbers must come in increasing order. BernoulliPoissonCommand asks
 * for the values first and generates only when they were accepted.
 */
#include "transform/bernoulli_poisson.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "transform/generated_network.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vanzo {

namespace {

bool IsEdgeKind(BernoulliPoissonKind kind) {
    return kind == BernoulliPoissonKind::Undirected ||
           kind == BernoulliPoissonKind::BipartiteUndirected ||
           kind == BernoulliPoissonKind::TwoMode;
}

const char* KindText(BernoulliPoissonKind kind) {
    // The kind's number is the index, so the order must follow the enumeration; the empty text
    // fills index 0.
    static const char* const texts[] = {"",
                                        "Undirected",
                                        "Directed",
                                        "Acyclic",
                                        "Bipartite undirected",
                                        "Bipartite directed",
                                        "Acyclic bipartite",
                                        "2-Mode"};
    return texts[BernoulliPoissonNumber(kind)];
}

} // namespace

std::optional<BernoulliPoissonKind> BernoulliPoissonKindNumbered(std::int64_t k) {
    if (k < BernoulliPoissonNumber(BernoulliPoissonKind::Undirected) ||
        k > BernoulliPoissonNumber(BernoulliPoissonKind::TwoMode))
        return std::nullopt;
    return static_cast<BernoulliPoissonKind>(k);
}

// With n = 5 there are 20 pairs for Directed and 10 for the other kinds with one set. With f = 2
// the two sets give 2 * 3 = 6 pairs, and 12 when arcs run both ways.
CandidatePairs::CandidatePairs(BernoulliPoissonKind kind, std::int64_t n, std::int64_t f)
    : kind_(kind), n_(n), f_(f) {
    if (!HasTwoSets(kind))
        total_ = kind == BernoulliPoissonKind::Directed ? n * (n - 1) : n * (n - 1) / 2;
    else
        total_ = (kind == BernoulliPoissonKind::BipartiteDirected ? 2 : 1) * f * (n - f);
    // In the triangular numbering vertex 1 has no smaller partner, so the first row that holds
    // pairs is 2.
    row_ =
        kind == BernoulliPoissonKind::Undirected || kind == BernoulliPoissonKind::Acyclic ? 2 : 1;
}

// Takes numbers from 1 to the total, which must not decrease from call to call: row_ only moves
// forward within a block. This keeps the search over a whole walk to one pass through the rows,
// but a new walk needs a new object.
VertexPair CandidatePairs::Decode(std::int64_t s) {
    switch (kind_) {
    case BernoulliPoissonKind::Undirected:
    case BernoulliPoissonKind::Acyclic:
        // (2,1), (3,1), (3,2), ...: row a holds the numbers up to a(a-1)/2.
        while (row_ * (row_ - 1) / 2 < s)
            ++row_;
        // For s = 5 the loop stops at row 4, since 4 * 3 / 2 = 6 is the first bound not below 5;
        // three pairs lie in earlier rows, which gives (4,2).
        return {row_, s - (row_ - 1) * (row_ - 2) / 2};
    case BernoulliPoissonKind::Directed: {
        // Each row has n - 1 entries because the vertex itself is left out, and columns from the
        // row number on move up by one. With n = 4 and s = 5, row 2 and c = 2 give (2,3).
        while (row_ * (n_ - 1) < s)
            ++row_;
        const std::int64_t c = s - (row_ - 1) * (n_ - 1);
        return {row_, c < row_ ? c : c + 1};
    }
    default: {
        // The size of the block from the first set to the second. With n = 5 and f = 2, s = 4 lies
        // in row 2 and gives (2,3).
        const std::int64_t g = f_ * (n_ - f_);
        if (s <= g) {
            while (row_ * (n_ - f_) < s)
                ++row_;
            return {row_, f_ + s - (row_ - 1) * (n_ - f_)};
        }
        // BipartiteDirected, the arcs back from the second set to the first.
        if (!secondBlock_) {
            // Done once, on the first number beyond g, because row_ still holds a row of the first
            // set.
            secondBlock_ = true;
            row_ = 1;
        }
        // With n = 5 and f = 2, s = 9 leaves t = 3 after the first six pairs; row 2 then gives
        // (4,1).
        const std::int64_t t = s - g;
        while (row_ * f_ < t)
            ++row_;
        return {f_ + row_, t - (row_ - 1) * f_};
    }
    }
}

// Chooses p so that p times the number of pairs gives the wanted count of lines. For Undirected, n
// = 11 and d = 2 give 0.2, and 55 pairs yield 11 lines, which is n * d / 2. The acyclic kinds have
// half the pairs of the directed ones, so doubling p yields as many lines as there. The divisions
// need n > 1 and, with two sets, 0 < f < n.
double BernoulliPoissonProbability(BernoulliPoissonKind kind, std::int64_t n, double d,
                                   std::int64_t f) {
    double p = d / static_cast<double>(!HasTwoSets(kind) ? n - 1 : n - f);
    if (HasTwoSets(kind)) {
        p = p * static_cast<double>(n) / 2;
        p = p / static_cast<double>(f);
    }
    if (kind == BernoulliPoissonKind::Acyclic || kind == BernoulliPoissonKind::AcyclicBipartite)
        p = p * 2;
    return p;
}

bool GenerateBernoulliPoisson(Session& s, Random& random, vint n, double d,
                              BernoulliPoissonKind kind, std::int64_t f) {
    // A replayed line is checked as the dialog checks it.
    if (n < 1 || n > Infinity - 2) {
        ShowWarning(s, VertexCountRefusal());
        return false;
    }
    // Written as a negated range so that a NaN is refused too.
    if (!(d >= 0.00001 && d < static_cast<double>(n))) {
        ShowWarning(s, "Input Average Degree (0.." + IntToString(n - 1) + "].");
        return false;
    }
    if (HasTwoSets(kind) && (f < 1 || f >= n)) {
        ShowWarning(s,
                    "Input Number of Vertices in the First Mode [1.." + IntToString(n - 1) + "].");
        return false;
    }
    if (!HasTwoSets(kind) && d > static_cast<double>(n - 2)) {
        DialogsOf(s).ShowMessage("Average degree of vertices can be " + IntToString(n - 2) +
                                 " at most!");
        return false;
    }
    // The smaller set limits the degree: n = 10 and f = 4 allow min(3, 5) = 3.
    if (HasTwoSets(kind)) {
        const std::int64_t most = std::min<std::int64_t>(f - 1, n - f - 1);
        if (d > static_cast<double>(most)) {
            DialogsOf(s).ShowMessage("Average degree of vertices can be " + IntToString(most) +
                                     " at most!");
            return false;
        }
    }
    const double p = BernoulliPoissonProbability(kind, n, d, f);
    // The doubled probability of the acyclic kinds can reach 1, where the
    // skips are not defined.
    if (p >= 1) {
        // The degree at which p becomes 1. Only the acyclic kinds get here, as the limits above
        // keep p below 1 for the others; with two sets, n = 10 and f = 4 give 24 / 10 = 2.4.
        const double bound =
            kind == BernoulliPoissonKind::Acyclic
                ? static_cast<double>(n - 1) / 2
                : static_cast<double>(f) * static_cast<double>(n - f) / static_cast<double>(n);
        DialogsOf(s).ShowMessage("Average degree of vertices must be lower than " +
                                 RealToString(bound, 0, 3) + "!");
        return false;
    }
    CandidatePairs pairs(kind, n, f);
    // The line count varies around the expected value with a standard deviation of at most its
    // square root, so six of them are allowed for: 10000 expected lines are checked as 10600.
    const double expected = p * static_cast<double>(pairs.Count());
    if (!CheckGeneratedSize(s, n, static_cast<std::int64_t>(expected + 6 * std::sqrt(expected))))
        return false;
    s.Hooks.Begin("Bernoulli/Poisson random network generator");
    Reseed(random);
    net1& net = MakeGeneratedNetwork(s, n, Placement::Circle);
    // Negative, since p lies between 0 and 1; dividing a logarithm of a uniform number by it gives
    // a geometrically distributed skip.
    const double q = std::log(1 - p);
    const std::int64_t total = pairs.Count();
    const bool isEdge = IsEdgeKind(kind);
    std::int64_t at = 0;
    std::int64_t count = 0;
    GeneratedLines made(net, isEdge);
    while (at < total) {
        // The number of pairs passed over. With p = 0.5 and 1 - u = 0.2 the quotient is about
        // 2.32, so two pairs are skipped and the third is taken.
        const double skip = std::trunc(std::log(1 - random.NextDouble()) / q);
        // A skip beyond the last pair ends the walk (and cannot overflow).
        if (!(skip < static_cast<double>(total - at)))
            break;
        // The number of the pair just taken. The added 1 makes it grow at every step, so no pair
        // comes twice and Decode gets its increasing order.
        at += static_cast<std::int64_t>(skip) + 1;
        const VertexPair pair = pairs.Decode(at);
        made.Add(static_cast<vint>(pair.a), static_cast<vint>(pair.b));
        if (++count % 500000 == 0)
            ReportLine(s, IntToStringWidth(count, 15) + " lines generated.");
    }
    made.Flush();
    ReportLine(s, IntToStringWidth(count, 15) + " lines generated.");
    s.Hooks.End();
    const std::string degree = RealToString(d, 0, 3);
    const std::string k = IntToString(net.oznaka_tabele);
    std::string title = std::string(KindText(kind)) + " Erdos-Renyi random network [" + degree;
    if (!HasTwoSets(kind))
        title += "] (";
    else
        title +=
            "," + IntToString(f) + (kind == BernoulliPoissonKind::TwoMode ? "] [2-Mode] (" : "] (");
    net.vsebina = k + ". " + title + IntToString(n) + ")";
    // Only this kind becomes a two-mode network; the other kinds with two sets show the split in
    // the partition alone.
    if (kind == BernoulliPoissonKind::TwoMode)
        net.dimen2 = static_cast<vint>(f);
    if (HasTwoSets(kind)) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
        clu1& sets = *s.CurrentPartition;
        // The split agrees with Decode, which numbers the first set 1 to f and the second f + 1 to
        // n.
        for (vint v = 1; v <= n; ++v)
            sets.p[v] = v <= f ? 1 : 2;
        sets.vsebina = IntToString(sets.oznaka_tabele) + ". Partition into two subsets in N" + k +
                       " (" + IntToString(n) + ")";
    }
    // f is logged for kinds with one set as well, so the line has the same fields for every kind.
    s.Hooks.Log(BernoulliPoissonCode.Head(k) + " [" + IntToString(n) + ", " + degree + ", " +
                IntToString(BernoulliPoissonNumber(kind)) + ", " + IntToString(f) + "] (" +
                IntToString(n) + ")");
    return true;
}

// The arguments are both proposals and results, and keep their old values when the dialog is not
// accepted.
bool AskBernoulliPoisson(Session& s, vint& n, double& d, bool twoSets,
                         std::int64_t& firstModeSize) {
    std::vector<std::string> prompts = {"Number of Vertices", "Average Degree of Vertices"};
    std::vector<std::string> values = {IntToString(ProposedVertexCount(s, n)),
                                       RealToString(d, 0, 6)};
    if (twoSets) {
        prompts.push_back("Number of Vertices in the First Mode");
        values.push_back(IntToString(firstModeSize));
    }
    const bool ok = AskGeneratorFields(
        s, "Bernoulli/Poisson Random Network", prompts, values,
        [twoSets](const std::vector<std::string>& v) -> std::optional<std::string> {
            // The vertex count is checked first because the later limits use it. The tighter
            // limits on the degree are left to GenerateBernoulliPoisson.
            const auto n = ParseWholeNumber<std::int64_t>(v[0]);
            if (!n || *n < 1 || *n > Infinity - 2)
                return VertexCountRefusal();
            const auto degree = ParseRealNumber(v[1]);
            if (!degree || *degree < 0.00001 || *degree >= static_cast<double>(*n))
                return "Input Average Degree (0.." + IntToString(*n - 1) + "].";
            if (twoSets) {
                const auto f = ParseWholeNumber<std::int64_t>(v[2]);
                if (!f || *f < 1 || *f >= *n)
                    return "Input Number of Vertices in the First Mode [1.." + IntToString(*n - 1) +
                           "].";
            }
            return std::nullopt;
        });
    if (!ok)
        return false;
    // Dereferencing without a test relies on AskGeneratorFields returning true only for texts that
    // the check above accepted.
    n = static_cast<vint>(*ParseWholeNumber<std::int64_t>(values[0]));
    d = *ParseRealNumber(values[1]);
    if (twoSets)
        firstModeSize = *ParseWholeNumber<std::int64_t>(values[2]);
    return true;
}

// d and firstModeSize keep the accepted entries even if the generator then refuses them, while the
// vertex count stays local.
bool BernoulliPoissonCommand(Session& s, Random& random, vint fallback, double& d,
                             BernoulliPoissonKind kind, std::int64_t& firstModeSize) {
    vint n = fallback;
    return AskBernoulliPoisson(s, n, d, HasTwoSets(kind), firstModeSize) &&
           GenerateBernoulliPoisson(s, random, n, d, kind, firstModeSize);
}

} // namespace vanzo
