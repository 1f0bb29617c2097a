/*
 * Generates a random network by keeping the two ends of each line in one flat array, from which
 * later ends are drawn. GenerateScaleFreeRetrying checks the parameters and the size, then calls
 * GenerateScaleFree until an attempt fits the array that LineEndCapacity sizes. An attempt makes
 * the initial random graph, then adds lines one at a time, some with a new vertex before them. The
 * network object is built only once all lines are known, so a failed attempt ends before making
 * one.
 */
#include "transform/scale_free.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/numeric/random_int.h"
#include "core/text/number_text.h"
#include "platform/random.h"
#include "transform/generated_network.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vanzo {

namespace {

// The size of the line-end array: the expected number of lines of both
// phases plus three standard deviations each, twice (two ends a line).
std::int64_t LineEndCapacity(const ScaleFreeParameters& p) {
    const double c = p.kind == ScaleFreeKind::Undirected ? 2 : 1;
    if (p.nMax >= Infinity)
        return 2 * p.mMax;
    // Directed with nMax = 100, d = 2 and nInit = 1 gives a = 200 and b = 0, so 200 + 3 * 14.14
    // rounds to 242 lines and h = 484. Undirected halves a to 100, which gives 130 lines and h =
    // 260.
    const double a = static_cast<double>(p.nMax) / c * p.d;
    const double b = static_cast<double>(p.nInit) * static_cast<double>(p.nInit - 1) / c * p.p0;
    std::int64_t h =
        2 * static_cast<std::int64_t>(std::nearbyint(a + 3 * std::sqrt(a) + b + 3 * std::sqrt(b)));
    if (p.mMax < Infinity && 2 * p.mMax < h)
        h = 2 * p.mMax;
    return h;
}

// One end of a new line: with alpha the second end of a random line, with
// beta its first end, otherwise a uniform vertex of 1..j. While no line
// exists yet every end is uniform.
vint PickScaleFreeEnd(Random& random, const ScaleFreeParameters& p, const std::vector<vint>& ends,
                      std::int64_t j, std::int64_t count) {
    // A vertex stands in ends once for each line end it has, which is what makes a random slot
    // favour high degrees. With alpha and beta both 0.25, r = 0.1 takes a second end, 0.3 a first
    // end and 0.7 a uniform vertex.
    const double r = random.NextDouble();
    if (count > 0 && r < p.alpha)
        return ends[static_cast<std::size_t>(2 * RandomInt(random, count) + 1)];
    if (count > 0 && r < p.alpha + p.beta)
        return ends[static_cast<std::size_t>(2 * RandomInt(random, count))];
    return static_cast<vint>(RandomInt(random, j) + 1);
}

const char* TitleOf(ScaleFreeKind kind) {
    return kind == ScaleFreeKind::Directed     ? "Directed Scale free random network ("
           : kind == ScaleFreeKind::Undirected ? "Undirected Scale free random network ("
                                               : "Acyclic scale free random network (";
}

} // namespace

std::optional<ScaleFreeKind> ScaleFreeKindNumbered(std::int64_t k) {
    // Tested before the cast, so only 1 to 3 become a kind; this relies on the enumerators being
    // consecutive.
    if (k < ScaleFreeNumber(ScaleFreeKind::Directed) || k > ScaleFreeNumber(ScaleFreeKind::Acyclic))
        return std::nullopt;
    return static_cast<ScaleFreeKind>(k);
}

std::optional<ScaleFreeAdding> ScaleFreeAddingNumbered(std::int64_t k) {
    if (k < ScaleFreeNumber(ScaleFreeAdding::Free) ||
        k > ScaleFreeNumber(ScaleFreeAdding::NewestFirst))
        return std::nullopt;
    return static_cast<ScaleFreeAdding>(k);
}

void RefuseScaleFreeParameters(Session& s) {
    ShowWarning(s, "Scale Free Random Network: parameters out of range.");
}

