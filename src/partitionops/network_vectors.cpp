/*
 * Computes vectors, a partition and a correlation from the current network and the objects chosen
 * with it. The Compute functions work on plain arrays and know no session; the commands after them
 * fetch the current objects, call a Compute function or read the network directly, then label the
 * outcome and write a log line. Arrays are indexed by vertex number through VertexSlot, hence
 * their n + 1 entries. A command has to take hold of its input before it makes its result, because
 * a new vector replaces the current one in the session.
 */
#include "partitionops/network_vectors.h"

#include "analysis/degrees.h"
#include "analysis/info_helpers.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/vector_object.h"
#include "partitionops/partition_result.h"
#include "transform/network_command.h"

#include <cmath>

namespace vanzo {

namespace {

// f(line, other end) for every line at v passing the direction, in ring order.
template <class F> void ForLinesAt(const net1& net, vint v, DirectionModes direction, F f) {
    const linesp entry = net.vl[VertexSlot(v)];
    for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, direction)); line != nullptr;
         line = NextIncidentLine(entry, line, v, RingFilter(net, direction)))
        f(*line, OtherEnd(line, v));
}

// f(line, v, other end) for every line at every vertex v that passes the
// direction there, a loop once. The lines are read in the order of the
// network's ring of all lines, which keeps the reads of a large network
// close together in memory; a sum over a vertex's lines is the same as
// around its ring up to the rounding of non-integer values.
template <class F> void ForLinesByEnds(const net1& net, DirectionModes direction, F f) {
    ForEachLine(net, [&](const lines& line) {
        // A loop has one end vertex, so both tests further down would accept it and f would count
        // it twice; it is tested once here and left.
        if (line.i == line.j) {
            if (PassesFilter(&line, line.i, RingFilter(net, direction)))
                f(line, line.i, line.i);
            return;
        }
        // The ends are tested apart because a line may pass at one vertex and fail at the other:
        // under InputMode an arc from 2 to 5 passes at 5 and gives f(line, 5, 2), while an edge
        // between them calls f for both.
        if (PassesFilter(&line, line.i, RingFilter(net, direction)))
            f(line, line.i, line.j);
        if (PassesFilter(&line, line.j, RingFilter(net, direction)))
            f(line, line.j, line.i);
    });
}

// NewVector stores the new vector in s.CurrentVector, and it is reached through there. A caller
// that still needs the old current vector must have its pointer or reference from before this
// call.
vec& NewResultVector(Session& s, vint n) {
    NewVector(s, s.VectorList, s.CurrentVector, n);
    return *s.CurrentVector;
}

void Log(Session& s, CommandCode code, std::int64_t k, const std::string& rest, vint n) {
    AppendLogLine(s, code.Head(IntToString(k)) + rest + SizeText(n));
}

const char* Word(DirectionModes direction, const char* in, const char* out, const char* all) {
    return direction == InputMode ? in : direction == OutputMode ? out : all;
}

} // namespace

// Adds one term per passing line end, so parallel lines count separately and a vertex without
// passing lines stays at 0. With lines of value 2 and 3 to neighbours holding 10 and 20, the
// result is 30 in vectorMode and 5 otherwise; include with x[v] = 4 turns the 30 into 34.
std::vector<double> ComputeNeighboursSum(const net1& net, const std::vector<double>& x,
                                         DirectionModes direction, bool include, bool vectorMode) {
    const vint n = net.dimen;
    std::vector<double> r(VertexSlot(n) + 1, 0.0);
    ForLinesByEnds(net, direction, [&](const lines& line, vint v, vint w) {
        r[VertexSlot(v)] += vectorMode ? x[VertexSlot(w)] : line.val;
    });
    if (include)
        for (vint v = 1; v <= n; ++v)
            r[VertexSlot(v)] += x[VertexSlot(v)];
    return r;
}

