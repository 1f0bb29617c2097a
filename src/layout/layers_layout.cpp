/*
 * Arranges a network in layers, one for each cluster of the current partition, and then shortens
 * the lines by moving vertices inside their layers. Each command first collects the layers, which
 * fails unless the partition fits the network. The optimisers ask for a range of layers, tile the
 * vertices onto slots or cells, and take the layers one at a time in the direction's order,
 * repeating rounds of exchanges and moves until a round gains nothing or the user stops.
 * Coordinates are changed directly in the network's vertex records, so each trial is measured
 * against the places the other vertices have at that moment.
 */
#include "layout/layers_layout.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/drawing_walks.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "layout/layout_menus.h"
#include "layout/layout_run.h"
#include "layout/layout_transforms.h"
#include "layout/layout_window.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace vanzo {

namespace {

// A view of the network and partition, which it points to and does not own; both must stay in
// place while it is used. The map is sorted, so its first and last keys are the lowest and highest
// layer.
struct Layers {
    net1* net = nullptr;
    const clu1* part = nullptr;
    // Layer value -> its vertices in vertex order (any cluster numbers).
    std::map<vint, std::vector<vint>> of;
    vint largest = 0; // the size of the largest layer
    vint Of(vint v) const { return part->p[static_cast<std::size_t>(v)]; }
    datav& At(vint v) const { return *net->vd[static_cast<std::size_t>(v)]; }
};

// Must succeed before L is used. It accepts only a network with at least one vertex and a
// partition of the same dimension, so of then holds at least one layer, no layer is empty, and
// begin() and rbegin() may be dereferenced.
bool Collect(LayoutWindow& w, Layers& L) {
    Session& s = w.S();
    L.net = w.NetworkLaidOut();
    if (L.net == nullptr || L.net->dimen < 1 || s.CurrentPartition == nullptr ||
        s.CurrentPartition->dimen != L.net->dimen)
        return false;
    L.part = s.CurrentPartition;
    for (vint v = 1; v <= L.net->dimen; ++v)
        L.of[L.Of(v)].push_back(v);
    for (const auto& [c, members] : L.of)
        L.largest = std::max(L.largest, static_cast<vint>(members.size()));
    return true;
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// Slot and cell numbers are recovered from coordinates with it.
int Round(double x) {
    return static_cast<int>(std::nearbyint(x));
}

// The first and last layer (and a third whole number) asked with the
// layer dialog; false on Cancel.
bool AskLayers(LayoutWindow& w, const Layers& L, const std::string& caption, vint& first,
               vint& last, const std::string& thirdPrompt, std::int64_t& third,
               std::int64_t thirdMax, const std::string& thirdWarning) {
    Session& s = w.S();
    const vint lo = L.of.begin()->first, hi = L.of.rbegin()->first;
    std::vector<std::string> prompts{"First Cluster", "Last Cluster"};
    std::vector<std::string> values{IntToString(lo), IntToString(hi)};
    if (!thirdPrompt.empty()) {
        prompts.push_back(thirdPrompt);
        values.push_back(IntToString(third));
    }
    // Asks again until each number fits. The last layer is checked against the first one just
    // entered: with layers 1..6 and a first of 4, the last must lie in 4..6. The results are
    // written after all checks, so Cancel leaves the caller's values alone.
    for (;;) {
        if (!InputQueryDialog(s, caption, prompts, values))
            return false;
        const auto a = ParseWholeNumber<std::int64_t>(values[0]);
        if (!a || *a < lo || *a > hi) {
            ShowWarning(s,
                        "Input First Cluster [" + IntToString(lo) + ".." + IntToString(hi) + "].");
            continue;
        }
        const auto b = ParseWholeNumber<std::int64_t>(values[1]);
        if (!b || *b < *a || *b > hi) {
            ShowWarning(s,
                        "Input Last Cluster [" + IntToString(*a) + ".." + IntToString(hi) + "].");
            continue;
        }
        if (!thirdPrompt.empty()) {
            const auto c = ParseWholeNumber<std::int64_t>(values[2]);
            if (!c || *c < 1 || *c > thirdMax) {
                ShowWarning(s, thirdWarning);
                continue;
            }
            third = *c;
        }
        first = static_cast<vint>(*a);
        last = static_cast<vint>(*b);
        return true;
    }
}

// The layers first..last in the direction's order.
std::vector<vint> LayerOrder(const Layers& L, vint first, vint last, int direction) {
    // The map already yields ascending values, and numbers without vertices do not appear. The
    // order matters: under Forward a layer is fitted to the lower ones, which have been arranged
    // by then; Backward reverses this.
    std::vector<vint> order;
    for (const auto& [c, members] : L.of)
        if (first <= c && c <= last)
            order.push_back(c);
    if (direction == Backward)
        std::reverse(order.begin(), order.end());
    return order;
}

// The measure the optimisers lower: the weighted length of the lines at one vertex. It stores no
// costs and reads neighbours at their present places, so a sum kept by a caller is out of date
// once a counted neighbour has moved.
struct Costs {
    const Layers& L;
    int direction;
    bool xyz;         // lengths in x, y and z
    double sameLayer; // the weight of a line inside the layer (0: as the direction says)

    double Length(double x, double y, double z, const datav& o) const {
        const double dx = x - o.x, dy = y - o.y, dz = xyz ? z - o.z : 0;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    // The cost of v placed at (x, y, z); lines to skip (the partner of an
    // exchange) are left out.
    double At(vint v, double x, double y, double z, vint skip = 0) const {
        double sum = 0;
        const vint lv = L.Of(v);
        ForEachIncidentLine(*L.net, v, [&](const lines& l) {
            const vint o = l.i == v ? l.j : l.i;
            if (o == skip && skip != 0)
                return;
            const vint lo = L.Of(o);
            // For v in layer 3, Forward counts its lines to layers 1 and 2, Backward those to
            // layer 4 and up, and Complete all of them, each with weight 1. A positive sameLayer
            // takes precedence for a neighbour inside layer 3, which the first two would otherwise
            // ignore.
            double weight = 0;
            if (lo == lv && o != v && sameLayer > 0)
                weight = sameLayer;
            else if (direction == Complete)
                weight = 1;
            else if (direction == Forward)
                weight = lo < lv ? 1 : 0;
            else
                weight = lo > lv ? 1 : 0;
            if (weight > 0)
                sum += weight * Length(x, y, z, L.At(o));
        });
        return sum;
    }
    double Here(vint v) const {
        const datav& d = L.At(v);
        return At(v, d.x, d.y, d.z);
    }
    // The lines between a and b at their present length, weighted.
    double Between(vint a, vint b) const {
        // Complements At with skip: when a and b change places their own distance stays the same,
        // but a trial of a at b's place would measure it as 0, b still being there. The true
        // length is added from here.
        double sum = 0;
        ForEachIncidentLine(*L.net, a, [&](const lines& l) {
            const vint o = l.i == a ? l.j : l.i;
            if (o == b)
                sum += (sameLayer > 0 ? sameLayer : 1) *
                       Length(L.At(a).x, L.At(a).y, L.At(a).z, L.At(b));
        });
        return sum;
    }
};

// Counts each line with both ends in first..last once and unweighted, lines inside a layer
// included. The direction plays no part, so this reported figure is not the same sum as the cost
// the optimiser lowers.
double TotalLength(const Layers& L, vint first, vint last, bool xyz) {
    double sum = 0;
    ForEachLine(*L.net, [&](const lines& l) {
        const vint a = L.Of(l.i), b = L.Of(l.j);
        if (a < first || a > last || b < first || b > last)
            return;
        const datav &p = L.At(l.i), &q = L.At(l.j);
        const double dx = p.x - q.x, dy = p.y - q.y, dz = xyz ? p.z - q.z : 0;
        sum += std::sqrt(dx * dx + dy * dy + dz * dz);
    });
    return sum;
}

void SwapPlaces(datav& a, datav& b, bool z) {
    std::swap(a.x, b.x);
    std::swap(a.y, b.y);
    if (z)
        std::swap(a.z, b.z);
}

// After each round: the interrupt question whatever Options > Interrupt
// says; false to stop.
bool GoOn(LayoutRun& run) {
    Session& s = run.S();
    run.LetEventsThrough();
    if (run.StopAsked())
        return false;
    const std::int64_t now = RunClock(s).MonotonicMilliseconds();
    // The clock runs in milliseconds and the period in seconds: a period of 10 lets 10000 ms pass
    // without a question. Restarting the timer after the answer keeps the time spent on the dialog
    // out of the next period.
    if (now - run.W().Layouts().InterruptTimer <= run.W().Layouts().InterruptPeriod * 1000)
        return true;
    if (!run.Ask("Still want to continue?"))
        return false;
    run.RestartTimer();
    return true;
}

void LayerProgress(Session& s, std::size_t done, std::size_t all) {
    ReportLine(
        s, "   " +
               IntToString(Round(100.0 * static_cast<double>(done) / static_cast<double>(all))) +
               "% finished (" + IntToString(static_cast<std::int64_t>(done)) + " layers).");
}

// A shuffled copy; the layer's own list keeps its order. The permutation holds 1..m, hence the -
// 1: members 4, 7, 9 with the permutation 2, 3, 1 give 7, 9, 4.
std::vector<vint> RandomOrder(Random& r, const std::vector<vint>& members) {
    const vint m = static_cast<vint>(members.size());
    IntArray p = MakeIntArray(m);
    RandomPermutation(r, p, m);
    std::vector<vint> list;
    for (vint i = 1; i <= m; ++i)
        list.push_back(members[static_cast<std::size_t>(p[static_cast<std::size_t>(i)] - 1)]);
    return list;
}

void Begin(LayoutRun& run, const Layers& L, vint first, vint last, bool xyz) {
    BeginCommand(run.S(), "Optimizing total length of lines ...");
    run.RestartTimer();
    ReportLine(run.S(),
               " Initial total length: " + RealToString(TotalLength(L, first, last, xyz), 0, 6));
}

void End(LayoutRun& run, const Layers& L, vint first, vint last, bool xyz) {
    ReportLine(run.S(),
               " Final total length: " + RealToString(TotalLength(L, first, last, xyz), 0, 6));
    EndCommandWithTime(run.S());
}

// The only same-layer line at a goes to u, and u's same-layer lines all go
// to a: the partner u, else 0.
vint SameLayerPartner(const Layers& L, vint a) {
    vint partner = 0;
    int count = 0;
    const linesp entry = L.net->vl[static_cast<std::size_t>(a)];
    // The walk ends with 0 at the second line inside the layer, so two parallel lines to one
    // neighbour already rule out a partner.
    for (linesp l = FirstIncidentLineInOrder(entry, a, AnyDirection); l != nullptr;
         l = NextIncidentLineInOrder(entry, l, a, AnyDirection)) {
        const vint o = l->i == a ? l->j : l->i;
        if (L.Of(o) == L.Of(a)) {
            if (++count == 1)
                partner = o;
            else
                return 0;
        }
    }
    // A loop makes the vertex its own neighbour, which is no pair to exchange. The partner is then
    // checked from its side as well, since moving it would also stretch any other line it has
    // inside the layer.
    if (partner == 0 || partner == a)
        return 0;
    bool only = true;
    ForEachIncidentLine(*L.net, partner, [&](const lines& l) {
        const vint o = l.i == partner ? l.j : l.i;
        if (L.Of(o) == L.Of(partner) && o != a)
            only = false;
    });
    return only ? partner : 0;
}

} // namespace

bool LayersLayout(LayoutWindow& w, bool random, bool inY) {
    Layers L;
    if (!Collect(w, L))
        return false;
    Session& s = w.S();
    const vint lo0 = L.of.begin()->first + 1;
    vint hi = L.of.rbegin()->first + 1;
    if (lo0 == hi)
        hi = lo0 + 1;
    // Maps layer values to 0.05..0.95 in proportion to the values, so gaps stay visible: layers 2,
    // 3 and 6 lie at 0.05, 0.275 and 0.95. With a single layer hi was raised by one above, which
    // avoids a division by zero and puts the layer at 0.05.
    auto position = [&](vint c) {
        return static_cast<double>(c + 1 - lo0) / static_cast<double>(hi - lo0) * 0.9 + 0.05;
    };
    Random& r = *w.Layouts().random;
    if (random)
        r.SeedFromClock();
    for (const auto& [c, members] : L.of) {
        const double at = position(c);
        const vint size = static_cast<vint>(members.size());
        if (inY) {
            IntArray rank = MakeIntArray(size);
            if (random)
                RandomPermutation(r, rank, size);
            else
                std::iota(rank.begin() + 1, rank.end(), 1);
            for (vint k = 1; k <= size; ++k) {
                datav& d = L.At(members[static_cast<std::size_t>(k - 1)]);
                d.y = at;
                d.z = 0.5;
                // Spreads the members evenly with a gap at both ends: three of them get 0.275, 0.5
                // and 0.725, in vertex order or in that of the random permutation.
                d.x = static_cast<double>(rank[static_cast<std::size_t>(k)]) /
                          static_cast<double>(size + 1) * 0.9 +
                      0.05;
            }
        } else {
            for (vint v : members) {
                datav& d = L.At(v);
                d.z = at;
                if (random) {
                    d.x = 0.9 * r.NextDouble() + 0.05;
                    d.y = 0.9 * r.NextDouble() + 0.05;
                }
            }
        }
    }
    const CommandCode& code =
        random ? (inY ? LayersRYECode : LayersRZECode) : (inY ? LayersNYECode : LayersNZECode);
    AppendLogLine(s, code.Head(IntToString(L.net->oznaka_tabele)) +
                         IntToString(L.part->oznaka_tabele));
    return true;
}

// A loop counts as a line inside a layer, both its ends being the same vertex. The answer is also
// true when no layers can be collected.
bool NoLineInsideLayers(LayoutWindow& w) {
    Layers L;
    if (!Collect(w, L))
        return true;
    bool none = true;
    ForEachLine(*L.net, [&](const lines& l) {
        if (L.Of(l.i) == L.Of(l.j))
            none = false;
    });
    return none;
}

// Puts the vertices of every layer on separate slots in x while keeping their order from left to
// right; the stable sort leaves vertices with equal x in vertex order. The other coordinates stay
// as they are.
void TileLayersInX(LayoutWindow& w, int r) {
    Layers L;
    if (!Collect(w, L))
        return;
    const vint n = L.net->dimen;
    std::vector<vint> byX(static_cast<std::size_t>(n));
    std::iota(byX.begin(), byX.end(), 1);
    std::stable_sort(byX.begin(), byX.end(), [&](vint a, vint b) { return L.At(a).x < L.At(b).x; });
    std::map<vint, std::vector<vint>> inOrder;
    for (vint v : byX)
        inOrder[L.Of(v)].push_back(v);
    for (const auto& [c, members] : inOrder) {
        const vint size = static_cast<vint>(members.size());
        // With r > 0 all layers share one grid, wide enough for the largest: 4 vertices and r = 2
        // give S = 10. With r = 0 each layer has its own S = size + 1, which leaves just slots
        // 1..size, evenly spaced.
        const vint S = r > 0 ? (L.largest + 1) * r : size + 1;
        vint lastSlot = 0, placed = 0;
        for (vint v : members) {
            datav& d = L.At(v);
            vint j = Round((d.x - 0.05) * static_cast<double>(S) / 0.9);
            if (j <= lastSlot)
                j = lastSlot + 1;
            // Keeps enough slots on the right for the vertices still to come. With S = 10 and
            // three vertices the limits are 7, 8 and 9, so slot S stays empty. As the limit grows
            // by one each time, j never falls back to lastSlot.
            while (j > S - size + placed)
                --j;
            d.x = static_cast<double>(j) / static_cast<double>(S) * 0.9 + 0.05;
            lastSlot = j;
            ++placed;
        }
    }
}

void TileLayersInXY(LayoutWindow& w, int r) {
    Layers L;
    if (!Collect(w, L))
        return;
    // The side of the square grid. For r of 1 or more f * f is at least the size of the largest
    // layer, so each vertex finds a cell: 9 vertices with r = 1 give f = 4 and 16 cells.
    const int f = Round(r * std::sqrt(static_cast<double>(L.largest)) + 1);
    auto cellOf = [&](double x) { return std::clamp(Round((x - 0.05) * (f + 1) / 0.9), 1, f); };
    for (const auto& [c, members] : L.of) {
        std::vector<char> used(static_cast<std::size_t>((f + 1) * (f + 1)), 0);
        auto isFree = [&](int g, int h) {
            return g >= 1 && g <= f && h >= 1 && h <= f &&
                   !used[static_cast<std::size_t>(g * (f + 1) + h)];
        };
        for (vint v : members) {
            datav& d = L.At(v);
            const int o = cellOf(d.x), t = cellOf(d.y);
            bool found = false;
            for (int u = 0; !found && u <= 2 * f; ++u)
                for (int q = 0; !found && q <= u; ++q) {
                    // The cells at distance u from the wanted one, counted along the longer axis,
                    // found as eight mirror images per q. As u grows from 0 a vertex takes its own
                    // cell if free, else one from the nearest ring that has room.
                    const int cand[8][2] = {{o + u, t + q}, {o + u, t - q}, {o - u, t + q},
                                            {o - u, t - q}, {o + q, t + u}, {o + q, t - u},
                                            {o - q, t + u}, {o - q, t - u}};
                    for (const auto& gh : cand)
                        if (isFree(gh[0], gh[1])) {
                            used[static_cast<std::size_t>(gh[0] * (f + 1) + gh[1])] = 1;
                            d.x = static_cast<double>(gh[0]) / (f + 1) * 0.9 + 0.05;
                            d.y = static_cast<double>(gh[1]) / (f + 1) * 0.9 + 0.05;
                            found = true;
                            break;
                        }
                }
        }
    }
}

// Shortens lines by exchanges alone, so the set of places in a layer stays as the tiling left it.
// Cancel comes before the tiling and changes nothing. The tiling covers all layers, not just the
// chosen ones, and is not counted in the result, which is true when at least one exchange was
// made.
bool OptimizeLayersInXByExchanges(LayoutWindow& w, int direction) {
    Layers L;
    if (!Collect(w, L))
        return false;
    Session& s = w.S();
    vint first = 0, last = 0;
    std::int64_t none = 0;
    if (!AskLayers(w, L, "Optimizing Layers in x Direction", first, last, "", none, 0, ""))
        return false;
    TileLayersInX(w, 0);
    LayoutRun run(w);
    Begin(run, L, first, last, false);
    Random& r = *w.Layouts().random;
    r.SeedFromClock();
    bool changed = false, stopped = false;
    const std::vector<vint> order = LayerOrder(L, first, last, direction);
    std::size_t done = 0;
    for (vint layer : order) {
        std::vector<vint> list = RandomOrder(r, L.of[layer]);
        const std::size_t m = list.size();
        for (;;) {
            bool round = false;
            // Pair exchanges: lines inside the layer weigh 1000.
            const Costs heavy{L, direction, false, 1000};
            std::vector<double> cost(m);
            for (std::size_t a = 0; a < m; ++a)
                cost[a] = heavy.Here(list[a]);
            for (bool pass = true; pass;) {
                pass = false;
                for (std::size_t a = 0; a < m; ++a)
                    for (std::size_t b = a + 1; b < m; ++b) {
                        const vint va = list[a], vb = list[b];
                        datav &da = L.At(va), &db = L.At(vb);
                        const double between = heavy.Between(va, vb);
                        // The cost of each vertex at the other's place. Lines joining the two are
                        // skipped and added back at their unchanged length, once for each vertex,
                        // just as both cached costs contain them.
                        const double A = heavy.At(va, db.x, db.y, db.z, vb) + between;
                        const double B = heavy.At(vb, da.x, da.y, da.z, va) + between;
                        // The gain must exceed a small threshold; otherwise rounding differences
                        // could make two equal arrangements swap back and forth without end.
                        if (cost[a] + cost[b] - (A + B) > 0.000001) {
                            SwapPlaces(da, db, false);
                            cost[a] = A;
                            cost[b] = B;
                            // Lines inside the layer count here, so moving a and b changes the
                            // costs of their neighbours in it, and the cached values have to be
                            // renewed.
                            for (std::size_t c = 0; c < m; ++c)
                                if (c != a && c != b)
                                    cost[c] = heavy.Here(list[c]);
                            pass = round = true;
                        }
                    }
                run.LetEventsThrough();
                if (run.StopAsked())
                    break;
            }
            // Tried once single exchanges gain nothing. The weight of 1000 holds joined vertices
            // together, so a pair can be stuck though both ends would fit better elsewhere.
            // Exchanging two whole pairs gives each inner line the length the other had, and the
            // gain is judged by the direction's lines.
            if (!round) {
                // Edge-pair exchanges: the direction's lines, weight 1.
                const Costs plain{L, direction, false, 0};
                std::vector<double> c1(m);
                std::vector<vint> partner(m);
                std::map<vint, std::size_t> index;
                for (std::size_t a = 0; a < m; ++a) {
                    c1[a] = plain.Here(list[a]);
                    partner[a] = SameLayerPartner(L, list[a]);
                    index[list[a]] = a;
                }
                for (std::size_t a = 0; a < m; ++a) {
                    const vint u = partner[a];
                    if (u == 0)
                        continue;
                    for (std::size_t h = a + 1; h < m; ++h) {
                        const vint l = partner[h], vh = list[h], va = list[a];
                        // The exchange needs four different vertices, so an h without a partner is
                        // passed over, and so is the other end of a's own pair.
                        if (l == 0 || vh == u || l == va || l == u)
                            continue;
                        datav &da = L.At(va), &dh = L.At(vh), &du = L.At(u), &dl = L.At(l);
                        const double now = c1[a] + c1[h] + plain.Here(u) + plain.Here(l);
                        const double A = plain.At(va, dh.x, dh.y, dh.z),
                                     H = plain.At(vh, da.x, da.y, da.z);
                        const double U = plain.At(u, dl.x, dl.y, dl.z),
                                     Lc = plain.At(l, du.x, du.y, du.z);
                        if (now - (A + H + U + Lc) > 0.000001) {
                            SwapPlaces(da, dh, false);
                            SwapPlaces(du, dl, false);
                            c1[a] = A;
                            c1[h] = H;
                            round = true;
                        }
                    }
                }
            }
            changed = changed || round;
            // A round without gain finishes the layer. GoOn is asked after rounds that changed
            // something, and a refusal there ends the remaining layers too.
            if (!round)
                break;
            if (!GoOn(run)) {
                stopped = true;
                break;
            }
        }
        if (stopped)
            break;
        LayerProgress(s, ++done, order.size());
    }
    if (stopped) {
        EndCommandWithTime(s);
        return changed;
    }
    End(run, L, first, last, false);
    return changed;
}

// Works on a grid common to all layers, with more slots than vertices, so that besides exchanges a
// vertex may move to an empty slot when alsoMoves is set. The initial length is reported after the
// tiling and thus measures the tiled drawing. Exchanges made before a stop are kept.
bool OptimizeLayersInXOnGrid(LayoutWindow& w, int direction, int r, bool alsoMoves) {
    Layers L;
    if (!Collect(w, L))
        return false;
    Session& s = w.S();
    vint first = 0, last = 0;
    std::int64_t none = 0;
    if (!AskLayers(w, L, "Optimizing Layers in x Direction", first, last, "", none, 0, ""))
        return false;
    LayoutRun run(w);
    BeginCommand(s, "Optimizing total length of lines ...");
    run.RestartTimer();
    TileLayersInX(w, r);
    ReportLine(s,
               " Initial total length: " + RealToString(TotalLength(L, first, last, false), 0, 6));
    Random& rng = *w.Layouts().random;
    rng.SeedFromClock();
    // Must match the S of TileLayersInX for the same r, since slot numbers are read back from the
    // coordinates it set. A largest layer of 4 with r = 3 gives S = 15, and slot 5 lies at x =
    // 0.35.
    const vint S = (L.largest + 1) * r;
    auto slotX = [&](vint j) {
        return static_cast<double>(j) / static_cast<double>(S) * 0.9 + 0.05;
    };
    const Costs cost{L, direction, false, 0};
    bool changed = false, stopped = false;
    const std::vector<vint> order = LayerOrder(L, first, last, direction);
    std::size_t done = 0;
    for (vint layer : order) {
        std::vector<vint> list = RandomOrder(rng, L.of[layer]);
        const std::size_t m = list.size();
        std::vector<vint> slot(m);
        std::vector<double> c(m);
        std::vector<char> held(static_cast<std::size_t>(S) + 1, 0);
        for (std::size_t a = 0; a < m; ++a) {
            slot[a] = Round((L.At(list[a]).x - 0.05) * static_cast<double>(S) / 0.9);
            c[a] = cost.Here(list[a]);
            if (slot[a] >= 0 && slot[a] <= S)
                held[static_cast<std::size_t>(slot[a])] = 1;
        }
        std::vector<vint> freeSlots;
        // Slots 0 and S are the outer edges, which the tiling leaves empty too, so they are not
        // offered.
        for (vint j = 1; j <= S - 1; ++j)
            if (!held[static_cast<std::size_t>(j)])
                freeSlots.push_back(j);
        for (std::size_t i = freeSlots.size(); i-- > 1;)
            std::swap(freeSlots[i],
                      freeSlots[static_cast<std::size_t>(rng.Below(static_cast<std::int64_t>(i)))]);
        for (;;) {
            bool round = false;
            for (bool pass = true; pass;) {
                pass = false;
                for (std::size_t a = 0; a < m; ++a)
                    for (std::size_t b = a + 1; b < m; ++b) {
                        datav &da = L.At(list[a]), &db = L.At(list[b]);
                        const double A = cost.At(list[a], db.x, db.y, db.z);
                        const double B = cost.At(list[b], da.x, da.y, da.z);
                        if (c[a] + c[b] - (A + B) > 0.000001) {
                            std::swap(slot[a], slot[b]);
                            SwapPlaces(da, db, false);
                            c[a] = A;
                            c[b] = B;
                            pass = round = true;
                        }
                    }
            }
            if (alsoMoves)
                for (bool pass = true; pass;) {
                    pass = false;
                    for (std::size_t a = 0; a < m; ++a)
                        for (vint& fs : freeSlots) {
                            datav& d = L.At(list[a]);
                            const double A = cost.At(list[a], slotX(fs), d.y, d.z);
                            if (A < c[a]) {
                                // After the swap slot[a] is the new slot and the list entry holds
                                // the one just left, which becomes available to the vertices tried
                                // later. The list keeps its length.
                                std::swap(slot[a], fs);
                                d.x = slotX(slot[a]);
                                c[a] = A;
                                pass = round = true;
                            }
                        }
                }
            changed = changed || round;
            if (!round)
                break;
            if (!GoOn(run)) {
                stopped = true;
                break;
            }
        }
        if (stopped)
            break;
        LayerProgress(s, ++done, order.size());
    }
    if (stopped) {
        EndCommandWithTime(s);
        return changed;
    }
    End(run, L, first, last, false);
    return changed;
}

// Works in the plane of each layer on a grid of f by f cells, with lengths in x, y and z so that
// the distance between layers counts. Single exchanges come first, then moves to free cells at
// most D cells away along each axis.
bool OptimizeLayersInXY(LayoutWindow& w, int direction, int r) {
    Layers L;
    if (!Collect(w, L))
        return false;
    Session& s = w.S();
    vint first = 0, last = 0;
    std::int64_t D = 2;
    if (!AskLayers(w, L, "Optimizing Layers in xy Plane", first, last,
                   "Distance from given position to check", D, 1000000,
                   "Input distance from given position to check\n(number larger than 0)."))
        return false;
    TileLayersInXY(w, r);
    LayoutRun run(w);
    Begin(run, L, first, last, true);
    Random& rng = *w.Layouts().random;
    rng.SeedFromClock();
    // The same formula as in TileLayersInXY; with another f the cells computed from the
    // coordinates would not be those the tiling used.
    const int f = Round(r * std::sqrt(static_cast<double>(L.largest)) + 1);
    auto cellX = [&](int g) { return static_cast<double>(g) / (f + 1) * 0.9 + 0.05; };
    auto cellOf = [&](double x) { return Round((x - 0.05) * (f + 1) / 0.9); };
    const Costs cost{L, direction, true, 0};
    bool changed = false, stopped = false;
    const std::vector<vint> order = LayerOrder(L, first, last, direction);
    std::size_t done = 0;
    for (vint layer : order) {
        std::vector<vint> list = RandomOrder(rng, L.of[layer]);
        const std::size_t m = list.size();
        // One row and column more on each side than the cells 1..f, so that a coordinate clamped
        // to 0 or f + 1 still has an entry.
        std::vector<char> used(static_cast<std::size_t>((f + 2) * (f + 2)), 0);
        auto cell = [&](int g, int h) -> char& {
            return used[static_cast<std::size_t>(g * (f + 2) + h)];
        };
        std::vector<double> c(m);
        for (std::size_t a = 0; a < m; ++a) {
            const datav& d = L.At(list[a]);
            const int g = std::clamp(cellOf(d.x), 0, f + 1), h = std::clamp(cellOf(d.y), 0, f + 1);
            cell(g, h) = 1;
            c[a] = cost.Here(list[a]);
        }
        for (;;) {
            bool round = false;
            for (bool pass = true; pass;) {
                pass = false;
                for (std::size_t a = 0; a < m; ++a)
                    for (std::size_t b = a + 1; b < m; ++b) {
                        datav &da = L.At(list[a]), &db = L.At(list[b]);
                        const double A = cost.At(list[a], db.x, db.y, db.z);
                        const double B = cost.At(list[b], da.x, da.y, da.z);
                        if (c[a] + c[b] > A + B) {
                            SwapPlaces(da, db, true);
                            c[a] = A;
                            c[b] = B;
                            pass = round = true;
                        }
                    }
            }
            // Moves wait until exchanges gain nothing. A successful move sets round again, so the
            // next round goes back to exchanges from the new places. Exchanges need no update of
            // the used cells, as the same cells stay occupied.
            if (!round)
                for (bool pass = true; pass;) {
                    pass = false;
                    for (std::size_t a = 0; a < m; ++a) {
                        datav& d = L.At(list[a]);
                        const int cx = cellOf(d.x), cy = cellOf(d.y);
                        double best = 0;
                        int bg = 0, bh = 0;
                        // Looks at the square of 2D + 1 cells a side around the vertex: D = 2
                        // gives 25 cells, its own among them but marked as used. Cells are
                        // numbered from 1, so bg = 0 means that no free one was found yet.
                        for (std::int64_t dj = -D; dj <= D; ++dj)
                            for (std::int64_t dk = -D; dk <= D; ++dk) {
                                const int g = cx + static_cast<int>(dj),
                                          h = cy + static_cast<int>(dk);
                                if (g < 1 || g > f || h < 1 || h > f || cell(g, h))
                                    continue;
                                const double A = cost.At(list[a], cellX(g), cellX(h), d.z);
                                if (bg == 0 || A < best) {
                                    best = A;
                                    bg = g;
                                    bh = h;
                                }
                            }
                        // The best free cell may still be worse than the present place, so it is
                        // taken only for a real gain. The old cell is released before the new one
                        // is marked.
                        if (bg != 0 && best < c[a]) {
                            cell(std::clamp(cx, 0, f + 1), std::clamp(cy, 0, f + 1)) = 0;
                            cell(bg, bh) = 1;
                            d.x = cellX(bg);
                            d.y = cellX(bh);
                            c[a] = best;
                            pass = round = true;
                        }
                    }
                }
            changed = changed || round;
            if (!round)
                break;
            if (!GoOn(run)) {
                stopped = true;
                break;
            }
        }
        if (stopped)
            break;
        LayerProgress(s, ++done, order.size());
    }
    if (stopped) {
        EndCommandWithTime(s);
        return changed;
    }
    End(run, L, first, last, true);
    return changed;
}

// Moves each vertex to the mean place of its neighbours, over and over. The modes differ in the
// order of the layers, in whether y is averaged along with x, and in whether one chosen vertex
// moves alone, in which case its layer is the whole range and there is one repetition.
bool AverageLayerCoordinates(LayoutWindow& w, LayerAveraging mode) {
    Layers L;
    if (!Collect(w, L))
        return false;
    Session& s = w.S();
    vint first = 0, last = 0, selected = 0;
    std::int64_t repetitions = 1;
    using A = LayerAveraging;
    if (mode == A::XSelected || mode == A::XYSelected) {
        vint v = 1;
        if (!InputVertexNumber(s, v, "Select vertex"))
            return false;
        selected = v;
        first = last = L.Of(v);
    } else if (!AskLayers(w, L, "Averaging coordinates", first, last, "Number of Repetitions",
                          repetitions, 20000000, "Input Number of Repetitions [1..20000000].")) {
        return false;
    }
    const bool alsoY = mode == A::XYForward || mode == A::XYBackward || mode == A::XYSelected;
    BeginCommand(s, "Drawing using averaging cooordinates according to neighbours...");
    LayoutRun run(w);
    const std::vector<vint> order = LayerOrder(
        L, first, last, mode == A::XBackward || mode == A::XYBackward ? Backward : Forward);
    // One repetition is 100 passes, so 3 repetitions make 300. A stop is noticed between
    // repetitions, after the current 100 passes are complete.
    for (std::int64_t rep = 0; rep < repetitions && !run.StopAsked(); ++rep)
        for (int pass = 0; pass < 100; ++pass) {
            for (vint layer : order)
                for (vint v : L.of[layer]) {
                    if (selected != 0 && v != selected)
                        continue;
                    // Neighbours of every layer count, also those outside first..last, and once
                    // per line: a double line to x = 0.2 and a single one to 0.8 give 0.4. New
                    // places are written at once, so vertices later in the pass already see them,
                    // which is why the layer order matters.
                    double sx = 0, sy = 0;
                    int count = 0;
                    ForEachIncidentLine(*L.net, v, [&](const lines& l) {
                        const vint o = l.i == v ? l.j : l.i;
                        sx += L.At(o).x;
                        sy += L.At(o).y;
                        ++count;
                    });
                    // A vertex without lines has no mean and keeps its place; this also avoids
                    // dividing by zero.
                    if (count == 0)
                        continue;
                    L.At(v).x = sx / count;
                    if (alsoY)
                        L.At(v).y = sy / count;
                }
            // A mean lies between the neighbours' coordinates, so averaging alone would draw the
            // picture together pass by pass. That is why the layout is normalised after every pass
            // and not just at the end.
            NormalizeLayoutPerAxis(s, false);
            run.LetEventsThrough();
        }
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
