/*
 * Counts, for every line, the rings of length 3 or 4 of a chosen kind that it belongs to or
 * closes, and stores the counts as line values. A command checks the kind and the lines, lets
 * Prepare sort the lines and make the result network current, runs the counting, and has Finish
 * write title and log. The counting builds a sorted list of lines per vertex and intersects two
 * such lists to find the vertex that completes a ring. Order tests on vertex numbers keep a ring
 * from being counted more than once where its shape is symmetric.
 */
#include "analysis/ring_counts.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "platform/dialogs.h"
#include "transform/line_order.h"
#include "transform/network_command.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace vanzo {

namespace {

// A line at a vertex and its other end.
struct Step {
    vint end;
    lines* line;
};
using StepList = std::vector<Step>;

// The lines at each vertex that pass the filter, loops left out, by
// increasing other end; lines to the same end in ring order from the oldest.
std::vector<StepList> StepLists(net1& net, DirectionModes filter) {
    std::vector<StepList> lists(VertexSlot(net.dimen) + 1);
    for (vint v = 1; v <= net.dimen; ++v) {
        const linesp entry = net.vl[VertexSlot(v)];
        for (linesp line = FirstIncidentLineInOrder(entry, v, RingFilter(net, filter));
             line != nullptr;
             line = NextIncidentLineInOrder(entry, line, v, RingFilter(net, filter))) {
            // Without loops, no list of v contains v itself, which the ring tests below build on.
            if (line->i != line->j)
                lists[VertexSlot(v)].push_back({OtherEnd(line, v), line});
        }
        // Already in this order after the sort; kept stable for callers that
        // did not sort.
        std::stable_sort(lists[VertexSlot(v)].begin(), lists[VertexSlot(v)].end(),
                         [](const Step& x, const Step& y) { return x.end < y.end; });
    }
    return lists;
}

// Calls f(a, b) for the lines of the two lists with equal other ends, paired
// in order; skip is left out of both.
template <class F> void Merge(const StepList& x, const StepList& y, const lines* skip, F f) {
    // Both lists must be sorted by other end. Ends 2, 4, 4, 7 against 4, 7, 9 give the pairs (4,
    // 4) and (7, 7): the second 4 finds no partner left, so parallel lines are paired one to one
    // and not in every combination.
    std::size_t p = 0;
    std::size_t q = 0;
    while (p < x.size() && q < y.size()) {
        if (x[p].line == skip) {
            ++p;
        } else if (y[q].line == skip) {
            ++q;
        } else if (x[p].end < y[q].end) {
            ++p;
        } else if (y[q].end < x[p].end) {
            ++q;
        } else {
            f(x[p], y[q]);
            ++p;
            ++q;
        }
    }
}

// One pass of 3-rings: at a (tail) the lines of fromA, at b (head) those of
// fromB; all credits the two other lines of each ring too.
void ThreeRingPass(net1& net, const std::vector<StepList>& atA, const std::vector<StepList>& atB,
                   bool all, const std::function<void(std::int64_t)>& progress) {
    std::int64_t done = 0;
    ForEachLine(net, [&](lines& line) {
        // The callback may be empty, in which case nothing is reported.
        if (++done % 2000000 == 0 && progress)
            progress(done);
        if (line.i == line.j)
            return;
        vint a = 0;
        vint b = 0;
        LineEnds(net, &line, a, b);
        Merge(atA[VertexSlot(a)], atB[VertexSlot(b)], &line, [&](const Step& x, const Step& y) {
            // Every common neighbour of a and b closes one ring over this line. Without all, only
            // this line is credited, which suits shapes where each line takes this role in turn:
            // in the triangle 1-2-3 each edge gets its 1 from its own turn.
            line.val += 1;
            if (all) {
                x.line->val += 1;
                y.line->val += 1;
            }
        });
    });
}

std::int64_t CountLines(const net1& net) {
    std::int64_t m = 0;
    ForEachLine(net, [&m](const lines&) { ++m; });
    return m;
}

bool LinesAreAll(const net1& net, bool edges) {
    bool ok = true;
    // There is no early exit, and a network without lines passes for either kind.
    ForEachLine(net, [&](const lines& line) { ok = ok && line.edge == edges; });
    return ok;
}

// The line check of both counts; false with its message.
bool CheckLineKinds(Session& s, bool undirected) {
    if (LinesAreAll(*s.CurrentNetwork, undirected))
        return true;
    DialogsOf(s).ShowMessage(
        undirected ? "There are (some) arcs in the network. Transform them to edges first!"
                   : "There are (some) edges in the network. Transform them to arcs first!");
    return false;
}

// The preparation both counts share: the frame, the sorted copy (or the
// network itself) made current, the values cleared. The input's number.
std::int32_t Prepare(Session& s, const std::string& title, bool asNew) {
    // Taken before the sort, which may make a copy the current network; title and log must name
    // the source.
    const std::int32_t input = s.CurrentNetwork->oznaka_tabele;
    BeginCommand(s, title);
    // Sorting comes before the clearing, so with a new network the zeros go into that one and the
    // source keeps its line values.
    SortLinesAroundVertices(s, asNew, false, false);
    ForEachLine(*s.CurrentNetwork, [](lines& line) { line.val = 0; });
    ReportLine(s, " Now counting....");
    return input;
}

void Finish(Session& s, CommandCode code, const std::string& what, std::int32_t input, int kind,
            bool asNew) {
    // After Prepare the current network is the result, so only input still identifies the source.
    // Kind 4 as a new network is logged as [4,1].
    net1& net = *s.CurrentNetwork;
    const std::string number = IntToString(net.oznaka_tabele);
    const std::string size = SizeText(net.dimen);
    net.vsebina = number + ". " + what + " of N" + IntToString(input) + size;
    AppendLogLine(s, code.Head(number) + IntToString(input) + " [" + IntToString(kind) + "," +
                         (asNew ? "1" : "0") + "]" + size);
    EndCommandWithTime(s);
}

std::function<void(std::int64_t)> Progress(Session& s, std::int64_t all, const char* what) {
    // The returned function holds a reference to the session and the bare pointer what, so it must
    // not outlive either.
    return [&s, all, what](std::int64_t done) {
        std::string elapsed = ElapsedSinceCommandStart(s);
        if (elapsed.size() > 50)
            elapsed.resize(50);
        // A total of 0 counts as finished instead of dividing by it; 2000000 of 8000000 lines
        // prints as 25.00.
        const double share = all > 0 ? static_cast<double>(done) / static_cast<double>(all) : 1;
        ReportLine(s, RealToString(share * 100, 6, 2) + what + elapsed);
    };
}

} // namespace