std::vector<double> ComputeNeighboursMinMax(const net1& net, const std::vector<double>& x,
                                            DirectionModes direction, bool include, bool isMax,
                                            bool vectorMode) {
    const vint n = net.dimen;
    const double infinity = static_cast<double>(Infinity);
    std::vector<double> r(VertexSlot(n) + 1, 0.0);
    // The start value has to lose against the first ordinary candidate. For a maximum over 3 and 7
    // the entry goes from -infinity to 3 to 7; with include and x[v] = 9 it starts at 9 and stays
    // there.
    for (vint v = 1; v <= n; ++v)
        r[VertexSlot(v)] = include ? x[VertexSlot(v)] : isMax ? -infinity : infinity;
    ForLinesByEnds(net, direction, [&](const lines& line, vint v, vint w) {
        const double candidate = vectorMode ? x[VertexSlot(w)] : line.val;
        double& best = r[VertexSlot(v)];
        if (isMax ? candidate > best : candidate < best)
            best = candidate;
    });
    // Skipped in vectorMode, where a vertex without neighbours keeps its start value: plus or
    // minus infinity, or x[v] with include.
    if (!vectorMode)
        for (vint v = 1; v <= n; ++v)
            if (std::fabs(r[VertexSlot(v)]) == infinity)
                r[VertexSlot(v)] = 0;
    return r;
}

// Each round multiplies the product of the round before, so times = 2 gives A(Ay) without forming
// the square of the matrix. For a one-mode network y needs entries up to n, for a two-mode one up
// to the size of the second mode.
std::vector<double> ComputeNetworkTimesVector(const net1& net, const std::vector<double>& y,
                                              vint times) {
    const vint first = net.dimen2;
    const vint m = first > 0 ? first : net.dimen;
    std::vector<double> r(VertexSlot(m) + 1, 0.0);
    // When no product is asked for, the result is zeros and not a copy of y.
    if (times < 1)
        return r;
    // A two-mode network has one product only: its result has the size of
    // the first mode, the vector that of the second.
    if (first > 0)
        times = 1;
    std::vector<double> in = y;
    for (vint t = 1; t <= times; ++t) {
        // The lines add into r, so the last round's sums must be cleared first; in already holds
        // them.
        std::fill(r.begin(), r.end(), 0.0);
        ForEachLine(net, [&](const lines& line) {
            if (first > 0) {
                // Read by its ends, whatever the direction: first mode times second.
                const vint f = line.i <= first ? line.i : line.j;
                // The end numbered up to first is the row and the other the column, renumbered
                // from 1 within its mode. With first = 3, a line of value 4 between vertices 2 and
                // 5 adds 4 * y[2] to r[2].
                const vint g = line.i <= first ? line.j : line.i;
                // A line with both ends in the same mode has no cell in this matrix and is passed
                // over.
                if (f <= first && g > first)
                    r[VertexSlot(f)] += line.val * in[VertexSlot(g - first)];
                return;
            }
            const vint f = ArcTail(net, &line);
            const vint g = ArcHead(net, &line);
            r[VertexSlot(f)] += line.val * in[VertexSlot(g)];
            // An arc fills the cell in row f, column g; an edge fills the mirrored cell as well.
            // Reading in and not r keeps this round's sums out of each other.
            if (line.edge)
                r[VertexSlot(g)] += line.val * in[VertexSlot(f)];
        });
        in = r;
    }
    return r;
}