bool GenerateScaleFree(Session& s, Random& random, const ScaleFreeParameters& p) {
    const std::int64_t h = LineEndCapacity(p);
    static const char* const titles[] = {"", " Directed scale free random network generator",
                                         " Undirected scale free random network generator",
                                         " Acyclic scale free random network generator"};
    s.Hooks.Begin(titles[ScaleFreeNumber(p.kind)]);
    if (p.nMax < Infinity)
        ReportLine(s, " Maximum number of vertices: " + IntToString(p.nMax));
    if (p.mMax < Infinity)
        ReportLine(s, " Maximum number of lines: " + IntToString(p.mMax));
    ReportLine(s, " Average degree of vertices: " + RealToString(p.d, 0, 5));
    ReportLine(s, " Initial Erdos-Renyi graph - number of vertices: " + IntToString(p.nInit));
    ReportLine(s, " Initial Erdos-Renyi graph - probability of lines: " + RealToString(p.p0, 0, 7));
    ReportLine(s, " Alpha: " + RealToString(p.alpha, 0, 7));
    ReportLine(s, " Beta: " + RealToString(p.beta, 0, 7));
    // Position 2t-2 holds the first end of line t, 2t-1 its second end.
    std::vector<vint> ends(static_cast<std::size_t>(std::max<std::int64_t>(h, 0)));
    auto fail = [&](const std::string& line) {
        ReportLine(s, line);
        s.Hooks.End();
        return false;
    };
    std::int64_t j = p.nInit;
    std::int64_t count = 0;
    auto store = [&](std::int64_t first, std::int64_t second) {
        ends[static_cast<std::size_t>(2 * count)] = static_cast<vint>(first);
        ends[static_cast<std::size_t>(2 * count + 1)] = static_cast<vint>(second);
        ++count;
    };
    // The acyclic kind tries each pair once, with a < b, so doubling p0 keeps the number of lines
    // LineEndCapacity expects: nInit = 10 and p0 = 0.2 give 45 pairs at 0.4, on average 18 lines.
    const double threshold = p.kind == ScaleFreeKind::Acyclic ? 2 * p.p0 : p.p0;
    for (std::int64_t a = 1; a <= p.nInit - 1; ++a) {
        for (std::int64_t b = p.kind == ScaleFreeKind::Directed ? 1 : a + 1; b <= p.nInit; ++b) {
            if (b == a || !(random.NextDouble() < threshold))
                continue;
            // store writes slots 2 * count and 2 * count + 1. As h is even, h = 4 lets counts 0
            // and 1 pass and stops count 2 before it writes past the end.
            if (2 * count + 1 > h)
                return fail(" Number of lines exceeded " + IntToString(h / 2) +
                            " already when generating initial Erdos-Renyi graph. Next try.");
            if (p.kind == ScaleFreeKind::Acyclic && p.beta > 0)
                store(b, a);
            else
                store(a, b);
        }
    }
    // The chance of a new vertex before a line. An undirected line adds to two degrees, so d = 4
    // needs two lines a vertex and t = 0.5; in the other kinds d is lines per vertex and t = 0.25.
    const double t = p.kind == ScaleFreeKind::Undirected ? 2 / p.d : 1 / p.d;
    // j may reach nMax + 1: vertex nMax goes on receiving lines until the next vertex would come.
    while (count < p.mMax && j <= p.nMax) {
        if (count % 500000 == 0)
            ReportLine(s, IntToStringWidth(count, 10) + " lines generated.");
        if (2 * count + 1 > h)
            return fail(" Number of lines exceeded " + IntToString(h / 2) + ". Next try!");
        // A line needs two vertices: with a single one a vertex comes first.
        if (t > random.NextDouble() || j < 2)
            ++j;
        // The newest vertex stays the first end of each line until another arrives, not just of
        // the line it came with.
        std::int64_t first = p.adding == ScaleFreeAdding::NewestFirst
                                 ? j
                                 : PickScaleFreeEnd(random, p, ends, j, count);
        std::int64_t second = first;
        // Redrawing the second end until it differs keeps loops out.
        while (second == first)
            second = PickScaleFreeEnd(random, p, ends, j, count);
        const bool acyclic = p.kind == ScaleFreeKind::Acyclic;
        // Undirected lines, and acyclic ones with alpha > 0, are stored smaller end first, so (7,
        // 3) becomes (3, 7). Acyclic ones with beta > 0 are stored larger end first, as in the
        // initial graph. Directed lines stay as drawn.
        const bool swap = first > second
                              ? p.kind == ScaleFreeKind::Undirected || (acyclic && p.alpha > 0)
                              : acyclic && p.beta > 0;
        if (swap)
            std::swap(first, second);
        store(first, second);
    }
    // The surplus vertex can occur only in the line stored last, so dropping that one line removes
    // it entirely.
    if (j > p.nMax) {
        j = p.nMax;
        --count; // the line of the step that added vertex nMax + 1
    }
    net1& net = MakeGeneratedNetwork(s, static_cast<vint>(j), Placement::Circle);
    const double c = p.kind == ScaleFreeKind::Undirected ? 2 : 1;
    ReportLine(s, " -----------------------------------");
    ReportLine(s, " Final number of vertices: " + IntToString(j));
    ReportLine(s, " Final number of lines: " + IntToString(count));
    ReportLine(s, " Final average degree of vertices: " +
                      RealToString(static_cast<double>(count) * c / static_cast<double>(j), 0, 8));
    ReportLine(s, " Wait: generating network...");
    {
        GeneratedLines made(net, p.kind == ScaleFreeKind::Undirected);
        for (std::int64_t line = 0; line < count; ++line)
            made.Add(ends[static_cast<std::size_t>(2 * line)],
                     ends[static_cast<std::size_t>(2 * line + 1)]);
    }
    // Swapping with an empty vector gives up the memory, where clear() would keep the capacity.
    std::vector<vint>().swap(ends);
    const std::string k = IntToString(net.oznaka_tabele);
    net.vsebina = k + ". " + TitleOf(p.kind) + IntToString(j) + ")";
    // The bracketed values follow the order of the positions RunScaleFree reads.
    s.Hooks.Log(ScaleFreeCode.Head(k) + " [" + IntToString(ScaleFreeNumber(p.kind)) + " " +
                IntToString(ScaleFreeNumber(p.adding)) + " " + IntToString(p.nMax) + " " +
                IntToString(p.mMax) + " " + IntToString(p.nInit) + " " + RealToString(p.d, 0, 5) +
                " " + RealToString(p.p0, 0, 5) + " " + RealToString(p.alpha, 0, 5) + " " +
                RealToString(p.beta, 0, 5) + "] (" + IntToString(j) + ")");
    s.Hooks.End();
    return true;
}

