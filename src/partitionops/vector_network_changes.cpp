/*
 * Changes the current network, or a new copy of it, by the values of vectors, and builds 2-mode
 * networks from a vector. A command that works on an existing network opens with Begin or
 * BeginDeep, which returns the number of the network it started from for the title and log. With a
 * copy asked for, that call also replaces s.CurrentNetwork, so the network is looked up again
 * afterwards. Finish then names the result, logs it and closes the frame. Failures are returned
 * before a frame is opened.
 */
#include "partitionops/vector_network_changes.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/numeric/geometry.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "transform/network_command.h"
#include "transform/network_lifecycle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vanzo {

namespace {

std::string Flag(bool asNew) {
    return asNew ? "1" : "0";
}

// Opens the frame; with asNew a copy sharing the vertex records becomes the
// current network. The number of the network the command started from.
std::int32_t Begin(Session& s, bool asNew, const std::string& title) {
    return BeginNetworkCommand(s, s.CurrentNetwork, asNew, title);
}

// The same with a copy of the vertex records too.
std::int32_t BeginDeep(Session& s, bool asNew, const std::string& title) {
    BeginCommand(s, title);
    // The number is taken before the copy, because afterwards the current network is the new one
    // and its number is a different one.
    const std::int32_t old = s.CurrentNetwork->oznaka_tabele;
    if (asNew) {
        net1* net = s.CurrentNetwork;
        CopyNetworkDeep(s, net, 0);
        s.CurrentNetwork = net;
    }
    return old;
}

// Works on s.CurrentNetwork, so the result must be current by now. It also ends the frame, so it
// comes last and runs once per command.
void Finish(Session& s, const std::string& title, CommandCode code, const std::string& rest) {
    net1& net = *s.CurrentNetwork;
    net.vsebina = IntToString(net.oznaka_tabele) + ". " + title + SizeText(net.dimen);
    AppendLogLine(s, code.Head(IntToString(net.oznaka_tabele)) + rest + SizeText(net.dimen));
    EndCommandWithTime(s);
}

constexpr double Degree = std::numbers::pi / 180.0;

} // namespace

std::optional<VertexCoordinate> VertexCoordinateNumbered(std::int64_t k) {
    // Only the two ends of the range are tested, so the cast relies on the coordinates being
    // numbered without gaps between them.
    if (k < VertexCoordinateNumber(VertexCoordinate::X) ||
        k > VertexCoordinateNumber(VertexCoordinate::StretchedAngle))
        return std::nullopt;
    return static_cast<VertexCoordinate>(k);
}