// Repeats rounds in which a free vertex becomes the weighted mean of its neighbours, while
// vertices of cluster 1 keep their value from x. The values read are in y and those of the current
// round in r. What is returned is r, which can still differ from y by up to 0.0001.
HarmonicResult ComputeHarmonicFunction(const net1& net, const std::vector<double>& x,
                                       const std::vector<vint>& order,
                                       const std::vector<vint>& partition,
                                       const HarmonicOptions& options) {
    const vint n = net.dimen;
    std::vector<double> w(VertexSlot(n) + 1, 0.0);
    WeightedDegrees(net, w, options.direction);
    std::vector<double> y(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n) + 1);
    HarmonicResult result;
    std::vector<double>& r = result.values;
    r.assign(VertexSlot(n) + 1, 0.0);
    for (;;) {
        ++result.rounds;
        // r is filled afresh through order in each round, so a vertex that order leaves out would
        // end with 0.
        std::fill(r.begin(), r.end(), 0.0);
        bool changed = false;
        for (vint i = 1; i <= n; ++i) {
            const vint v = order[VertexSlot(i)];
            if (v < 1 || v > n)
                continue;
            // A vertex of cluster 1 feeds its neighbours but is not averaged itself, and it cannot
            // cause another round.
            if (partition[VertexSlot(v)] == 1) {
                r[VertexSlot(v)] = y[VertexSlot(v)];
                continue;
            }
            double sum = 0;
            ForLinesAt(net, v, options.direction,
                       [&](const lines& line, vint u) { sum += line.val * y[VertexSlot(u)]; });
            // Neighbours at 0 and 1 over lines of value 1 and 3 give sum = 3, and with w = 4 the
            // new value is 0.75. Without a positive weight there is no mean to take, so the vertex
            // keeps its value.
            r[VertexSlot(v)] = w[VertexSlot(v)] > 0 ? sum / w[VertexSlot(v)] : y[VertexSlot(v)];
            // Unless atEnd is set, the new value goes into y at once and vertices later in the
            // round already use it, so the result of a round depends on order. A move of 0.0001 or
            // less is not written back and does not call for another round.
            if (!options.atEnd && std::fabs(y[VertexSlot(v)] - r[VertexSlot(v)]) > 0.0001) {
                y[VertexSlot(v)] = r[VertexSlot(v)];
                changed = true;
            }
        }
        // With atEnd, y stood still during the round, so the means came from the previous round's
        // values whatever the order; the changes are taken over together here.
        if (options.atEnd)
            for (vint v = 1; v <= n; ++v)
                if (std::fabs(y[VertexSlot(v)] - r[VertexSlot(v)]) > 0.0001) {
                    y[VertexSlot(v)] = r[VertexSlot(v)];
                    changed = true;
                }
        if (result.rounds % 200 == 0 && options.report)
            options.report(result.rounds);
        // The answer replaces changed: a yes leads to another round, a no ends the loop with the
        // values of this one.
        if (result.rounds % 1000 == 0 && options.goOn)
            changed = options.goOn(result.rounds);
        if (options.once || !changed)
            return result;
    }
}

// A vertex is activated when the share of its incoming lines that start at activated vertices
// reaches its threshold x[v]. With x = 0.5 and degree 4, one such line gives 0.25 and fails, two
// give 0.5 and pass. Count is raised from the frontier before the tests, so vertices activated in
// a step influence others from the next step on.
std::vector<vint> ComputeDiffusion(const net1& net, const std::vector<double>& x,
                                   const std::vector<vint>& seeds) {
    const vint n = net.dimen;
    std::vector<vint> value(VertexSlot(n) + 1, 0);
    std::vector<vint> degree(VertexSlot(n) + 1, 0);
    DegreesByDirection(net, degree, InputMode);
    std::vector<vint> count(VertexSlot(n) + 1, 0);
    std::vector<vint> frontier;
    // Seeds outside 1..n are dropped. A repeated seed is taken once, since a second place in the
    // frontier would count its lines twice.
    for (vint v : seeds)
        if (v >= 1 && v <= n && value[VertexSlot(v)] == 0) {
            value[VertexSlot(v)] = 1;
            frontier.push_back(v);
        }
    // After the first step only a vertex whose count grew can newly pass its
    // threshold: the others were tested with the same count before.
    std::vector<vint> touched;
    std::vector<char> isTouched(VertexSlot(n) + 1, 0);
    vint step = 1;
    bool first = true;
    // The flag first forces one pass even without seeds, because a threshold of 0 or less is met
    // by a count of 0. After that the loop lives on newly activated vertices, and since a vertex
    // is activated at most once it must come to an end.
    while (!frontier.empty() || first) {
        touched.clear();
        for (vint u : frontier)
            ForLinesAt(net, u, OutputMode, [&](const lines&, vint w) {
                ++count[VertexSlot(w)];
                if (!isTouched[VertexSlot(w)]) {
                    isTouched[VertexSlot(w)] = 1;
                    touched.push_back(w);
                }
            });
        ++step;
        std::vector<vint> next;
        auto test = [&](vint v) {
            // A vertex of degree 0 is not activated here, whatever its threshold; the degree is
            // checked before the division that needs it.
            if (value[VertexSlot(v)] == 0 && degree[VertexSlot(v)] >= 1 &&
                x[VertexSlot(v)] <= static_cast<double>(count[VertexSlot(v)]) /
                                        static_cast<double>(degree[VertexSlot(v)])) {
                value[VertexSlot(v)] = step;
                next.push_back(v);
            }
        };
        if (first) {
            for (vint v = 1; v <= n; ++v)
                test(v);
        } else {
            std::sort(touched.begin(), touched.end());
            for (vint v : touched)
                test(v);
        }
        // Clears just the marks that were set, so a step that reaches few vertices does not cost a
        // sweep over all n.
        for (vint v : touched)
            isTouched[VertexSlot(v)] = 0;
        first = false;
        frontier = std::move(next);
    }
    return value;
}

