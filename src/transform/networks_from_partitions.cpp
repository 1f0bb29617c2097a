/*
 * Turns the values of a partition into a new network. The three random makers follow one path:
 * check and sum the values, check the size before allocating, draw the lines, then let Finish
 * close the frame, set the title and write the N line. One of them draws the far ends vertex by
 * vertex and rejects unsuitable ones. The other two lay out vertex numbers as stubs and shuffle
 * them, so the degrees hold by construction. The two-mode maker draws nothing: it numbers the
 * values, adds a vertex for each number and writes its own title and log line.
 */
#include "transform/networks_from_partitions.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/numeric/random_int.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "transform/generated_network.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vanzo {

namespace {

// The sum of the values, or -1 when some value is negative (a negative
// degree has no meaning); the refusal is shown then.
std::int64_t DegreeSum(Session& s, const clu1& c) {
    // Callers refuse only a result below 0, so the 0 of an empty or all-zero partition passes and
    // gives a network without lines.
    std::int64_t sum = 0;
    for (vint v = 1; v <= c.dimen; ++v) {
        if (c.p[v] < 0) {
            DialogsOf(s).ShowMessage("Negative values cannot be degrees of vertices!");
            return -1;
        }
        sum += c.p[v];
    }
    return sum;
}

// Every pair of stub positions is exchanged, position by position, with the
// same position of a pair t..M (itself included, so every arrangement is
// equally likely).
void ShuffleStubPairs(Random& random, std::vector<vint>& stubs) {
    // Pair t lies at indexes 2t-2 (side 1) and 2t-1 (side 0). With m = 3 and t = 1, index 0 is
    // swapped with 0, 2 or 4 and index 1 with 1, 3 or 5. An entry thus never changes sides, which
    // the input and output degree network relies on. With fewer than two pairs nothing moves.
    const std::int64_t m = static_cast<std::int64_t>(stubs.size()) / 2;
    for (std::int64_t t = 1; t <= m - 1; ++t) {
        for (std::int64_t side = 1; side >= 0; --side) {
            const std::int64_t other = t + RandomInt(random, m - t + 1);
            std::swap(stubs[static_cast<std::size_t>(2 * t - 1 - side)],
                      stubs[static_cast<std::size_t>(2 * other - 1 - side)]);
        }
    }
}

void Finish(Session& s, net1& net, const std::string& title, const std::string& log) {
    s.Hooks.End();
    net.vsebina = IntToString(net.oznaka_tabele) + ". " + title + SizeText(net.dimen);
    s.Hooks.Log("N " + IntToString(net.oznaka_tabele) + " " + log + SizeText(net.dimen));
}

} // namespace

bool RandomNetworkFromDegrees(Session& s, Random& random, bool output, bool simple) {
    const clu1* c = s.CurrentPartition;
    if (c == nullptr)
        return false;
    const vint n = c->dimen;
    if (simple) {
        // Without loops and multiple lines a vertex reaches at most n - 1 others. A larger value
        // has to be refused here, because the drawing loop below would then never find enough free
        // vertices and would not end.
        for (vint v = 1; v <= n; ++v) {
            if (c->p[v] > n - 1) {
                DialogsOf(s).ShowMessage("Number in partition too large!");
                return false;
            }
        }
    }
    const std::int64_t sum = DegreeSum(s, *c);
    if (sum < 0)
        return false;
    // A single vertex can take no arc (loops are never drawn).
    if (sum > 0 && n < 2) {
        DialogsOf(s).ShowMessage("Number in partition too large!");
        return false;
    }
    if (!CheckGeneratedSize(s, n, sum))
        return false;
    s.Hooks.Begin("Generating random network...");
    Reseed(random);
    net1& net = MakeGeneratedNetwork(s, n, Placement::Origin);
    for (vint v = 1; v <= n; ++v) {
        // The count rises only when a line is added, so a rejected draw is repeated and v ends
        // with exactly p[v] lines. In a simple network with p[v] close to n - 1 most draws are
        // rejected near the end, so such vertices take the longest.
        for (vint added = 0; added < c->p[v];) {
            const vint w = static_cast<vint>(RandomInt(random, std::int64_t{n}) + 1);
            if (w == v || (simple && FindLine(net, v, w, true, false) != nullptr))
                continue;
            AddGeneratedLine(net, v, w, false);
            ++added;
        }
        if (simple && v % 500000 == 0)
            ReportLine(s, RealToString(100.0 * v / n, 10, 2) + "% vertices finished.");
    }
    // The lines were drawn as arcs from v, which gives output degrees. Turning all arcs round
    // makes the same counts input degrees, and a simple network stays simple.
    if (!output)
        TransposeArcs(net);
    const std::string part = IntToString(c->oznaka_tabele);
    // The log line holds the partition, then the direction, then the simple flag. The command's
    // parameters read the direction as argument 1 and the flag as argument 2, so this order must
    // stay in step with them.
    Finish(s, net,
           std::string(simple ? "Simple " : "") + "Random network - " +
               (output ? "Output " : "Input ") + "degrees defined by C" + part,
           std::string(DegreesNetworkCode.word) + " " + part + " " + (output ? "1" : "0") + " " +
               (simple ? "TRUE" : "FALSE"));
    return true;
}