bool PutCoordinate(Session& s, VertexCoordinate what, bool asNew) {
    using enum VertexCoordinate;
    if (s.CurrentNetwork->vd.empty())
        return false;
    const vec& x = *s.CurrentVector;
    // Taking the smaller size keeps both the records and the vector in range; vertices beyond the
    // vector keep their coordinates.
    const vint n = std::min(s.CurrentNetwork->dimen, x.dimen);
    // Coordinates are kept in the vertex records, so a copy that shared them would move the
    // vertices of the old network as well. That is why the deep copy is used.
    const std::int32_t old = BeginDeep(s, asNew, "Putting Coordinate(s)");
    net1& net = *s.CurrentNetwork;
    double lo = x.p[1];
    double hi = x.p[1];
    vint zeros = 0;
    for (vint v = 1; v <= n; ++v) {
        lo = std::min(lo, x.p[VertexSlot(v)]);
        hi = std::max(hi, x.p[VertexSlot(v)]);
        zeros += x.p[VertexSlot(v)] == 0 ? 1 : 0;
    }
    // The scale c is the largest radius before scaling. Lower to higher, two or more zeros would
    // all fall on the centre, so every radius grows by 1: values 0, 0, 3 get radii 1, 1, 4 with c
    // = 4. A single zero may stay at the centre. Higher to lower, the added 1 keeps the highest
    // value off the centre: values 1 and 3 get radii 3 and 1.
    double c = hi;
    if (what == RadiusLowerHigher && zeros > 1)
        c += 1;
    if (what == RadiusHigherLower)
        c += 1;
    // Guards the division by e below. When the only value is 0, lower to higher, c is 0 and so is
    // the radius; 0 divided by the small number puts the vertex at the centre.
    const double e = c > 0 ? c : 0.00001;
    for (vint v = 1; v <= n; ++v) {
        datav& d = *net.vd[VertexSlot(v)];
        const double value = x.p[VertexSlot(v)];
        if (what == X) {
            d.x = value;
        } else if (what == Y) {
            d.y = value;
        } else if (what == Z) {
            d.z = value;
        } else if (IsRadius(what)) {
            const double r =
                what == RadiusLowerHigher ? (zeros > 1 ? value + 1 : value) : c - value;
            // The direction from the centre (0.5, 0.5) is kept and only the distance changes, so
            // the angle must be taken before d.x is overwritten. The minus sign at 0.4 for y is
            // used in reading and in writing; with it in one place only, the picture would be
            // mirrored.
            const double theta = AngleOf((d.y - 0.5) / -0.4, (d.x - 0.5) / 0.4);
            d.x = 0.4 * r / e * std::cos(theta) + 0.5;
            d.y = -0.4 * r / e * std::sin(theta) + 0.5;
        } else {
            // The reverse of the radius case: the distance is kept and the angle is replaced, so
            // rho too is computed before d.x changes.
            const double rho = std::sqrt(((d.x - 0.5) / 0.4) * ((d.x - 0.5) / 0.4) +
                                         ((d.y - 0.5) / 0.4) * ((d.y - 0.5) / 0.4));
            // All values equal: nothing to stretch, every vertex at angle 0.
            const double phi = what == Angle ? value : hi > lo ? 360 * (value - lo) / (hi - lo) : 0;
            // The angle is in degrees and is turned into radians here. A plain angle is the value
            // itself; a stretched one maps lo..hi to 0..360, so with lo = 10 and hi = 30 the value
            // 15 becomes 90.
            d.x = 0.4 * rho * std::cos(phi * Degree) + 0.5;
            d.y = -0.4 * rho * std::sin(phi * Degree) + 0.5;
        }
    }
    // Indexed by the coordinate's number, which starts at 1, so the first entry is only a filler.
    // The order must follow the numbers.
    static const char* const names[] = {
        "",           "x-coordinate", "y-coordinate", "z-coordinate",
        "Radius L-H", "Radius H-L",   "Angle",        "Angle [N]"};
    Finish(s,
           std::string(names[VertexCoordinateNumber(what)]) + " from V" +
               IntToString(x.oznaka_tabele) + " in N" + IntToString(old),
           PutCoordinateCode,
           IntToString(x.oznaka_tabele) + " " + IntToString(old) + " [" +
               IntToString(VertexCoordinateNumber(what)) + "," + Flag(asNew) + "]");
    return true;
}

void PutLoops(Session& s, bool asNew, bool asEdges) {
    const vec& x = *s.CurrentVector;
    const std::int32_t old = Begin(s, asNew, "Putting Loops");
    net1& net = *s.CurrentNetwork;
    const vint n = std::min(net.dimen, x.dimen);
    // A zero value makes no loop, while a negative one does. Only lines are added, so sharing the
    // vertex records with the old network is enough here.
    for (vint v = 1; v <= n; ++v)
        if (x.p[VertexSlot(v)] != 0)
            AddLine(s, net, v, v, 1, 1, x.p[VertexSlot(v)], asEdges);
    Finish(s,
           "Values from V" + IntToString(x.oznaka_tabele) + " set as loops (" +
               (asEdges ? "Edges" : "Arcs") + ") in N" + IntToString(old),
           {'N', asEdges ? "PUTLOOPSE" : "PUTLOOPSA"},
           IntToString(x.oznaka_tabele) + " " + IntToString(old) + " " + Flag(asNew));
}

void VectorTimesNetwork(Session& s, bool rows) {
    const vec& x = *s.CurrentVector;
    const std::int32_t old = BeginDeep(s, true, "Vector # Network");
    net1& net = *s.CurrentNetwork;
    // An edge has no initial or terminal end of its own, so the edges are turned into arcs before
    // the ends are read. An arc from 1 to 2 with value 3 and the vector (2, 5) then becomes 6 for
    // rows and 15 for columns.
    EdgesToArcs(net, true);
    ForEachLine(net, [&](lines& line) {
        const vint from = ArcTail(net, &line);
        const vint to = ArcHead(net, &line);
        line.val *= x.p[VertexSlot(rows ? from : to)];
    });
    Finish(s,
           std::string(rows ? "Rows of N" : "Columns of N") + IntToString(old) +
               " \"multiplied\" by V" + IntToString(x.oznaka_tabele),
           {'N', rows ? "VECNET1" : "VECNET0"},
           IntToString(x.oznaka_tabele) + " " + IntToString(old));
}

