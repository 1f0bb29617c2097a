/*
 * Classifies triads by visiting each linked pair of vertices from its smaller end and looking only
 * at the vertices joined to that pair, so the work follows the degrees and not the cube of n.
 * LinksOf turns the lines into sorted neighbour lists, and WalkTriads goes over them in parts and
 * hands what it finds to two callbacks. The census and the brokerage count differ only in those
 * callbacks; both give every part its own counters and add them up after the walk. Triads without
 * a link are not walked but found by subtraction. The command at the end turns the results into
 * vectors, a report and a log line.
 */
#include "analysis/triadic_census.h"

#include "analysis/info_helpers.h"
#include "analysis/vertex_chunks.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "objects/vector_object.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

// The type (1..16) of each tricode 0..63.
constexpr std::array<std::uint8_t, 64> TypeOfTricode = {
    1, 2,  2,  3,  2, 4,  6, 8,  2,  6,  5,  7,  3, 8,  7,  11, 2,  6,  4,  8, 5, 9,
    9, 13, 6,  10, 9, 14, 7, 14, 12, 15, 2,  5,  6, 7,  6,  9,  10, 14, 4,  9, 9, 12,
    8, 13, 14, 15, 3, 7,  8, 11, 7,  12, 14, 15, 8, 14, 13, 15, 11, 15, 15, 16};

// Indexed by type minus 1, like a census: Labels[3] belongs to type 4.
const char* const Labels[16] = {
    " - 003  ", " - 012  ", " - 102  ", " - 021D ", " - 021U ", " - 021C ", " - 111D ", " - 111U ",
    " - 030T ", " - 030C ", " - 201  ", " - 120D ", " - 120U ", " - 120C ", " - 210  ", " - 300  "};

// The distinct neighbours of each vertex, sorted, loops left out, with the
// links: bit 0 from the vertex to the neighbour, bit 1 back.
struct Links {
    // The links of v lie from start[v] up to, not including, start[v + 1], so there is one slot
    // past n to end the last vertex. Both bounds are equal for a vertex without neighbours.
    std::vector<std::int64_t> start;
    std::vector<vint> to;
    std::vector<std::uint8_t> code;
    std::int64_t begin(vint v) const { return start[VertexSlot(v)]; }
    std::int64_t end(vint v) const { return start[VertexSlot(v) + 1]; }
};

// Works in two passes: the first counts the places each vertex needs, the second fills them. Then
// each vertex's stretch is sorted and repeated neighbours are merged. Every link is stored at both
// of its ends.
Links LinksOf(const net1& net) {
    const vint n = net.dimen;
    Links a;
    a.start.assign(VertexSlot(n) + 2, 0);
    ForEachLine(net, [&](const lines& line) {
        if (line.i != line.j) {
            // Counted one slot high, so that the running sum below gives starts and not ends: 2
            // places for vertex 1 and 3 for vertex 2 lead to start[1] = 0, start[2] = 2 and
            // start[3] = 5.
            ++a.start[VertexSlot(line.i) + 1];
            ++a.start[VertexSlot(line.j) + 1];
        }
    });
    for (std::size_t k = 1; k < a.start.size(); ++k)
        a.start[k] += a.start[k - 1];
    std::vector<std::pair<vint, std::uint8_t>> raw(
        static_cast<std::size_t>(a.start[VertexSlot(n) + 1]));
    // The next free place of each vertex in raw. It is a copy because a.start must still bound the
    // stretches when they are sorted.
    std::vector<std::int64_t> at(a.start.begin(), a.start.end() - 1);
    ForEachLine(net, [&](const lines& line) {
        if (line.i == line.j)
            return;
        vint from = 0, to = 0;
        LineEnds(net, &line, from, to);
        // Each code is seen from the vertex that owns the list: an arc 4->7 stores 7 with code 1
        // in the list of 4, and 4 with code 2 in the list of 7. An edge is 3 in both.
        const std::uint8_t forward = line.edge ? 3 : 1, backward = line.edge ? 3 : 2;
        raw[static_cast<std::size_t>(at[VertexSlot(from)]++)] = {to, forward};
        raw[static_cast<std::size_t>(at[VertexSlot(to)]++)] = {from, backward};
    });
    a.to.reserve(raw.size());
    a.code.reserve(raw.size());
    // The bounds after merging are collected apart, since a.start is still needed to find the
    // stretches of raw until the loop ends.
    std::vector<std::int64_t> start(VertexSlot(n) + 2, 0);
    for (vint v = 1; v <= n; ++v) {
        auto first = raw.begin() + a.start[VertexSlot(v)];
        auto last = raw.begin() + a.start[VertexSlot(v) + 1];
        std::sort(first, last, [](const auto& x, const auto& y) { return x.first < y.first; });
        start[VertexSlot(v)] = static_cast<std::int64_t>(a.to.size());
        for (auto it = first; it != last; ++it) {
            if (it != first && it->first == (it - 1)->first) {
                // Sorting has put equal neighbours side by side. Arcs in both directions become
                // the same as an edge (1 | 2 = 3), and a repeated arc changes nothing (1 | 1 = 1),
                // so the order among equals does not matter.
                a.code.back() |= it->second;
                continue;
            }
            a.to.push_back(it->first);
            a.code.push_back(it->second);
        }
    }
    start[VertexSlot(n) + 1] = static_cast<std::int64_t>(a.to.size());
    a.start = std::move(start);
    return a;
}