// Kinds count from 1, so 3 gives "Cyclic". The empty result for other numbers is what
// CountThreeRings tests to refuse a kind.
std::string ThreeRingName(int kind) {
    static const char* const names[] = {"Shortcuts", "Transitive", "Cyclic", "All", "Undirected"};
    return kind >= 1 && kind <= 5 ? names[kind - 1] : "";
}

std::string FourRingName(int kind) {
    static const char* const names[] = {"Cyclic", "Diamond",   "Genealogical", "Transitive",
                                        "All",    "Shortcuts", "Undirected"};
    return kind >= 1 && kind <= 7 ? names[kind - 1] : "";
}

void CountThreeRingsInto(net1& net, int kind, const std::function<void(std::int64_t)>& progress) {
    // Counts are added to the values, so anything left in them would distort the result.
    ForEachLine(net, [](lines& line) { line.val = 0; });
    if (kind == ThreeUndirected) {
        const std::vector<StepList> all = StepLists(net, AllMode);
        ThreeRingPass(net, all, all, false, progress);
        return;
    }
    const std::vector<StepList> out = StepLists(net, OutputMode);
    const std::vector<StepList> in = StepLists(net, InputMode);
    // The line is a -> b, and x is an end both of an arc leaving a and of one entering b, giving a
    // -> x -> b. Only a -> b can play the shortcut, so each ring is met once and the other two
    // arcs must be credited in the same step, unless only shortcuts are wanted.
    if (kind == ThreeShortcuts || kind == ThreeTransitive || kind == ThreeAll)
        ThreeRingPass(net, out, in, kind != ThreeShortcuts, progress);
    // With the lists swapped, x precedes a and follows b: a -> b -> x -> a. Each of the three arcs
    // meets this ring in its own turn, so crediting the others too would triple the counts. For
    // ThreeAll this pass adds to the previous one, and progress starts again from zero.
    if (kind == ThreeCyclic || kind == ThreeAll)
        ThreeRingPass(net, in, out, false, progress);
}