void VectorTimesTwoModeNetwork(Session& s, bool rows) {
    const vec& x = *s.CurrentVector;
    const std::int32_t old = BeginDeep(s, true, "Vector # Network");
    net1& net = *s.CurrentNetwork;
    const vint first = net.dimen2;
    ForEachLine(net, [&](lines& line) {
        // A line may hold its ends in either order; a becomes the first-mode end and b the other.
        // With 2 vertices in the first mode, a line stored as 5, 1 gives a = 1 and b = 5.
        const vint a = line.i <= first ? line.i : line.j;
        const vint b = line.i <= first ? line.j : line.i;
        // A line inside one mode has no second-mode end to read.
        if (a > first || b <= first)
            return;
        // A column vector counts the second mode from 1, so the size of the first mode is taken
        // off: vertex 5 after 2 first-mode vertices reads element 3. Lines that returned above
        // keep their value.
        line.val *= rows ? x.p[VertexSlot(a)] : x.p[VertexSlot(b - first)];
    });
    Finish(s,
           std::string(rows ? "Rows of N" : "Cols of N") + IntToString(old) +
               " \"multiplied\" by V" + IntToString(x.oznaka_tabele),
           {'N', rows ? "VEC2MNET1" : "VEC2MNET0"},
           IntToString(x.oznaka_tabele) + " " + IntToString(old));
}

void VectorsToLineValues(Session& s, const vec& first, const vec& second, int operation,
                         bool asNew) {
    const std::int32_t old =
        Begin(s, asNew, "Changing line values accroding to values in vector(s)");
    // The addresses are compared, not the contents: two separate vectors with equal values are
    // still reported as different.
    ReportLine(s, &first == &second ? " Only one vector used."
                                    : " Different vectors for initial and terminal vertices used.");
    const double byZero = s.Options.DivideByZeroResult;
    const double zeroByZero = s.Options.ZeroByZeroResult;
    ForEachLine(*s.CurrentNetwork, [&](lines& line) {
        const vint f = ArcTail(*s.CurrentNetwork, &line);
        const vint t = ArcHead(*s.CurrentNetwork, &line);
        // Both values are read before the operation is looked at, so the second vector must cover
        // the network's vertices even for operations 7 and 8, which do not use it.
        const double a = first.p[VertexSlot(f)];
        const double c = second.p[VertexSlot(t)];
        switch (operation) {
        case 1:
            line.val = a + c;
            break;
        case 2:
            // An edge has no direction, so the sign would depend on the order in which its ends
            // are stored. With values 2 and 5 an edge gets 3, and an arc from the first to the
            // second gets -3.
            line.val = line.edge ? std::fabs(a - c) : a - c;
            break;
        case 3:
            line.val = a * c;
            break;
        case 4:
            // A zero divisor takes its result from the session's options: 6 / 3 gives 2, 6 / 0
            // gives byZero and 0 / 0 gives zeroByZero.
            line.val = c != 0 ? a / c : a != 0 ? byZero : zeroByZero;
            break;
        case 5:
            line.val = std::min(a, c);
            break;
        case 6:
            line.val = std::max(a, c);
            break;
        case 7:
            line.val = first.p[VertexSlot(f)];
            break;
        // Operation 8, and any number outside 1..7, lands here. The terminal end is read from the
        // first vector, not from the second.
        default:
            line.val = first.p[VertexSlot(t)];
            break;
        }
    });
    static const char* const words[] = {"",      " sum ", " difference ", " product ", " quotient ",
                                        " min ", " max ", " initial ",    " terminal "};
    const std::string b = IntToString(old);
    const std::string title =
        operation <= 6
            ? "Line values in N" + b + " replaced by" + words[operation] + "of values in V" +
                  IntToString(first.oznaka_tabele) + " and V" + IntToString(second.oznaka_tabele)
            : "Line values in N" + b + " replaced by vector values V" +
                  IntToString(first.oznaka_tabele) + " in" + words[operation] + "vertices";
    Finish(s, title, VectorsToLineValuesCode,
           b + " " + IntToString(first.oznaka_tabele) + " " + IntToString(second.oznaka_tabele) +
               " " + IntToString(operation) + " " + Flag(asNew));
}

void RemoveLinesInsideClustersByVector(Session& s, bool asNew, bool lower) {
    const vec& x = *s.CurrentVector;
    const clu1& c = *s.CurrentPartition;
    const std::int32_t old = Begin(s, asNew, "Removing Lines Inside Clusters");
    // A line goes when the test returns true. Both comparisons are strict: if cluster 2 has the
    // vector value 5, then lower removes a line of value 4 inside it, higher one of value 6, and a
    // line of value 5 stays in both cases.
    RemoveLinesWhere(*s.CurrentNetwork, [&](const lines& line) {
        const vint k = c.p[VertexSlot(line.i)];
        // Cluster 0, missing clusters and numbers the vector has no value for keep their lines.
        if (k != c.p[VertexSlot(line.j)] || k < 1 || k >= MissingValue || k > x.dimen)
            return false;
        return lower ? line.val < x.p[VertexSlot(k)] : line.val > x.p[VertexSlot(k)];
    });
    const std::string word = lower ? "lower" : "higher";
    Finish(s,
           "Removing lines inside clusters of N" + IntToString(old) + " according to C" +
               IntToString(c.oznaka_tabele) + " with value " + word + " than V" +
               IntToString(x.oznaka_tabele),
           {'N', lower ? "REMLINCLUVLOWER" : "REMLINCLUVHIGHER"},
           IntToString(old) + " " + IntToString(c.oznaka_tabele) + " " +
               IntToString(x.oznaka_tabele) + " [" + Flag(asNew) + "]");
}