// link[x][y] for the triad's vertices 0 = v, 1 = u, 2 = w.
struct Triad {
    vint vertex[3];
    bool link[3][3];
};

// Each code is read from its first-named vertex: vw = 2 sets link[2][0] alone, the link from w to
// v. The diagonal stays false.
Triad MakeTriad(vint v, vint u, vint w, int vu, int vw, int uw) {
    Triad t{{v, u, w}, {}};
    t.link[0][1] = vu & 1;
    t.link[1][0] = vu & 2;
    t.link[0][2] = vw & 1;
    t.link[2][0] = vw & 2;
    t.link[1][2] = uw & 1;
    t.link[2][1] = uw & 2;
    return t;
}

// Walks every connected triad once: dyad(type, count) for the triads of a
// dyad and an unjoined vertex, triad(v, u, w, tricode) for the others.
template <class Dyad, class Visit>
void WalkTriads(const Links& g, vint n, std::size_t parts, Dyad dyad, Visit visit,
                const std::function<void(vint)>& progress) {
    // The working memory of one part. A mark holds the vertex it was set for, so nothing has to be
    // cleared between vertices: an old mark is just another number. Vertices start at 1, which
    // leaves 0 free for "not marked".
    struct Marks {
        std::vector<std::uint8_t> codeV;
        std::vector<vint> markV;
        std::vector<vint> markU;
    };
    std::vector<Marks> marks(parts);
    ForVerticesInChunks(
        n, parts,
        [&](std::size_t part, vint v) {
            Marks& m = marks[part];
            // Made at the first vertex of the part, so a part that gets no vertices takes no
            // memory for marks.
            if (m.markV.empty()) {
                m.codeV.assign(VertexSlot(n) + 1, 0);
                m.markV.assign(VertexSlot(n) + 1, 0);
                m.markU.assign(VertexSlot(n) + 1, 0);
            }
            const std::int64_t vb = g.begin(v), ve = g.end(v);
            for (std::int64_t k = vb; k < ve; ++k) {
                const vint w = g.to[static_cast<std::size_t>(k)];
                m.markV[VertexSlot(w)] = v;
                // Valid only where markV equals v; codes left by earlier vertices stay in place
                // and must not be read without that test.
                m.codeV[VertexSlot(w)] = g.code[static_cast<std::size_t>(k)];
            }
            for (std::int64_t k = vb; k < ve; ++k) {
                const vint u = g.to[static_cast<std::size_t>(k)];
                // The pair is also in the list of u, so taking it only from its smaller end keeps
                // it from being counted twice.
                if (u <= v)
                    continue;
                const int vu = g.code[static_cast<std::size_t>(k)];
                // S = N(u) - v together with N(v) - u.
                std::int64_t size = (ve - vb - 1) + (g.end(u) - g.begin(u) - 1);
                for (std::int64_t q = g.begin(u); q < g.end(u); ++q) {
                    const vint w = g.to[static_cast<std::size_t>(q)];
                    if (w == v)
                        continue;
                    // A mark u left by an earlier dyad with u is still
                    // true: it always means "a neighbour of u".
                    m.markU[VertexSlot(w)] = u;
                    // A common neighbour is in both lists and was counted twice in size, so one is
                    // taken off. For v = 1 with neighbours 2 and 3, and u = 2 with neighbours 1
                    // and 3, size starts at 1 + 1 and ends at 1.
                    const bool nearV = m.markV[VertexSlot(w)] == v;
                    if (nearV)
                        --size;
                    // Picks the one linked pair that reports the triad. If all three are joined,
                    // it is the pair of the two smallest, v < u < w. If w is joined to u only, the
                    // smaller outer vertex decides: with 5 between 2 and 3, the pair 2, 5 reports
                    // and the pair 3, 5 does not.
                    if (nearV ? u < w : v < w)
                        visit(part, v, u, w, vu, nearV ? m.codeV[VertexSlot(w)] : 0,
                              g.code[static_cast<std::size_t>(q)]);
                }
                // Triads with v in the middle. This loop must come after the one above, which has
                // marked the neighbours of u; those joined to both were handled there. A w below u
                // is left to another pair.
                for (std::int64_t q = vb; q < ve; ++q) {
                    const vint w = g.to[static_cast<std::size_t>(q)];
                    if (w > u && m.markU[VertexSlot(w)] != u)
                        visit(part, v, u, w, vu, g.code[static_cast<std::size_t>(q)], 0);
                }
                // Each vertex outside the pair and outside S makes a triad with this single linked
                // pair: n = 10 and size = 3 leave 5 of them, of type 3 when the link goes both
                // ways and type 2 otherwise.
                dyad(part, vu == 3 ? 3 : 2, static_cast<std::int64_t>(n) - size - 2);
            }
        },
        progress);
}

