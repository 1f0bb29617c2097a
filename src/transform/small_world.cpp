#include "transform/small_world.h"

#include "core/command_frame.h"
#include "core/number_check.h"
#include "core/number_text.h"
#include "core/session.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "transform/generated_network.h"
#include "transform/network_command.h"

#include <cmath>
#include <string>
#include <vector>

namespace vanzo {

namespace {

std::string N(std::int64_t x) {
    return IntToString(x);
}

// The position in the lattice phase's skip: how many lattice lines to make
// before the next one is left out.
std::int64_t DrawSkip(Random& random, double logKeep) {
    const double skip = std::trunc(std::log(1 - random.NextDouble()) / logKeep);
    return skip < 9.0e18 ? static_cast<std::int64_t>(skip) : std::int64_t{9000000000000000000};
}

linesp EdgeOfPosition(const net1& net, std::int64_t x) {
    std::int64_t a = 0;
    std::int64_t b = 0;
    TriangularIndexToPair(x, a, b);
    return FindLine(net, static_cast<vint>(a), static_cast<vint>(b), true, true);
}

// The entry of position x of the virtual array of pairs: the value kept in
// the edge of pair x when it exists, else x itself.
double PositionEntry(const net1& net, std::int64_t x) {
    const linesp line = EdgeOfPosition(net, x);
    return line != nullptr ? line->val : static_cast<double>(x);
}

} // namespace

void TriangularIndexToPair(std::int64_t x, std::int64_t& a, std::int64_t& b) {
    // q: the largest whole number with q(q+1)/2 <= x.
    using Wide = unsigned __int128;
    const Wide wx = static_cast<Wide>(x);
    auto tri = [](Wide q) { return q * (q + 1) / 2; };
    Wide q = static_cast<Wide>(std::sqrt(2.0L * static_cast<long double>(x) + 0.25L) - 0.5L);
    while (q > 0 && tri(q) > wx)
        --q;
    while (tri(q + 1) <= wx)
        ++q;
    a = static_cast<std::int64_t>(q) + 2;
    b = x - static_cast<std::int64_t>(tri(q)) + 1;
}

std::optional<std::string> SmallWorldRefusal(std::int64_t n, std::int64_t k, double p) {
    if (n < 1 || n > Infinity - 2)
        return VertexCountRefusal();
    std::int64_t most = (n - 1) / 2;
    if (n % 2 == 1)
        most -= 1;
    if (k < 1 || k > most)
        return "Input Number of Linked Neighbors [1.." + N(most) + "].";
    if (!(p > 0 && p < 1))
        return std::string("Input Replacement Probability (0..1).");
    return std::nullopt;
}

bool GenerateSmallWorld(Session& s, Random& random, vint n, std::int64_t k, double p) {
    if (const auto refusal = SmallWorldRefusal(n, k, p)) {
        ShowWarning(s, *refusal);
        return false;
    }
    const std::int64_t lineCount = static_cast<std::int64_t>(n) * k;
    if (!CheckGeneratedSize(s, n, lineCount))
        return false;
    s.Hooks.Begin("Small World random network generator");
    Reseed(random);
    net1& net = MakeGeneratedNetwork(s, n, Placement::Circle);
    const double logKeep = std::log(1 - p);
    std::int64_t skip = DrawSkip(random, logKeep);
    std::int64_t c = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        for (std::int64_t step = 1; step <= k; ++step) {
            if (skip > 0) {
                linesp e = AddGeneratedLine(net, static_cast<vint>(i + 1),
                                            static_cast<vint>((i + step) % n + 1), true);
                --skip;
                ++c;
                if (c % 500000 == 0)
                    ReportLine(s, IntToStringWidth(c, 10) + " lines generated.");
                e->val = PositionEntry(net, c);
            } else {
                skip = DrawSkip(random, logKeep);
            }
        }
    }
    // Fisher-Yates over the positions t..P-1 of the virtual array of pairs.
    const double pairs = static_cast<double>(n) / 2 * static_cast<double>(n - 1);
    bool gaveUp = false;
    for (std::int64_t t = c + 1; t <= lineCount && !gaveUp; ++t) {
        const auto x = static_cast<std::int64_t>(
                           std::trunc(random.NextDouble() * (pairs - static_cast<double>(t)))) +
                       t;
        std::int64_t a = 0;
        std::int64_t b = 0;
        TriangularIndexToPair(x, a, b);
        linesp taken = FindLine(net, static_cast<vint>(a), static_cast<vint>(b), true, true);
        if (taken != nullptr) {
            TriangularIndexToPair(static_cast<std::int64_t>(std::nearbyint(taken->val)), a, b);
            int draws = 0;
            while (FindLine(net, static_cast<vint>(a), static_cast<vint>(b), true, true) !=
                       nullptr &&
                   draws < 1000) {
                ++draws;
                TriangularIndexToPair(
                    static_cast<std::int64_t>(std::trunc(random.NextDouble() * pairs)), a, b);
            }
            if (draws == 1000) {
                gaveUp = true;
                break;
            }
        }
        linesp e = AddGeneratedLine(net, static_cast<vint>(a), static_cast<vint>(b), true);
        if (t % 500000 == 0)
            ReportLine(s, IntToStringWidth(t, 10) + " lines generated.");
        e->val = PositionEntry(net, t);
    }
    ForEachLine(net, [](lines& line) { line.val = 1.0; });
    if (gaveUp)
        DialogsOf(s).ShowMessage("Number of linked neighbors too large. Some lines are missing.");
    s.Hooks.End();
    const std::string prob = RealToString(p, 0, 3);
    net.vsebina = N(net.oznaka_tabele) + ". Small World random network [" + N(n) + "," + N(k) +
                  "," + prob + "] (" + N(n) + ")";
    s.Hooks.Log("N " + N(net.oznaka_tabele) + " SMALLWORLD [" + N(n) + ", " + N(k) + ", " + prob +
                "] (" + N(n) + ")");
    return true;
}

bool SmallWorldCommand(Session& s, Random& random, vint fallback, std::int64_t& k, double& p) {
    std::vector<std::string> values = {N(ProposedVertexCount(s, fallback)), N(k),
                                       RealToString(p, 0, 6)};
    const bool ok = AskGeneratorFields(
        s, "Small World Random Network",
        {"Number of Vertices", "Number of Linked Neighbors on each Side of a Vertex",
         "Replacement Probability (0..1)"},
        values, [](const std::vector<std::string>& v) -> std::optional<std::string> {
            const auto n = ParseWholeNumber<std::int64_t>(v[0]);
            if (!n)
                return VertexCountRefusal();
            const auto neighbours = ParseWholeNumber<std::int64_t>(v[1]);
            const auto prob = ParseRealNumber(v[2]);
            return SmallWorldRefusal(*n, neighbours ? *neighbours : 0, prob ? *prob : -1);
        });
    if (!ok)
        return false;
    const vint n = static_cast<vint>(*ParseWholeNumber<std::int64_t>(values[0]));
    k = *ParseWholeNumber<std::int64_t>(values[1]);
    p = *ParseRealNumber(values[2]);
    return GenerateSmallWorld(s, random, n, k, p);
}

} // namespace vanzo