bool RandomUndirectedNetworkFromDegrees(Session& s, Random& random) {
    const clu1* c = s.CurrentPartition;
    if (c == nullptr)
        return false;
    const vint n = c->dimen;
    const std::int64_t d = DegreeSum(s, *c);
    if (d < 0)
        return false;
    // Each edge uses up two stubs, so an odd total would leave one stub without a partner.
    if (d % 2 == 1) {
        DialogsOf(s).ShowMessage("Partition cannot represent degrees of vertices!");
        return false;
    }
    // There are d / 2 edges, but the stub list holds d entries; its bytes are passed as well, so
    // that the list is covered by the check before it is reserved.
    if (!CheckGeneratedSize(s, n, d / 2, d * static_cast<std::int64_t>(sizeof(vint))))
        return false;
    s.Hooks.Begin("Undirected random network with given degree distribution");
    std::vector<vint> stubs;
    stubs.reserve(static_cast<std::size_t>(d));
    // Vertex v is entered p[v] times: the degrees 2, 1, 1 give 1 1 2 3. After the shuffle,
    // neighbouring entries form the edges. The two ends are not compared, so a pair may name one
    // vertex twice and pairs may repeat.
    for (vint v = 1; v <= n; ++v)
        stubs.insert(stubs.end(), static_cast<std::size_t>(c->p[v]), v);
    ShuffleStubPairs(random, stubs);
    net1& net = MakeGeneratedNetwork(s, n, Placement::Circle);
    for (std::size_t t = 0; t + 1 < stubs.size(); t += 2)
        AddGeneratedLine(net, stubs[t], stubs[t + 1], true);
    Finish(s, net,
           "Undirected random network with degrees defined by C" + IntToString(c->oznaka_tabele),
           std::string(UndirectedDegreesNetworkCode.word) + " " + IntToString(c->oznaka_tabele));
    return true;
}

// Both partitions are read over 1..in.dimen, so their dimensions must be equal. That is not tested
// here; the menu and macro command ensures it through HasInAndOutDegreesPartitions.
bool RandomNetworkFromInOutDegrees(Session& s, Random& random, const clu1& in, const clu1& out) {
    const vint n = in.dimen;
    const std::int64_t e = DegreeSum(s, in);
    if (e < 0)
        return false;
    const std::int64_t e2 = DegreeSum(s, out);
    if (e2 < 0)
        return false;
    // Equal sums are also what keeps the filling below within bounds: each side has exactly e
    // places in a list of 2e.
    if (e != e2) {
        DialogsOf(s).ShowMessage(
            "Partitions cannot represent input and output degrees of vertices!");
        return false;
    }
    if (!CheckGeneratedSize(s, n, e, 2 * e * static_cast<std::int64_t>(sizeof(vint))))
        return false;
    s.Hooks.Begin("Directed random network with given input and output degree distributions");
    std::vector<vint> stubs(static_cast<std::size_t>(2 * e));
    // The names count positions from 1: "odd" runs over indexes 0, 2, 4 for the input stubs and
    // "even" over 1, 3, 5 for the output stubs. Input degrees 1, 1 and output degrees 2, 0 give 1
    // 1 2 1.
    std::size_t odd = 0;
    std::size_t even = 1;
    for (vint v = 1; v <= n; ++v) {
        for (vint k = 0; k < in.p[v]; ++k, odd += 2)
            stubs[odd] = v;
        for (vint k = 0; k < out.p[v]; ++k, even += 2)
            stubs[even] = v;
    }
    ShuffleStubPairs(random, stubs);
    net1& net = MakeGeneratedNetwork(s, n, Placement::Circle);
    // The second entry of a pair is an output stub and the first an input stub, so the arc runs
    // from stubs[t + 1] to stubs[t].
    for (std::size_t t = 0; t + 1 < stubs.size(); t += 2)
        AddGeneratedLine(net, stubs[t + 1], stubs[t], false);
    Finish(s, net,
           "Directed random network with input degrees defined by C" +
               IntToString(in.oznaka_tabele) + " and output degrees by C" +
               IntToString(out.oznaka_tabele),
           std::string(InOutDegreesNetworkCode.word) + " " + IntToString(in.oznaka_tabele) + " " +
               IntToString(out.oznaka_tabele));
    return true;
}