// Pearson correlation between a at the start and b at the end of the lines. One edge between
// vertices holding 1 and 2, with a and b the same vector, gives the pairs (1, 2) and (2, 1), means
// of 1.5, sab = -0.5, saa = sbb = 0.5 and so r = -1.
Assortativity ComputeAssortativity(const net1& net, const std::vector<double>& a,
                                   const std::vector<double>& b, bool ignoreMissing) {
    const double missing = static_cast<double>(MissingValue);
    std::vector<std::pair<double, double>> pairs;
    auto add = [&](vint i, vint j) {
        const double x = a[VertexSlot(i)];
        const double y = b[VertexSlot(j)];
        // Without ignoreMissing a pair is dropped when one of its values is at or above the
        // missing value; with it, such values enter the sums like other numbers.
        if (ignoreMissing || (x < missing && y < missing))
            pairs.emplace_back(x, y);
    };
    ForEachLine(net, [&](const lines& line) {
        // An edge has no start, so it counts once each way; an arc gives a single pair from its
        // tail to its head.
        if (line.edge) {
            add(line.i, line.j);
            add(line.j, line.i);
        } else if (RunsFromI(net, &line)) {
            add(line.i, line.j);
        } else {
            add(line.j, line.i);
        }
    });
    Assortativity r;
    if (pairs.empty())
        return r;
    double ma = 0;
    double mb = 0;
    for (const auto& [x, y] : pairs) {
        ma += x;
        mb += y;
    }
    const double c = static_cast<double>(pairs.size());
    ma /= c;
    mb /= c;
    double sab = 0;
    double saa = 0;
    double sbb = 0;
    for (const auto& [x, y] : pairs) {
        sab += (x - ma) * (y - mb);
        saa += (x - ma) * (x - ma);
        sbb += (y - mb) * (y - mb);
    }
    // If one side does not vary the quotient would be 0 / 0, so the result goes back with computed
    // still false, as it does without pairs.
    if (saa == 0 || sbb == 0)
        return r;
    r.computed = true;
    r.r = sab / std::sqrt(saa * sbb);
    return r;
}

// ---- Commands.

void NeighboursSum(Session& s, bool include, bool vectorMode) {
    const net1& net = *s.CurrentNetwork;
    const DirectionModes d = DirectionFromNumber(s.DirectionMode);
    BeginCommand(s, vectorMode ? "Vector - Neighbours Sum" : "Weighted Degree");
    // Taken before NewResultVector makes the result current, since the label and the log line name
    // the input too. It is null in line mode.
    const vec* x = vectorMode ? s.CurrentVector : nullptr;
    // In line mode an array of zeros fills the place of x and include is switched off, so none of
    // its entries are read.
    std::vector<double> values = ComputeNeighboursSum(
        net, x != nullptr ? x->p : std::vector<double>(VertexSlot(net.dimen) + 1, 0.0), d,
        include && vectorMode, vectorMode);
    vec& r = NewResultVector(s, net.dimen);
    r.p = std::move(values);
    const std::string word = Word(d, " Input ", " Output ", " All ");
    const std::string netNo = IntToString(net.oznaka_tabele);
    if (vectorMode) {
        r.vsebina = IntToString(r.oznaka_tabele) + ". Summing up V" +
                    IntToString(x->oznaka_tabele) + " according to" + word +
                    (include ? "(Vertex incl.) " : "") + "Neighbours in N" + netNo +
                    SizeText(r.dimen);
        Log(s, NeighboursSumCode, r.oznaka_tabele,
            netNo + " " + IntToString(x->oznaka_tabele) + " [" + IntToString(s.DirectionMode) +
                "] " + (include ? "TRUE" : "FALSE"),
            r.dimen);
    } else {
        r.vsebina = IntToString(r.oznaka_tabele) + ". Weighted" + word + "Degree of N" + netNo +
                    SizeText(r.dimen);
        Log(s, LineSumCode, r.oznaka_tabele, netNo + " [" + IntToString(s.DirectionMode) + "]",
            r.dimen);
    }
    EndCommandWithTime(s);
}