// Estimates the work as the sum of squared degrees, then lowers the number of parts, though not
// below one, because every part holds arrays over all vertices. With n = 10,000,000 a part weighs
// 2.4e8 in this bound, so at most 8 remain.
std::size_t PartsFor(const Links& g, vint n) {
    double work = 0;
    for (vint v = 1; v <= n; ++v) {
        const double d = static_cast<double>(g.end(v) - g.begin(v));
        work += d * d;
    }
    std::size_t parts = ThreadsFor(work);
    while (parts > 1 && static_cast<double>(parts) * static_cast<double>(n) * 24 > 2e9)
        --parts;
    return parts;
}

// Puts two bits per pair side by side, giving 0..63: vu = 1, vw = 3 and uw = 2 make 1 + 12 + 32 =
// 45. The order of the pairs must match the one TypeOfTricode is laid out for.
int Tricode(int vu, int vw, int uw) {
    return vu | (vw << 2) | (uw << 4);
}

} // namespace

// The product is formed in 128 bits because it outgrows 64 long before the result does: for n =
// 3,500,000 it is about 4.3e19, while the result, about 7.1e18, still fits a signed 64-bit count.
// The division leaves no remainder, since three consecutive numbers are multiplied.
unsigned __int128 TriadsOf(std::int64_t n) {
    if (n < 3)
        return 0;
    const auto x = static_cast<unsigned __int128>(n);
    return x * (x - 1) * (x - 2) / 6;
}

// Types 2 and 3 come in bulk from the dyad callback, the joined triads one at a time from the
// other. Each part writes only to its own census, and the sums are made once the walk is over.
TriadCensus CountTriads(const net1& net, const std::function<void(vint)>& progress) {
    const vint n = net.dimen;
    const Links g = LinksOf(net);
    const std::size_t parts = PartsFor(g, n);
    std::vector<TriadCensus> counts(parts, TriadCensus{});
    WalkTriads(
        g, n, parts,
        [&](std::size_t part, int type, std::int64_t count) {
            counts[part][static_cast<std::size_t>(type - 1)] += count;
        },
        [&](std::size_t part, vint, vint, vint, int vu, int vw, int uw) {
            ++counts[part][TypeOfTricode[static_cast<std::size_t>(Tricode(vu, vw, uw))] - 1u];
        },
        progress);
    TriadCensus census{};
    for (const TriadCensus& c : counts)
        for (std::size_t t = 0; t < 16; ++t)
            census[t] += c[t];
    // What is left of all triads is type 1. This relies on every other triad being counted exactly
    // once; a slip in the walk would show up here as well.
    if (n <= TriadCountLimit) {
        std::int64_t others = 0;
        for (std::size_t t = 1; t < 16; ++t)
            others += census[t];
        census[0] = static_cast<std::int64_t>(TriadsOf(n) - static_cast<unsigned __int128>(others));
    } else {
        census[0] = 0;
    }
    return census;
}

