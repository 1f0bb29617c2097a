#include "transform/multiple_lines.h"

#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "transform/merge_in_order.h"
#include "transform/network_command.h"
#include "transform/network_lifecycle.h"
#include "transform/ring_table.h"

#include <algorithm>
#include <vector>

namespace vanzo {

CommandCode SimplifyCode(bool loops, int mode) {
    if (loops)
        return RemoveLoopsCode;
    switch (mode) {
    case NumberOfLines:
        return SimplifyNumberCode;
    case MinValue:
        return SimplifyMinCode;
    case MaxValue:
        return SimplifyMaxCode;
    case SingleLine:
        return SimplifySingleCode;
    default:
        return SimplifySumCode;
    }
}

double MergedValue(int mode, double kept, double merged) {
    switch (mode) {
    case MinValue:
        return std::min(kept, merged);
    case MaxValue:
        return std::max(kept, merged);
    case SingleLine:
        return kept;
    default: // the sum; in the Number mode every value is 1
        return kept + merged;
    }
}

namespace {

const char* ModeName(int mode) {
    switch (mode) {
    case NumberOfLines:
        return "NUM";
    case MinValue:
        return "MIN";
    case MaxValue:
        return "MAX";
    case SingleLine:
        return "Single Line";
    default:
        return "SUM";
    }
}

// Merges one group of lines with the same ends and relation, in ring order.
// Each unmarked line takes the later lines of its kind; an arc meeting an
// edge of the group goes. At most one line of each kind (edge, arc one way,
// arc back) walks the group, so a group costs linear time.
bool MergeGroup(const net1& net, std::vector<lines*>& group, int mode) {
    bool changed = false;
    for (std::size_t a = 0; a < group.size(); ++a) {
        lines* c = group[a];
        if (c->k == 0)
            continue;
        for (std::size_t b = a + 1; b < group.size() && c->k > 0; ++b) {
            lines* d = group[b];
            if (d->k == 0)
                continue;
            if (d->edge == c->edge) {
                if (c->edge || RunsFromI(net, d) == RunsFromI(net, c)) {
                    d->k = 0;
                    c->val = MergedValue(mode, c->val, d->val);
                    changed = true;
                }
            } else {
                (c->edge ? d : c)->k = 0;
                changed = true;
            }
        }
    }
    return changed;
}

// The lines of a ring whose smaller end is v, in ring order, grouped by
// (larger end, relation) with the ring order kept inside each group.
void GroupsAt(const std::vector<lines*>& ring, vint v, std::vector<lines*>& out) {
    out.clear();
    for (lines* line : ring)
        if (line->i == v && line->k != 0)
            out.push_back(line);
    std::stable_sort(out.begin(), out.end(), [](const lines* a, const lines* b) {
        return a->j != b->j ? a->j < b->j : a->nnum < b->nnum;
    });
}

// The general path, for networks with a vertex ring in another order than
// the ring of all lines: each ring read through a RingTable, merged at the
// smaller ends and relinked. True when a line went.
bool MergeAlongRings(net1& net, int mode, VertexProgress& progress) {
    // The Number and Single modes count lines: every value 1, the old values
    // kept to put back when nothing is merged.
    std::vector<double> values;
    const bool counting = mode == NumberOfLines || mode == SingleLine;
    ForEachLine(net, [&](lines& line) {
        line.k = 1;
        if (counting) {
            values.push_back(line.val);
            line.val = 1.0;
        }
    });
    bool changed = false;
    {
        RingTable table(net);
        std::vector<lines*> at;
        std::vector<lines*> group;
        for (vint v = 1; v <= net.dimen; ++v) {
            progress.At(v);
            GroupsAt(table.Ring(v), v, at);
            bool here = false;
            for (std::size_t a = 0; a < at.size();) {
                std::size_t b = a;
                while (b < at.size() && at[b]->j == at[a]->j && at[b]->nnum == at[a]->nnum)
                    ++b;
                if (b - a > 1) {
                    group.assign(at.begin() + static_cast<std::ptrdiff_t>(a),
                                 at.begin() + static_cast<std::ptrdiff_t>(b));
                    here = MergeGroup(net, group, mode) || here;
                }
                a = b;
            }
            changed = changed || here;
            // Every line at v is final now: those whose smaller end is v were
            // merged here, the others at their smaller ends before.
            table.Relink(v);
        }
        table.Finish();
    }
    if (counting && !changed) {
        std::size_t i = 0;
        ForEachLine(net, [&values, &i](lines& line) { line.val = values[i++]; });
    }
    return changed;
}

} // namespace

bool SimplifyLines(Session& s, net1& net, bool loops, int mode) {
    s.Hooks.Begin(loops ? "Removing loops" : "Removing multiple lines");
    bool changed = false;
    if (loops) {
        ForEachLine(net, [&changed](lines& line) {
            line.k = line.i == line.j ? 0 : 1;
            changed = changed || line.k == 0;
        });
        if (changed) {
            RingTable table(net);
            for (vint v = 1; v <= net.dimen; ++v)
                table.Relink(v);
            table.Finish();
        }
        s.Hooks.End();
        return changed;
    }
    VertexProgress progress(s, net.dimen);
    if (!MergeMultipleLinesInOrder(net, mode, progress, changed))
        changed = MergeAlongRings(net, mode, progress);
    progress.Done();
    s.Hooks.End();
    return changed;
}

bool RemoveLoopsOrMultipleLines(Session& s, net1*& net, bool asNewNetwork, bool loops, int mode,
                                bool log) {
    const std::int32_t old = net->oznaka_tabele;
    if (asNewNetwork)
        EnlargeNetwork(s, net, 0, true);
    s.CurrentNetwork = net;
    const bool changed = SimplifyLines(s, *net, loops, mode);
    if (changed || !asNewNetwork) {
        const std::string number = IntToString(net->oznaka_tabele);
        const std::string tail = IntToString(old) + SizeText(net->dimen);
        if (changed)
            net->vsebina = number + ". " +
                           (loops ? std::string("Deleted loops in N")
                                  : std::string("Simplification (") + ModeName(mode) + ") of N") +
                           tail;
        if (log)
            s.Hooks.Log(SimplifyCode(loops, mode).Head(number) + tail);
    } else {
        // The copy was made for nothing: it goes, and its number with it.
        DisposeNetwork(s, net, false, true);
        s.CurrentNetwork = net;
    }
    return changed;
}

} // namespace vanzo