bool GenerateScaleFreeRetrying(Session& s, Random& random, const ScaleFreeParameters& p) {
    // A replayed line is checked as the dialog checks it.
    const std::int64_t most = std::min<std::int64_t>(p.nMax - 1, p.mMax);
    // Each test states what must hold, so a NaN fails too. Two infinite bounds are refused because
    // growth would have no end, and 1e-12 absorbs the rounding of 1 - alpha. The acyclic kind
    // takes alpha or beta, not both, since they ask for opposite directions.
    const bool valid =
        p.nMax >= 1 && p.mMax >= 0 && (p.nMax < Infinity || p.mMax < Infinity) && p.d >= 0.00001 &&
        p.d <= static_cast<double>(most) && p.nInit >= 1 && p.nInit <= p.nMax && p.p0 >= 0.00001 &&
        p.p0 <= 0.99999999 && p.alpha >= 0 && p.beta >= 0 &&
        (p.kind == ScaleFreeKind::Undirected
             ? p.alpha <= 0.5 && p.beta == p.alpha
             : p.alpha <= 1 && p.beta <= 1 - p.alpha + 1e-12 &&
                   (p.kind == ScaleFreeKind::Directed || p.alpha == 0 || p.beta == 0));
    if (!valid) {
        RefuseScaleFreeParameters(s);
        return false;
    }
    const std::int64_t h = LineEndCapacity(p);
    // A line brings at most one new vertex, so mMax limits the vertices even when nMax does not.
    const std::int64_t vertices = std::min<std::int64_t>(p.nMax, p.nInit + p.mMax + 1);
    if (!CheckGeneratedSize(s, vertices, h / 2, h * static_cast<std::int64_t>(sizeof(vint))))
        return false;
    // The random generator runs on from where the failed attempt left it, so a retry does not
    // simply start the same sequence again.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        if (GenerateScaleFree(s, random, p))
            return true;
    }
    ShowWarning(s, "Generation not successful!");
    return false;
}

} // namespace vanzo