// Runs in the same steps as NeighboursSum; isMax also picks the word in the label and the log code
// in both modes.
void NeighboursMinMax(Session& s, bool include, bool isMax, bool vectorMode) {
    const net1& net = *s.CurrentNetwork;
    const DirectionModes d = DirectionFromNumber(s.DirectionMode);
    BeginCommand(s, "Vector - Neighbours Min/Max");
    const vec* x = vectorMode ? s.CurrentVector : nullptr;
    std::vector<double> values = ComputeNeighboursMinMax(
        net, x != nullptr ? x->p : std::vector<double>(VertexSlot(net.dimen) + 1, 0.0), d,
        include && vectorMode, isMax, vectorMode);
    vec& r = NewResultVector(s, net.dimen);
    r.p = std::move(values);
    const std::string which = isMax ? "Max" : "Min";
    const std::string netNo = IntToString(net.oznaka_tabele);
    if (vectorMode) {
        r.vsebina = IntToString(r.oznaka_tabele) + ". " + which + "imum of V" +
                    IntToString(x->oznaka_tabele) + " according to" +
                    Word(d, " input ", " output ", " all ") + (include ? " (vertex incl.) " : "") +
                    "neighbours in N" + netNo + SizeText(r.dimen);
        Log(s, isMax ? NeighboursMaxCode : NeighboursMinCode, r.oznaka_tabele,
            netNo + " " + IntToString(x->oznaka_tabele) + " [" + IntToString(s.DirectionMode) +
                "] " + (include ? "TRUE" : "FALSE"),
            r.dimen);
    } else {
        r.vsebina = IntToString(r.oznaka_tabele) + ". " + which + "imum of values of" +
                    Word(d, " incoming ", " outgoing ", " all ") + "lines in N" + netNo +
                    SizeText(r.dimen);
        Log(s, isMax ? LineMaxCode : LineMinCode, r.oznaka_tabele,
            netNo + " [" + IntToString(s.DirectionMode) + "]", r.dimen);
    }
    EndCommandWithTime(s);
}

bool GetCoordinate(Session& s, int axis) {
    const net1& net = *s.CurrentNetwork;
    // Refusing before BeginCommand means that no command is left open and no vector made. It also
    // leaves 3 as the one axis for the last choice below.
    if (axis < 1 || axis > 3 || net.vd.empty())
        return false;
    BeginCommand(s, "Getting One Coordinate");
    vec& r = NewResultVector(s, net.dimen);
    for (vint v = 1; v <= net.dimen; ++v) {
        const datav& d = *net.vd[VertexSlot(v)];
        r.p[VertexSlot(v)] = axis == 1 ? d.x : axis == 2 ? d.y : d.z;
    }
    const std::string letter = axis == 1 ? "x" : axis == 2 ? "y" : "z";
    r.vsebina = IntToString(r.oznaka_tabele) + ". " + letter + "-coordinate of N" +
                IntToString(net.oznaka_tabele) + SizeText(r.dimen);
    Log(s, GetCoordinateCode, r.oznaka_tabele,
        IntToString(net.oznaka_tabele) + " [" + IntToString(axis) + "]", r.dimen);
    EndCommandWithTime(s);
    return true;
}

bool GetAllCoordinates(Session& s) {
    const net1& net = *s.CurrentNetwork;
    if (net.vd.empty() || net.dimen < 1)
        return false;
    // The number of vectors comes from the data of vertex 1: check it first.
    const std::size_t further = net.vd[1]->koord.size();
    // Room for all the vectors is asked for at once, before the first is made. With 100 vertices
    // and 2 further coordinates that is 5 * 101 = 505 doubles.
    if (!CheckMemoryFor(s, static_cast<std::int64_t>(3 + further) * (net.dimen + 1),
                        static_cast<std::int64_t>(sizeof(double)),
                        "Not enough memory for " +
                            IntToString(static_cast<std::int64_t>(3 + further)) + " vectors."))
        return false;
    BeginCommand(s, "Getting Coordinates");
    std::int64_t first = 0;
    // Counts coordinates from 1: the first three are x, y and z, and i = 4 reads koord[0]. The
    // unsigned i - 4 is evaluated from i = 4 on, so it cannot wrap.
    for (std::size_t i = 1; i <= 3 + further; ++i) {
        vec& r = NewResultVector(s, net.dimen);
        // One log line covers the whole run and carries the number of its first vector, which is
        // kept here; the last vector made is the one left current.
        if (i == 1)
            first = r.oznaka_tabele;
        for (vint v = 1; v <= net.dimen; ++v) {
            const datav& d = *net.vd[VertexSlot(v)];
            // A vertex with fewer further coordinates than vertex 1 gets the
            // missing value for those it lacks.
            r.p[VertexSlot(v)] = i == 1                   ? d.x
                                 : i == 2                 ? d.y
                                 : i == 3                 ? d.z
                                 : i - 4 < d.koord.size() ? d.koord[i - 4]
                                                          : static_cast<double>(MissingValue);
        }
        r.vsebina = IntToString(r.oznaka_tabele) + ". " +
                    IntToString(static_cast<std::int64_t>(i)) + ". coordinate of N" +
                    IntToString(net.oznaka_tabele) + SizeText(r.dimen);
    }
    Log(s, GetAllCoordinatesCode, first, IntToString(net.oznaka_tabele), net.dimen);
    EndCommandWithTime(s);
    return true;
}

