/*
 * Generates empty, complete and random networks. Each ...Command function asks for the sizes and
 * passes them to its Generate... function, which tests them again because it can also be reached
 * without the dialog. A generator checks the arguments and the expected size first, then opens the
 * progress hooks, makes the vertices, adds the lines and leaves the title, the log line and the
 * closing of the hooks to Finish.
 */
#include "transform/simple_random_networks.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/numeric/random_int.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "transform/generated_network.h"

#include <string>
#include <vector>

namespace vanzo {

namespace {

// Closes the Begin of the generator. The log text is joined directly to the network's number, so
// it must bring its own leading blank; network 5 with 10 vertices gets a title such as 5. Empty
// Network (10).
void Finish(Session& s, net1& net, const std::string& title, const std::string& log) {
    s.Hooks.End();
    net.vsebina = IntToString(net.oznaka_tabele) + ". " + title;
    s.Hooks.Log("N " + IntToString(net.oznaka_tabele) + log);
}

// n goes in as the proposal and comes out as the answer, within the same bounds the generators
// test.
bool AskVertexCount(Session& s, const std::string& caption, vint& n) {
    return InputIntegerInRange(s, caption, "Enter number of vertices", n, vint{1}, Infinity - 2);
}

} // namespace

bool GenerateEmptyNetwork(Session& s, vint n) {
    if (n < 1 || n > Infinity - 2) {
        ShowWarning(s, VertexCountRefusal());
        return false;
    }
    if (!CheckGeneratedSize(s, n, 0))
        return false;
    s.Hooks.Begin("Generating Empty Network...");
    net1& net = MakeGeneratedNetwork(s, n, Placement::Origin);
    Finish(s, net, "Empty Network (" + IntToString(n) + ")",
           " " + std::string(EmptyNetworkCode.word) + " (" + IntToString(n) + ")");
    return true;
}

bool EmptyNetworkCommand(Session& s, vint fallback) {
    vint n = ProposedVertexCount(s, fallback);
    // A false answer from the box stops here, so nothing is generated.
    return AskVertexCount(s, "Create Empty Network", n) && GenerateEmptyNetwork(s, n);
}

bool GenerateCompleteNetwork(Session& s, vint n, bool directed) {
    if (n < 1 || n > Infinity - 2) {
        ShowWarning(s, VertexCountRefusal());
        return false;
    }
    // Computed as a double because the product can pass the 64-bit range. For 5 vertices it is 20
    // arcs or 10 edges.
    const double pairs = static_cast<double>(n) * static_cast<double>(n - 1) / (directed ? 1 : 2);
    // Converting a double beyond the range of int64 is undefined, so -1 is handed over for such a
    // count.
    if (!CheckGeneratedSize(s, n, pairs > 9.0e18 ? -1 : static_cast<std::int64_t>(pairs)))
        return false;
    s.Hooks.Begin("Generating Complete Network...");
    net1& net = MakeGeneratedNetwork(s, n, Placement::Origin);
    for (vint i = 1; i <= n; ++i) {
        // An undirected pair is taken once, from its smaller vertex; the directed case runs over
        // all j and skips only the loop. With 4 vertices this gives 6 edges or 12 arcs.
        for (vint j = directed ? 1 : i + 1; j <= n; ++j) {
            if (j != i)
                AddGeneratedLine(net, i, j, !directed);
        }
        if (i % 1000 == 0)
            ReportLine(s, IntToStringWidth(i, 10) + " vertices generated.");
    }
    const std::string kind = directed ? "Directed" : "Undirected";
    Finish(s, net, "Complete " + kind + " Network (" + IntToString(n) + ")",
           std::string(directed ? " " + std::string(CompleteDirectedCode.word) + " ("
                                : " " + std::string(CompleteUndirectedCode.word) + " (") +
               IntToString(n) + ")");
    return true;
}

bool CompleteNetworkCommand(Session& s, vint fallback, bool directed) {
    vint n = ProposedVertexCount(s, fallback);
    return AskVertexCount(s, "Create Complete Network", n) &&
           GenerateCompleteNetwork(s, n, directed);
}

bool GenerateRandomFixedOutDegree(Session& s, Random& random, vint n, std::int64_t minOut,
                                  std::int64_t maxOut, bool simple) {
    // Without loops and multiple arcs a vertex has only n - 1 possible targets. If more were
    // asked, the redrawing below would never find enough and would not end.
    if (simple && (minOut > n - 1 || maxOut > n - 1)) {
        DialogsOf(s).ShowMessage("Each vertex in a simple network can have at most " +
                                 IntToString(n - 1) + " arcs!");
        return false;
    }
    if (n < 1 || minOut < 0 || maxOut < minOut) // a replayed line is checked as the dialog
        return false;
    // An upper bound, as if every vertex drew maxOut. One vertex gets no arcs, whatever the
    // limits.
    const double most = n >= 2 ? static_cast<double>(n) * static_cast<double>(maxOut) : 0;
    if (!CheckGeneratedSize(s, n, most > 9.0e18 ? -1 : static_cast<std::int64_t>(most)))
        return false;
    s.Hooks.Begin("Generating random network...");
    Reseed(random);
    net1& net = MakeGeneratedNetwork(s, n, Placement::Circle);
    // With one vertex no target other than i exists and the draw would repeat forever, hence the
    // test of n here.
    for (vint i = 1; i <= n && n >= 2; ++i) {
        // Both limits can occur: for [1,3] the draw is from 3 values, 0..2, which gives 1, 2 or 3
        // arcs.
        const std::int64_t c = minOut + RandomInt(random, maxOut - minOut + 1);
        if (simple) {
            // Only accepted arcs are counted, so a loop or a repeated target costs another draw
            // but the vertex still ends with exactly c arcs.
            for (std::int64_t added = 0; added < c;) {
                const vint w = static_cast<vint>(RandomInt(random, std::int64_t{n}) + 1);
                if (w == i || FindLine(net, i, w, true, false) != nullptr)
                    continue;
                AddGeneratedLine(net, i, w, false);
                ++added;
            }
            if (i % 500000 == 0)
                ReportLine(s, RealToString(100.0 * i / n, 10, 2) + "% vertices finished.");
        } else {
            // Only loops are drawn again here; a target drawn twice gives parallel arcs.
            for (std::int64_t added = 0; added < c; ++added) {
                vint w = i;
                while (w == i)
                    w = static_cast<vint>(RandomInt(random, std::int64_t{n}) + 1);
                AddGeneratedLine(net, i, w, false);
            }
        }
    }
    const std::string range =
        " [" + IntToString(minOut) + "," + IntToString(maxOut) + "] (" + IntToString(n) + ")";
    // The title has one blank before the bracket (5. Simple Random network
    // [1,3] (100)), the log line of RNDNS two.
    Finish(s, net, std::string(simple ? "Simple " : "") + "Random network" + range,
           std::string(simple ? FixedOutDegreeSimpleCode.Spaced()
                              : " " + std::string(FixedOutDegreeCode.word)) +
               range);
    return true;
}

// minOut and maxOut supply the proposed values and take the accepted answers, so the caller keeps
// them even when the generator then refuses. The vertex count is not handed back.
bool RandomFixedOutDegreeCommand(Session& s, Random& random, vint fallback, std::int64_t& minOut,
                                 std::int64_t& maxOut) {
    std::vector<std::string> values = {IntToString(ProposedVertexCount(s, fallback)),
                                       IntToString(minOut), IntToString(maxOut)};
    const bool ok = AskGeneratorFields(
        s, "Random Network with fixed Output Degree",
        {"Number of Vertices", "Min Number of Arcs from Vertex", "Max Number of Arcs from Vertex"},
        values, [](const std::vector<std::string>& v) -> std::optional<std::string> {
            // Read as 64 bits so that a number too large for vint is still compared with the
            // limit, not cut short first.
            const auto n = ParseWholeNumber<std::int64_t>(v[0]);
            if (!n || *n < 1 || *n > Infinity - 2)
                return VertexCountRefusal();
            const auto lo = ParseWholeNumber<std::int64_t>(v[1]);
            if (!lo || *lo < 0)
                return "Input Min Number of Arcs from Vertex.";
            const auto hi = ParseWholeNumber<std::int64_t>(v[2]);
            // Equal limits are accepted and give every vertex the same number of arcs.
            if (!hi || *hi < 0 || *hi < *lo)
                return "Max Number of Arcs must be Larger or Equal to Min Number of Arcs.";
            return std::nullopt;
        });
    if (!ok)
        return false;
    // The results are dereferenced untested, which relies on the check above having accepted these
    // same strings.
    const vint n = static_cast<vint>(*ParseWholeNumber<std::int64_t>(values[0]));
    minOut = *ParseWholeNumber<std::int64_t>(values[1]);
    maxOut = *ParseWholeNumber<std::int64_t>(values[2]);
    // When both limits are 0 there are no arcs and the question is left out.
    const bool simple =
        (minOut > 0 || maxOut > 0) && AskYesNo(s, "Network without multiple lines?");
    return GenerateRandomFixedOutDegree(s, random, n, minOut, maxOut, simple);
}

bool GenerateErdosRenyiFixedLines(Session& s, Random& random, vint n, std::int64_t m, bool simple) {
    // The number of ordered pairs of different vertices, 12 for 4 vertices; a simple network has
    // room for one arc on each.
    const double most = static_cast<double>(n) * static_cast<double>(n - 1);
    // More arcs than pairs would leave the drawing loop below without a free pair, and it would
    // never end.
    if (simple && static_cast<double>(m) > most) {
        DialogsOf(s).ShowMessage("Simple network on " + IntToString(n) +
                                 " vertices can have at most " + RealToString(most, 0, 0) +
                                 " arcs!");
        return false;
    }
    if (n < 1 || m < 0)
        return false;
    // Loops are never drawn, so one vertex can take no arc at all.
    if (n == 1 && m > 0) {
        DialogsOf(s).ShowMessage("A network on 1 vertex can have no arcs!");
        return false;
    }
    if (!CheckGeneratedSize(s, n, m))
        return false;
    s.Hooks.Begin("Erdos-Renyi random network generator  ");
    Reseed(random);
    net1& net = MakeGeneratedNetwork(s, n, Placement::Circle);
    for (std::int64_t t = 1; t <= m; ++t) {
        vint u = 0;
        vint v = 0;
        // Both ends are drawn again after a loop or, if simple, a repeated arc. Redrawing only one
        // end would favour some of the remaining pairs. The closer m comes to the limit, the more
        // draws are rejected.
        do {
            u = static_cast<vint>(RandomInt(random, std::int64_t{n}) + 1);
            v = static_cast<vint>(RandomInt(random, std::int64_t{n}) + 1);
        } while (u == v || (simple && FindLine(net, u, v, true, false) != nullptr));
        AddGeneratedLine(net, u, v, false);
        if (t % 500000 == 0)
            ReportLine(s, IntToStringWidth(t, 10) + " lines generated.");
    }
    const std::string tail = " [" + IntToString(m) + "] (" + IntToString(n) + ")";
    Finish(s, net, std::string(simple ? "Simple " : "") + "Erdos-Renyi random network" + tail,
           std::string(simple ? " " + std::string(FixedArcsSimpleCode.word)
                              : " " + std::string(FixedArcsCode.word)) +
               tail);
    return true;
}

// Both n and m are proposals going in and hold the accepted answers afterwards, whether or not the
// network is then made.
bool ErdosRenyiFixedLinesCommand(Session& s, Random& random, vint& n, std::int64_t& m) {
    std::vector<std::string> values = {IntToString(n), IntToString(m)};
    const bool ok = AskGeneratorFields(
        s, "Erdos-Renyi Random Network", {"Number of Vertices", "Number of Arcs"}, values,
        [](const std::vector<std::string>& v) -> std::optional<std::string> {
            const auto count = ParseWholeNumber<std::int64_t>(v[0]);
            if (!count || *count < 1 || *count > Infinity - 2)
                return VertexCountRefusal();
            const auto arcs = ParseWholeNumber<std::int64_t>(v[1]);
            if (!arcs || *arcs < 0)
                return "Input Number of Arcs (>=0).";
            return std::nullopt;
        });
    if (!ok)
        return false;
    n = static_cast<vint>(*ParseWholeNumber<std::int64_t>(values[0]));
    m = *ParseWholeNumber<std::int64_t>(values[1]);
    // Without arcs there can be no multiple lines, so nothing is asked.
    const bool simple = m > 0 && AskYesNo(s, "Network without Multiple Lines?");
    return GenerateErdosRenyiFixedLines(s, random, n, m, simple);
}

} // namespace vanzo