std::int64_t CountFourRingsInto(net1& net, int kind,
                                const std::function<void(std::int64_t)>& progress) {
    ForEachLine(net, [](lines& line) { line.val = 0; });
    const bool undirected = kind == FourAll || kind == FourUndirected;
    // For these two kinds direction is ignored: both ends use lists of all lines, even though
    // FourAll works on arcs.
    const std::vector<StepList> out = StepLists(net, undirected ? AllMode : OutputMode);
    const std::vector<StepList> in = undirected ? out : StepLists(net, InputMode);
    std::int64_t found = 0;
    // Unlike the pass for 3-rings, one discovery credits all four lines, so every case below has
    // to meet each ring exactly once.
    auto credit = [&found](lines* a, lines* b, lines* c, lines* d) {
        ++found;
        a->val += 1;
        b->val += 1;
        c->val += 1;
        d->val += 1;
    };
    const vint n = net.dimen;
    for (vint v = 1; v <= n; ++v) {
        if (v % 200000 == 0 && progress)
            progress(v);
        const StepList& leaving = out[VertexSlot(v)];
        const StepList& entering = in[VertexSlot(v)];
        switch (kind) {
        case FourCyclic:
            // v -> x -> z -> y -> v with v the smallest vertex of the ring.
            for (const Step& vx : leaving) {
                // Ring 1 -> 2 -> 3 -> 4 -> 1 is found from v = 1 with x = 2, y = 4, z = 3. From
                // the other three vertices it fails a test against v, otherwise it would count
                // four times.
                if (vx.end < v)
                    continue;
                for (const Step& yv : entering) {
                    if (yv.end < v || yv.end == vx.end)
                        continue;
                    Merge(out[VertexSlot(vx.end)], in[VertexSlot(yv.end)], nullptr,
                          [&](const Step& xz, const Step& zy) {
                              if (xz.end > v && xz.end != vx.end && xz.end != yv.end)
                                  credit(vx.line, xz.line, zy.line, yv.line);
                          });
                }
            }
            break;
        case FourDiamond:
        case FourGenealogical:
            // Diamond: v -> x -> z, v -> y -> z; genealogical: v -> x <- z,
            // v -> y <- z with v < z.
            for (std::size_t p = 0; p < leaving.size(); ++p) {
                for (std::size_t q = 0; q < leaving.size(); ++q) {
                    const Step& vx = leaving[p];
                    const Step& vy = leaving[q];
                    // Takes each pair of branches once, as x < y, and drops parallel arcs that
                    // lead to the same vertex.
                    if (!(vx.end < vy.end))
                        continue;
                    // From x and y the diamond goes on along leaving arcs to a common z, while the
                    // genealogical ring goes back along entering arcs to a second origin.
                    const std::vector<StepList>& second = kind == FourDiamond ? out : in;
                    Merge(second[VertexSlot(vx.end)], second[VertexSlot(vy.end)], nullptr,
                          [&](const Step& xz, const Step& yz) {
                              const vint z = xz.end;
                              if (z == v || z == vx.end || z == vy.end)
                                  return;
                              // Here v and z play the same part. With arcs from 1 and 2 to both 3
                              // and 4 the ring is taken at v = 1, z = 2 and refused at v = 2, z =
                              // 1. A diamond has a single origin and needs no such test.
                              if (kind == FourGenealogical && z < v)
                                  return;
                              credit(vx.line, xz.line, yz.line, vy.line);
                          });
                }
            }
            break;
        case FourTransitive:
        case FourShortcuts:
            // v -> x -> z -> y together with v -> y.
            for (const Step& vx : leaving) {
                for (const Step& vy : leaving) {
                    // x and y have different parts, one on the long way and one at the end of the
                    // direct arc, so both orders are tried and only equal ends are refused.
                    if (vx.end == vy.end)
                        continue;
                    Merge(out[VertexSlot(vx.end)], in[VertexSlot(vy.end)], nullptr,
                          [&](const Step& xz, const Step& zy) {
                              const vint z = xz.end;
                              if (z == v || z == vx.end || z == vy.end)
                                  return;
                              // Both kinds find the same rings; they differ in whether the whole
                              // ring or only the direct arc v -> y is credited.
                              if (kind == FourTransitive) {
                                  credit(vx.line, xz.line, zy.line, vy.line);
                              } else {
                                  ++found;
                                  vy.line->val += 1;
                              }
                          });
                }
            }
            break;
        case FourAll:
        case FourUndirected:
            // v - x - z - y - v with v the smallest and x < y.
            for (std::size_t p = 0; p < leaving.size(); ++p) {
                for (std::size_t q = 0; q < leaving.size(); ++q) {
                    const Step& vx = leaving[p];
                    const Step& vy = leaving[q];
                    // An undirected ring can be walked from four vertices in two directions.
                    // Requiring v smallest and x < y leaves one of the eight: 1-2-3-4 is met as v
                    // = 1, x = 2, y = 4, z = 3.
                    if (!(v < vx.end && vx.end < vy.end))
                        continue;
                    Merge(out[VertexSlot(vx.end)], out[VertexSlot(vy.end)], nullptr,
                          [&](const Step& xz, const Step& yz) {
                              const vint z = xz.end;
                              if (z > v && z != vx.end && z != vy.end)
                                  credit(vx.line, xz.line, yz.line, vy.line);
                          });
                }
            }
            break;
        // Any other kind leaves all values at 0 and returns 0.
        default:
            break;
        }
    }
    return found;
}