bool VectorToTwoModeNetwork(Session& s, bool row) {
    const vec& x = *s.CurrentVector;
    const vint m = x.dimen;
    // The sum is formed in 64 bits so that m + 1 cannot wrap in the check. It comes before the
    // frame and the new network, so a false return leaves the session's current network in place.
    if (!CheckMemoryFor(s, static_cast<std::int64_t>(m) + 1, BytesPerNetworkVertex(),
                        "Not enough memory for " + IntToString(static_cast<std::int64_t>(m) + 1) +
                            " vertices."))
        return false;
    BeginCommand(s, row ? "Transforming Vector to 2-Mode Network (Row)"
                        : "Transforming Vector to 2-Mode Network (Col)");
    // One extra vertex stands for the other mode. As a row it is vertex 1 and the elements are
    // 2..m + 1; as a column the elements are 1..m and it is m + 1.
    NewCurrentNetwork(s, m + 1, row ? 1 : m);
    net1& net = *s.CurrentNetwork;
    // Only positive values make a line; zero and negative ones leave their vertex without one. For
    // (4, 0, 2) a row gets the edges 1-2 and 1-4, and a column the edges 1-4 and 3-4.
    for (vint i = 1; i <= m; ++i)
        if (x.p[VertexSlot(i)] > 0)
            AddLine(s, net, row ? 1 : i, row ? i + 1 : m + 1, 1, 1, x.p[VertexSlot(i)], true);
    Finish(s,
           std::string(row ? "2-Mode Network (Row)" : "2-Mode Network (Col)") + " obtained from V" +
               IntToString(x.oznaka_tabele),
           row ? VectorToRowCode : VectorToColumnCode, IntToString(x.oznaka_tabele));
    return true;
}

void LineValuesWithScalar(Session& s, ScalarOperation operation, bool asNew) {
    struct Row {
        const char* frame;
        const char* before;
        const char* after;
        CommandCode code;
    };
    // The rows must stand in the order of the ScalarOperation numbers, which the look-up below
    // takes to start at 1. A row out of place would give the command another operation's title and
    // log code.
    static const Row rows[] = {
        {"Multiplying Line Values by Scalar", "Multiplying line values of N", " by Scalar V",
         MultiplyByScalarCode},
        {"Adding Scalar to Line Values", "Adding to line values of N", " Scalar V", AddScalarCode},
        {"Subtracting Scalar from Line Values", "Subtracting from line values of N", " Scalar V",
         SubtractScalarCode},
        {"Dividing Line Values by Scalar", "Dividing line values of N", " by Scalar V",
         DivideByScalarCode},
        {"Min of Line Values and Scalar", "Minimum of line values of N", " and Scalar V",
         MinWithScalarCode},
        {"Max of Line Values and Scalar", "Maximum of line values of N", " and Scalar V",
         MaxWithScalarCode},
    };
    const Row& row = rows[static_cast<int>(operation) - 1];
    const vec& scalar = *s.CurrentVector;
    // Only the first element serves as the scalar; further elements have no effect.
    const double x = scalar.p[1];
    const std::int32_t old = Begin(s, asNew, row.frame);
    ForEachLine(*s.CurrentNetwork, [&](lines& line) {
        switch (operation) {
        case ScalarOperation::Multiply:
            line.val *= x;
            break;
        case ScalarOperation::Add:
            line.val += x;
            break;
        case ScalarOperation::Subtract:
            line.val -= x;
            break;
        case ScalarOperation::Divide:
            // A zero scalar leaves the line values as they are, and the command is still titled
            // and logged. The session's results for division by zero are not used here, unlike in
            // VectorsToLineValues.
            if (x != 0)
                line.val /= x;
            break;
        case ScalarOperation::Min:
            line.val = std::min(line.val, x);
            break;
        case ScalarOperation::Max:
            line.val = std::max(line.val, x);
            break;
        }
    });
    Finish(
        s,
        std::string(row.before) + IntToString(old) + row.after + IntToString(scalar.oznaka_tabele),
        row.code, IntToString(old) + " " + IntToString(scalar.oznaka_tabele) + " " + Flag(asNew));
}

} // namespace vanzo