bool TwoModeNetworkFromPartition(Session& s, bool existingOnly) {
    const clu1* c = s.CurrentPartition;
    if (c == nullptr)
        return false;
    const net1* old = s.CurrentNetwork;
    const vint n = c->dimen;
    // Starting from 0 means value 0 has a place in the map even when no vertex has it.
    vint mx = 0;
    for (vint v = 1; v <= n; ++v) {
        if (c->p[v] < 0) {
            DialogsOf(s).ShowMessage("Negative values cannot be cluster vertices!");
            return false;
        }
        mx = std::max(mx, c->p[v]);
    }
    // The cluster map and up to mx + 1 cluster vertices: checked before use.
    if (!CheckGeneratedSize(s, static_cast<std::int64_t>(n) + mx + 1, n,
                            (static_cast<std::int64_t>(mx) + 1) *
                                static_cast<std::int64_t>(sizeof(vint))))
        return false;
    s.Hooks.Begin("2-Mode Network: First set = Vertices, Second set = Clusters");
    std::vector<vint> map(static_cast<std::size_t>(mx) + 1, 0);
    vint k = 0;
    // The map gives each value its place among the cluster vertices, counted from 1; 0 marks a
    // value that does not occur. For the values 3, 0, 3 the existing clusters give 1 0 0 2 with k
    // = 2, and all clusters give 1 2 3 4 with k = 4.
    if (existingOnly) {
        for (vint v = 1; v <= n; ++v)
            map[static_cast<std::size_t>(c->p[v])] = 1;
        for (vint value = 0; value <= mx; ++value)
            if (map[static_cast<std::size_t>(value)] != 0)
                map[static_cast<std::size_t>(value)] = ++k;
    } else {
        for (vint value = 0; value <= mx; ++value)
            map[static_cast<std::size_t>(value)] = value + 1;
        k = mx + 1;
    }
    const bool oldFits = old != nullptr && old->dimen == n;
    net1* made = nullptr;
    NewNetwork(s, made, n + k, n);
    ClearAdjacency(*made);
    if (FullVertexData) {
        // The vertices take over the data of the current network only when its dimension equals
        // the partition's; otherwise they get default data and places on the circle.
        if (oldFits && !old->vd.empty()) {
            for (vint v = 1; v <= n; ++v)
                made->vd[static_cast<std::size_t>(v)] = old->vd[static_cast<std::size_t>(v)];
        } else {
            SetDefaultVertexData(*made, std::string());
            PlaceOnCircle(*made, 1, n, n + k);
        }
        for (vint value = 0; value <= mx; ++value) {
            const vint at = map[static_cast<std::size_t>(value)];
            if (at == 0)
                continue;
            auto record = std::make_shared<datav>();
            record->id = "c" + IntToString(value);
            // The cluster vertices share the description of vertex 1; without vertices there is
            // none to share, so an empty one is made.
            record->opis = n >= 1 ? made->vd[1]->opis : std::make_shared<std::string>();
            made->vd[static_cast<std::size_t>(n + at)] = std::move(record);
        }
        PlaceOnCircle(*made, n + 1, n + k, n + k);
    }
    s.CurrentNetwork = made;
    // With n = 3 and the values 3, 0, 3, existing clusters only, the arcs are 1 to 5, 2 to 4 and 3
    // to 5.
    for (vint v = 1; v <= n; ++v)
        AddGeneratedLine(*made, v, n + map[static_cast<std::size_t>(c->p[v])], false);
    const std::string part = IntToString(c->oznaka_tabele);
    const std::string flag = existingOnly ? "1" : "0";
    made->vsebina = IntToString(made->oznaka_tabele) + ". 2-Mode network [" +
                    (existingOnly ? "Existing Clusters only" : "All Clusters") +
                    "] obtained from C" + part + SizeText(made->dimen);
    // The network is named only when its vertex data could be used. The flag then moves from
    // argument 1 to argument 2, which is why the two codes have separate parameter lists.
    if (oldFits)
        s.Hooks.Log("N " + IntToString(made->oznaka_tabele) + " " +
                    std::string(TwoModeFromPartitionNetCode.word) + " " + part + " " +
                    IntToString(old->oznaka_tabele) + " " + flag + SizeText(made->dimen));
    else
        s.Hooks.Log("N " + IntToString(made->oznaka_tabele) + " " +
                    std::string(TwoModeFromPartitionCode.word) + " " + part + " " + flag + " (" +
                    IntToString(made->dimen) + ")");
    s.Hooks.End();
    return true;
}

} // namespace vanzo