// Takes each ordered pair as linked with the same probability p, independently of the others. A
// type with k links then has probability multiplicity * p^k * (1 - p)^(6 - k). Merged links keep p
// within 0..1.
std::array<double, 16> ExpectedTriads(const net1& net) {
    const vint n = net.dimen;
    std::array<double, 16> e{};
    if (n < 3)
        return e;
    const Links g = LinksOf(net);
    double linked = 0;
    // Bit 0 alone is added, so a link counts at its source and not again at its target; a mutual
    // link counts as two.
    for (std::uint8_t c : g.code)
        linked += c & 1;
    const double nn = static_cast<double>(n);
    const double p = linked / (nn * (nn - 1));
    const double all = static_cast<double>(TriadsOf(n));
    // (links, multiplicity) of types 2..16.
    constexpr int Links_[16] = {0, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 6};
    // How many of the 64 tricodes fall in each type: these add up to 63, and type 1 has the
    // remaining one. Entry 0 is not read.
    constexpr int Count[16] = {0, 6, 3, 3, 3, 6, 6, 6, 6, 2, 3, 3, 3, 6, 6, 1};
    const double big = std::max(p, 1 - p), small = std::min(p, 1 - p);
    double others = 0;
    for (std::size_t t = 1; t < 16; ++t) {
        const int k = Links_[t];
        // The exponent that belongs to the larger of p and 1 - p. For p = 0.1 and type 4 with k =
        // 2, big = 0.9 gets the power 4 and small = 0.1 the power 2, so x = 3 * 0.6561 * 0.01 *
        // all.
        const int bigPower = p >= 1 - p ? k : 6 - k;
        double x = Count[t] * all;
        for (int i = 0; i < bigPower; ++i)
            x *= big;
        for (int i = 0; i < 6 - bigPower; ++i)
            x *= small;
        e[t] = x;
        others += x;
    }
    e[0] = n <= TriadCountLimit ? all - others : 0;
    return e;
}

// The partition needs an entry for every vertex 1..n. Triads with a single linked pair have no
// middle vertex, so the dyad callback does nothing.
BrokerageRoles CountBrokerageRoles(const net1& net, const IntArray& partition) {
    const vint n = net.dimen;
    const Links g = LinksOf(net);
    const std::size_t parts = PartsFor(g, n);
    std::vector<std::array<RealArray, 5>> counts(parts);
    for (auto& c : counts)
        for (RealArray& a : c)
            a.assign(VertexSlot(n) + 1, 0);
    WalkTriads(
        g, n, parts, [](std::size_t, int, std::int64_t) {},
        [&](std::size_t part, vint v, vint u, vint w, int vu, int vw, int uw) {
            const Triad t = MakeTriad(v, u, w, vu, vw, uw);
            auto joined = [&](int x, int y) { return t.link[x][y] || t.link[y][x]; };
            for (int b = 0; b < 3; ++b) {
                const int x = (b + 1) % 3, y = (b + 2) % 3;
                // b is a middle only if it is joined to both others and these are not joined in
                // either direction. At most one of the three vertices can pass.
                if (!joined(b, x) || !joined(b, y) || joined(x, y))
                    continue;
                auto role = [&](int from, int to) {
                    const vint ps = partition[VertexSlot(t.vertex[from])];
                    const vint pb = partition[VertexSlot(t.vertex[b])];
                    const vint pt = partition[VertexSlot(t.vertex[to])];
                    // The order of the tests matters, as each relies on the earlier ones having
                    // failed. For the classes of source, middle and target: 1, 1, 1 gives 0; 1, 2,
                    // 1 gives 1; 1, 1, 2 gives 2; 1, 2, 2 gives 3; 1, 2, 3 gives 4.
                    const std::size_t r = ps == pb && pb == pt ? 0
                                          : ps == pt           ? 1
                                          : ps == pb           ? 2
                                          : pb == pt           ? 3
                                                               : 4;
                    counts[part][r][VertexSlot(t.vertex[b])] += 1;
                };
                // The two directions are counted separately, so a middle with edges to both sides
                // scores twice: with classes 1, 1, 2 it is a representative one way and a
                // gatekeeper the other.
                if (t.link[x][b] && t.link[b][y])
                    role(x, y);
                if (t.link[y][b] && t.link[b][x])
                    role(y, x);
            }
        },
        {});
    BrokerageRoles r;
    // The order must follow the role numbers 0..4 chosen above.
    RealArray* out[5] = {&r.coordinators, &r.itinerant, &r.representatives, &r.gatekeepers,
                         &r.liaisons};
    for (std::size_t k = 0; k < 5; ++k) {
        out[k]->assign(VertexSlot(n) + 1, 0);
        for (const auto& c : counts)
            for (vint v = 1; v <= n; ++v)
                (*out[k])[VertexSlot(v)] += c[k][VertexSlot(v)];
    }
    return r;
}