bool CountThreeRings(Session& s, int kind, bool asNew) {
    // Kind and lines are checked before Prepare, so a refused command changes no values and opens
    // no frame.
    if (ThreeRingName(kind).empty()) {
        ShowWarning(s, "Unknown kind of rings: " + IntToString(kind));
        return false;
    }
    if (!CheckLineKinds(s, kind == ThreeUndirected))
        return false;
    const std::string name = ThreeRingName(kind);
    const std::int32_t input = Prepare(s, name + " 3-rings count", asNew);
    // Bound after Prepare, since the current network may be a new one by then.
    net1& net = *s.CurrentNetwork;
    CountThreeRingsInto(net, kind, Progress(s, CountLines(net), "% lines finished. Time spent: "));
    Finish(s, ThreeRingsCode, name + " 3-rings count", input, kind, asNew);
    return true;
}

bool CountFourRings(Session& s, int kind, bool asNew) {
    if (FourRingName(kind).empty()) {
        ShowWarning(s, "Unknown kind of rings: " + IntToString(kind));
        return false;
    }
    // FourAll also requires arcs only, although its count ignores their direction.
    if (!CheckLineKinds(s, kind == FourUndirected))
        return false;
    const std::string name = FourRingName(kind);
    const std::int32_t input = Prepare(s, name + " 4-rings count", asNew);
    net1& net = *s.CurrentNetwork;
    // Progress here is measured in vertices, not lines, matching the v that the count reports.
    const std::int64_t found =
        CountFourRingsInto(net, kind, Progress(s, net.dimen, "% finished. Time spent: "));
    ReportLine(s, " " + IntToString(found) + " " + name + " 4-rings found.");
    Finish(s, FourRingsCode, name + " 4-rings count", input, kind, asNew);
    return true;
}

} // namespace vanzo