void GetLoops(Session& s) {
    const net1& net = *s.CurrentNetwork;
    BeginCommand(s, "Getting Loops");
    vec& r = NewResultVector(s, net.dimen);
    // Sums straight into the new vector, which therefore has to start with zeros; several loops at
    // one vertex add up.
    ForEachLine(net, [&](const lines& line) {
        if (line.i == line.j)
            r.p[VertexSlot(line.i)] += line.val;
    });
    r.vsebina = IntToString(r.oznaka_tabele) + ". Loops from N" + IntToString(net.oznaka_tabele) +
                SizeText(r.dimen);
    Log(s, GetLoopsCode, r.oznaka_tabele, IntToString(net.oznaka_tabele), r.dimen);
    EndCommandWithTime(s);
}

void MultiplyNetworkByVector(Session& s, vint times) {
    const net1& net = *s.CurrentNetwork;
    const vec& x = *s.CurrentVector;
    BeginCommand(s, "Network * Vector");
    std::vector<double> values = ComputeNetworkTimesVector(net, x.p, times);
    // Has to follow the same rule as ComputeNetworkTimesVector, whose array of m + 1 entries
    // replaces p below.
    const vint m = net.dimen2 > 0 ? net.dimen2 : net.dimen;
    vec& r = NewResultVector(s, m);
    r.p = std::move(values);
    r.vsebina = IntToString(r.oznaka_tabele) + ". Multiplying N" + IntToString(net.oznaka_tabele) +
                " by V" + IntToString(x.oznaka_tabele) + " [" + IntToString(times) + "*]" +
                SizeText(m);
    Log(s, NetworkTimesVectorCode, r.oznaka_tabele,
        IntToString(net.oznaka_tabele) + " " + IntToString(x.oznaka_tabele) + " [" +
            IntToString(times) + "]",
        m);
    EndCommandWithTime(s);
}

void HarmonicFunction(Session& s, bool once, bool atEnd) {
    const net1& net = *s.CurrentNetwork;
    const vec& x = *s.CurrentVector;
    const clu1& perm = *s.CurrentPermutation;
    const clu1& part = *s.CurrentPartition;
    const DirectionModes d = DirectionFromNumber(s.DirectionMode);
    HarmonicOptions options;
    options.direction = d;
    options.once = once;
    options.atEnd = atEnd;
    options.report = [&s](std::int64_t j) { ReportLine(s, IntToString(j) + " iterations done."); };
    options.goOn = [&s](std::int64_t j) {
        return AskYesNo(s, IntToString(j) + " iterations done. Still want to continue?");
    };
    BeginCommand(s, "Computing Harmonic function");
    // The permutation gives the order of a round, the partition the fixed vertices. Both are read
    // at slots 1 to n, so they must cover the network.
    HarmonicResult result = ComputeHarmonicFunction(net, x.p, perm.p, part.p, options);
    ReportLine(s, IntToString(result.rounds) + " iterations done.");
    EndCommand(s);
    vec& r = NewResultVector(s, net.dimen);
    r.p = std::move(result.values);
    // The word "old" stands for atEnd, where a round reads the values of the round before, and
    // "new" for values used at once. An iterated run with atEnd over incoming lines is labelled
    // "(it., old) in".
    const std::string mode = std::string(once ? " (1," : " (it.,") + (atEnd ? " old)" : " new)") +
                             Word(d, " in", " out", " all");
    r.vsebina = IntToString(r.oznaka_tabele) + ". Harmonic of V" + IntToString(x.oznaka_tabele) +
                " acc. to " + mode + " neighbours in N" + IntToString(net.oznaka_tabele) +
                ", using P" + IntToString(perm.oznaka_tabele) + " and C" +
                IntToString(part.oznaka_tabele) + SizeText(r.dimen);
    Log(s, HarmonicFunctionCode, r.oznaka_tabele,
        IntToString(net.oznaka_tabele) + " " + IntToString(x.oznaka_tabele) + " " +
            IntToString(perm.oznaka_tabele) + " " + IntToString(part.oznaka_tabele) + " [" +
            IntToString(s.DirectionMode) + "] " + (once ? "TRUE" : "FALSE") + " " +
            (atEnd ? "TRUE" : "FALSE"),
        r.dimen);
}