namespace {

// Prints a row per type, then the sums, then the chi-square lines when every cell allows them.
// With models the rows are grouped by model and a rule closes each group; the last group has none,
// as the rule after the loop closes it.
void CensusReport(Session& s, const TriadCensus& census, const std::array<double, 16>& expected,
                  vint n, bool models) {
    const std::string rule(models ? 106 : 80, '-');
    ReportLine(s, rule);
    ReportLine(s,
               std::string("   Type    Number of triads (ni)            Expected (ei)             "
                           "(ni-ei)/ei") +
                   (models ? "     Model" : ""));
    ReportLine(s, rule);
    struct Row {
        int type;
        const char* model;
        bool ruleAfter;
    };
    std::vector<Row> rows;
    if (models) {
        rows = {{3, "Balance", false},
                {16, "Balance", true},
                {1, "Clusterability", true},
                {4, "Ranked Clusters", false},
                {5, "Ranked Clusters", false},
                {9, "Ranked Clusters", false},
                {12, "Ranked Clusters", false},
                {13, "Ranked Clusters", true},
                {2, "Transitivity", true},
                {14, "Hierarchical Clusters", false},
                {15, "Hierarchical Clusters", true},
                {6, "Forbidden", false},
                {7, "Forbidden", false},
                {8, "Forbidden", false},
                {10, "Forbidden", false},
                {11, "Forbidden", false}};
    } else {
        for (int t = 1; t <= 16; ++t)
            rows.push_back({t, "", false});
    }
    const bool large = n > TriadCountLimit;
    bool chiShown = !large;
    int small = 0;
    double minimum = 0;
    bool anyPrinted = false;
    double chi = 0;
    for (const Row& row : rows) {
        const std::size_t t = static_cast<std::size_t>(row.type - 1);
        if (!(large && row.type == 1)) {
            const double ni = static_cast<double>(census[t]);
            const double ei = expected[t];
            std::string line = IntToStringWidth(row.type, 4) + Labels[t] +
                               IntToStringWidth(census[t], 20) + " " + RealToString(ei, 23, 2) +
                               " ";
            // No ratio exists for an expected count of 0, and one such cell withdraws the whole
            // chi-square. This happens, for example, to every row when n < 3.
            if (ei == 0) {
                line += "                     ??";
                chiShown = false;
            } else {
                line += RealToString((ni - ei) / ei, 23, 2);
                chi += (ni - ei) * (ni - ei) / ei;
            }
            line += "     ";
            line += row.model;
            ReportLine(s, line);
            if (ei < 5)
                ++small;
            if (!anyPrinted || ei < minimum)
                minimum = ei;
            anyPrinted = true;
        }
        if (row.ruleAfter)
            ReportLine(s, rule);
    }
    ReportLine(s, rule);
    auto sums = [&](std::initializer_list<int> types) {
        std::int64_t count = 0;
        double e = 0;
        for (int type : types) {
            count += census[static_cast<std::size_t>(type - 1)];
            e += expected[static_cast<std::size_t>(type - 1)];
        }
        return IntToStringWidth(count, 19) + " " + RealToString(e, 23, 2);
    };
    // Types 1 to 5 are in neither sum: they hold no path over three different vertices, so
    // transitivity cannot be judged on them.
    ReportLine(s, " Transitive  " + sums({9, 12, 13, 16}));
    ReportLine(s, " Intransitive" + sums({6, 7, 8, 10, 11, 14, 15}));
    ReportLine(s, rule);
    if (chiShown) {
        std::string stars;
        // The tests add up: a chi-square of 31 passes the first two and gets two stars.
        if (chi > 25)
            stars += "*";
        if (chi > 30.6)
            stars += "*";
        if (chi > 37.7)
            stars += "*";
        ReportLine(s, " Chi-Square: " + RealToString(chi, 0, 4) + stars);
        // Dividing by 16 is right because chiShown implies that all 16 rows were printed; 4 small
        // cells give 25.00%.
        ReportLine(s, " " + IntToString(small) + " cells (" +
                          RealToString(small / 16.0 * 100, 0, 2) +
                          "%) have expected frequencies less than 5.");
        ReportLine(s,
                   " The minimum expected cell frequency is " + RealToString(minimum, 0, 2) + ".");
    }
    if (large)
        ReportLine(s,
                   " Number of triads: 1 - 003 cannot be computed since the number is too large.");
    ReportLine(s, "");
}

} // namespace