void DiffusionPartition(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const vec& x = *s.CurrentVector;
    const skupina& cluster = *s.CurrentCluster;
    BeginCommand(s, "Diffusion Partition");
    std::vector<vint> seeds;
    // The cluster is a circular list with k at its last node and k->nasl at the first, so the walk
    // starts there and stops after taking k itself. A single node points to itself and is read
    // once; a null k is an empty cluster and gives no seeds.
    if (cluster.k != nullptr) {
        const stacktype* node = cluster.k->nasl;
        for (;;) {
            seeds.push_back(node->id);
            if (node == cluster.k)
                break;
            node = node->nasl;
        }
    }
    std::vector<vint> values = ComputeDiffusion(net, x.p, seeds);
    clu1& r = NewPartitionResult(s, net.dimen);
    r.p = std::move(values);
    r.vsebina = IntToString(r.oznaka_tabele) + ". Diffusion partition of N" +
                IntToString(net.oznaka_tabele) + " according to V" + IntToString(x.oznaka_tabele) +
                " and Cluster" + IntToString(cluster.oznaka_tabele) + SizeText(r.dimen);
    LogResult(s, 'C', r.oznaka_tabele,
              std::string(DiffusionPartitionCode.word) + " " + IntToString(net.oznaka_tabele) +
                  " " + IntToString(x.oznaka_tabele) + " " + IntToString(cluster.oznaka_tabele),
              r.dimen);
    EndCommandWithTime(s);
}

void AssortativityByVectors(Session& s, const vec& first, const vec& second) {
    const net1& net = *s.CurrentNetwork;
    BeginCommand(s, "Assortativity of Network according to Vector(s)");
    // Whether both are the same object, not whether their values agree, picks the wording; the
    // computation is the same either way.
    if (&first == &second) {
        ReportLine(s, " Only one Vector used:");
        ReportLine(s, "  Network: " + net.vsebina);
        ReportLine(s, "  Vector:  " + first.vsebina);
    } else {
        ReportLine(s, " Different Vectors for initial and terminal vertices used:");
        ReportLine(s, "  Network:       " + net.vsebina);
        ReportLine(s, "  First Vector:  " + first.vsebina);
        ReportLine(s, "  Second Vector: " + second.vsebina);
    }
    const Assortativity a = ComputeAssortativity(net, first.p, second.p, s.Options.IgnoreMissing);
    // The constant is set in both outcomes, with Infinity marking that there is no coefficient, so
    // a value from an earlier command is not mistaken for this one.
    ResetReportedConstants(s, 1);
    if (a.computed) {
        ReportLine(s, "  Assortativity = " + RealToString(a.r, 0, 5));
        SetReportedConstant(s, 1, a.r);
    } else {
        ReportLine(s, "  Assortativity with these Vectors cannot be computed.");
        SetReportedConstant(s, 1, static_cast<double>(Infinity));
    }
    // No object is made here, so the line carries the first vector's number in the place where the
    // other commands put that of their result.
    Log(s, AssortativityByVectorsCode, first.oznaka_tabele,
        IntToString(net.oznaka_tabele) + " " + IntToString(first.oznaka_tabele) + " " +
            IntToString(second.oznaka_tabele),
        net.dimen);
    EndCommandWithTime(s);
}

} // namespace vanzo