// The brokerage branch also needs a current partition, returns early and ignores both model
// arguments.
void TriadicCensusAndBrokerageCommand(Session& s, bool brokerage, bool askModels, bool models) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    const std::string netNumber = IntToString(net.oznaka_tabele);
    if (brokerage) {
        const clu1& part = *s.CurrentPartition;
        BeginCommand(s, "Brokerage Roles");
        const BrokerageRoles r = CountBrokerageRoles(net, part.p);
        const RealArray* values[5] = {&r.coordinators, &r.itinerant, &r.representatives,
                                      &r.gatekeepers, &r.liaisons};
        const char* names[5] = {". Coordinators in N", ". Itinerant brokers in N",
                                ". Representatives in N", ". Gatekeepers in N", ". Liaisons in N"};
        std::int32_t first = 0;
        for (std::size_t k = 0; k < 5; ++k) {
            // Each call makes the new vector current, so v has to be taken after it. The log line
            // names just the first of the five.
            NewVector(s, s.VectorList, s.CurrentVector, n);
            vec& v = *s.CurrentVector;
            v.p = *values[k];
            if (k == 0)
                first = v.oznaka_tabele;
            v.vsebina = IntToString(v.oznaka_tabele) + names[k] + netNumber + " according to C" +
                        IntToString(part.oznaka_tabele) + " (" + IntToString(n) + ")";
        }
        AppendLogLine(s, BrokerageCode.Head(IntToString(first)) + netNumber + " " +
                             IntToString(part.oznaka_tabele) + " (" + IntToString(n) + ")");
        EndCommandWithTime(s);
        return;
    }
    // The answer replaces the models argument before it is used, so the report and the 1 or 2 in
    // the log line agree.
    if (askModels)
        models = AskYesNo(s, "Report with models?");
    BeginCommand(s, "Triadic Census " + net.vsebina);
    const TriadCensus census = CountTriads(net);
    const std::array<double, 16> expected = ExpectedTriads(net);
    for (std::size_t t = 0; t < 16; ++t)
        SetReportedConstant(s, static_cast<int>(t) + 1, static_cast<double>(census[t]));
    NewVector(s, s.VectorList, s.CurrentVector, 16);
    // Bound before the second NewVector moves CurrentVector on; both references are filled
    // together below, at t + 1 because vectors start at 1 and the census at 0.
    vec& observed = *s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, 16);
    vec& expectedVector = *s.CurrentVector;
    for (std::size_t t = 0; t < 16; ++t) {
        observed.p[t + 1] = static_cast<double>(census[t]);
        expectedVector.p[t + 1] = expected[t];
    }
    observed.vsebina =
        IntToString(observed.oznaka_tabele) + ". Triadic Census of N" + netNumber + " (16)";
    expectedVector.vsebina = IntToString(expectedVector.oznaka_tabele) +
                             ". Expected Triadic Census of N" + netNumber + " (16)";
    CensusReport(s, census, expected, n, models);
    AppendLogLine(s, TriadicCensusCode.Head(netNumber) + netNumber + (models ? " 1" : " 2") + " (" +
                         IntToString(n) + ")");
    EndCommandWithTime(s);
}

} // namespace vanzo
