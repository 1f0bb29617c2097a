/*
 * Plays the current network as a Petri net: vertices 1..P, with P the dimension of the current
 * partition, are places holding the partition's values as tokens, and the vertices above P are
 * transitions. Both runs first refuse a network with a mismatched line, and then let a transition
 * Fire only after Enabled has accepted the same marking. The random run follows one sequence of
 * firings and stores the last marking as a new partition. The complete run tries each transition
 * from each marking it expands and stores the results as a hierarchy, whose node names double as
 * the saved markings.
 */
#include "transform/petri_net.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/network_walks.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_text.h"
#include "objects/hierarchy_object.h"
#include "objects/partition_object.h"
#include "platform/dialogs.h"
#include "platform/random.h"

#include <string>
#include <utility>
#include <vector>

namespace vanzo {

namespace {

using Marking = std::vector<std::int64_t>; // tokens of places 1..P (entry 0 unused)

// The first line, from the last of the ring of all lines on, that does not
// join a place with a transition; nullptr when all do.
const lines* MismatchedLine(const net1& net, vint places) {
    // A network without lines counts as matching. In a ring the walk ends on meeting its first
    // line again, so the test has to come after the step.
    if (net.l == nullptr)
        return nullptr;
    const lines* line = net.l;
    do {
        if (!(line->i <= places && line->j > places))
            return line;
        line = line->nextl;
    } while (line != net.l);
    return nullptr;
}

std::string Mismatch(const lines* line) {
    return "Network and partition do not match! Error at arc " + IntToString(line->i) + "." +
           IntToString(line->j);
}

bool Enabled(const net1& net, vint t, const Marking& m) {
    // Each entering line (edges too) needs one token of its place; parallel
    // lines add up, so the tokens are counted down on a copy of the need.
    std::vector<std::pair<vint, std::int64_t>> need;
    // Two parallel lines from place 3 make one entry with count 2, so a single token there is not
    // enough. A transition without entering lines has no needs and is enabled under any marking.
    for (linesp line = FirstIncidentLine(net.vl[t], t, RingFilter(net, InputMode)); line != nullptr;
         line = NextIncidentLine(net.vl[t], line, t, RingFilter(net, InputMode))) {
        const vint f = line->i == t ? line->j : line->i;
        bool found = false;
        for (auto& [place, count] : need)
            if (place == f) {
                ++count;
                found = true;
            }
        if (!found)
            need.push_back({f, 1});
    }
    // The place numbers are valid indexes of the marking only because MismatchedLine has been
    // passed beforehand.
    for (const auto& [place, count] : need)
        if (m[static_cast<std::size_t>(place)] < count)
            return false;
    return true;
}

// Changes the marking in place, one token per line: a place gains one over an arc leaving the
// transition and loses one over any other line, edges included. It tests nothing itself, so
// calling it without Enabled could drive a place below zero.
void Fire(const net1& net, vint t, Marking& m) {
    for (linesp line = FirstIncidentLine(net.vl[t], t, AnyDirection); line != nullptr;
         line = NextIncidentLine(net.vl[t], line, t, AnyDirection)) {
        const vint place = line->i == t ? line->j : line->i;
        const bool leaves = !line->edge && PassesFilter(line, t, RingFilter(net, OutputMode));
        m[static_cast<std::size_t>(place)] += leaves ? 1 : -1;
    }
}

// Two forms: with trailing blanks "2 0 1 " for the report, without them "2 0 1" for node names,
// which ParseMarking reads back.
std::string MarkingText(const Marking& m, bool trailingBlanks) {
    std::string text;
    for (std::size_t p = 1; p < m.size(); ++p) {
        if (!trailingBlanks && p > 1)
            text += ' ';
        text += IntToString(m[p]);
        if (trailingBlanks)
            text += ' ';
    }
    return text;
}

// The inverse of MarkingText. std::stoll skips the blank before a number and counts it in used, so
// "2 0 1" is read from offsets 0, 1 and 3. A text with fewer numbers than places makes it throw.
Marking ParseMarking(const std::string& text, vint places) {
    Marking m(static_cast<std::size_t>(places) + 1, 0);
    std::size_t at = 0;
    for (vint p = 1; p <= places; ++p) {
        std::size_t used = 0;
        m[static_cast<std::size_t>(p)] = std::stoll(text.substr(at), &used);
        at += used;
    }
    return m;
}

std::string TransitionLabel(const net1& net, vint t) {
    if (FullVertexData)
        return net.vd[static_cast<std::size_t>(t)]->id;
    return "v" + IntToString(t);
}

Marking StartMarking(const clu1& c) {
    Marking m(static_cast<std::size_t>(c.dimen) + 1, 0);
    for (vint p = 1; p <= c.dimen; ++p)
        m[static_cast<std::size_t>(p)] = c.p[p];
    return m;
}

} // namespace

bool RunPetriNetRandom(Session& s, Random& random) {
    const net1* net = s.CurrentNetwork;
    const clu1* start = s.CurrentPartition;
    if (net == nullptr || start == nullptr)
        return false;
    const vint places = start->dimen;
    if (const lines* bad = MismatchedLine(*net, places)) {
        ShowWarning(s, Mismatch(bad));
        return false;
    }
    s.Hooks.Begin("Execution of Petri net!");
    random.SeedFromClock();
    Marking m = StartMarking(*start);
    ReportLine(s, " Start with          -> " + MarkingText(m, true));
    ReportLine(s, "");
    // The number is kept because the next call makes the new partition the current one; title and
    // log must still name the partition the run started from.
    const std::int32_t startNumber = start->oznaka_tabele;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, places, true);
    clu1& result = *s.CurrentPartition;
    // With no vertex above the places there is nothing to fire; the run then ends at once and the
    // result equals the start marking.
    const vint transitions = net->dimen > places ? net->dimen - places : 0;
    IntArray order = MakeIntArray(transitions);
    for (std::int64_t step = 0;;) {
        RandomPermutation(random, order, transitions);
        vint chosen = 0;
        // Taking the first enabled transition of a random order gives each enabled one the same
        // chance, without listing them first. The order holds 1..transitions, so with 3 places the
        // entry 2 stands for vertex 5.
        for (vint k = 1; k <= transitions && chosen == 0; ++k) {
            const vint t = places + order[static_cast<std::size_t>(k)];
            if (Enabled(*net, t, m))
                chosen = t;
        }
        if (chosen == 0) {
            ReportLine(s, " No more firings possible!");
            break;
        }
        Fire(*net, chosen, m);
        ++step;
        ReportLine(s, IntToStringWidth(step, 7) + " Firing of " + TransitionLabel(*net, chosen) +
                          " -> " + MarkingText(m, true));
        // The question comes after every 200 firings. Leaving here or at the step limit still
        // keeps the marking reached so far as the result.
        if (step % 200 == 0 && AskYesNo(s, "Exit execution?")) {
            ReportLine(s, " Interrupted!!!");
            break;
        }
        // Without a person to answer, a net that can fire for ever stops here.
        if (step >= PetriStepLimit) {
            ReportLine(s, " Stopped at the limit of " + IntToString(PetriStepLimit) + " firings!");
            break;
        }
    }
    for (vint p = 1; p <= places; ++p)
        result.p[p] = static_cast<vint>(m[static_cast<std::size_t>(p)]);
    const std::string tail = IntToString(net->oznaka_tabele) + " according to C" +
                             IntToString(startNumber) + " (" + IntToString(places) + ")";
    result.vsebina = IntToString(result.oznaka_tabele) + ". Petri Execution of N" + tail;
    s.Hooks.Log("C " + IntToString(result.oznaka_tabele) + " " + std::string(PetriRandomCode.word) +
                " " + IntToString(net->oznaka_tabele) + " " + IntToString(startNumber) + " (" +
                IntToString(places) + ")");
    s.Hooks.End();
    return true;
}

// The depth is the largest number of firings on a path from the root, and 0 sets no limit. Equal
// markings are not merged: one reached along two paths becomes two nodes, so a net that returns to
// an earlier marking grows the tree until the node question is refused.
bool RunPetriNetComplete(Session& s, std::int64_t maxDepth) {
    const net1* net = s.CurrentNetwork;
    const clu1* start = s.CurrentPartition;
    if (net == nullptr || start == nullptr)
        return false;
    const vint places = start->dimen;
    if (const lines* bad = MismatchedLine(*net, places)) {
        DialogsOf(s).ShowMessage(Mismatch(bad));
        return false;
    }
    s.Hooks.Begin("Executing Petri Net");
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier& tree = *s.CurrentHierarchy;
    tree.k->ime = MarkingText(StartMarking(*start), false);
    tree.k->imepov = "Start";
    vint nodes = 1;
    vint leaves = 0;
    std::int64_t limit = PetriNodeLimit;
    bool stopped = false;
    // The expansion without recursion: a node, its depth, the next
    // transition to try and its last child.
    struct Frame {
        vozel* node;
        std::int64_t depth;
        vint next;
        vozel* lastChild;
    };
    // The root has depth 1 and its first candidate is the first vertex after the places.
    std::vector<Frame> stack{{tree.k, 1, places + 1, nullptr}};
    // Counts a finished child that stayed without children as a leaf.
    auto closeChild = [&](vozel* parent, vozel* child) {
        // Called once a child will get no more children: when its frame is popped, or at once when
        // the depth limit keeps it off the stack. The root has no parent and is not passed here,
        // so a start marking that enables nothing gives 0 leaves.
        if (child != nullptr && child->naprej == nullptr) {
            ++leaves;
            CountUpToRoot(parent);
        }
    };
    while (!stack.empty() && !stopped) {
        Frame& frame = stack.back();
        if (frame.next > net->dimen) {
            vozel* done = frame.node;
            stack.pop_back();
            if (!stack.empty())
                closeChild(stack.back().node, done);
            continue;
        }
        // The candidate is advanced before the tests, so a transition that is not enabled is
        // passed over and not tried again.
        const vint t = frame.next++;
        // The marking is read afresh from the node's name for each transition, because Fire
        // changes it and the next transition must start from the same marking.
        Marking m = ParseMarking(frame.node->ime, places);
        if (!Enabled(*net, t, m))
            continue;
        if (nodes >= limit) {
            if (!AskYesNo(s,
                          "The tree of markings has " + IntToString(nodes) + " nodes. Continue?")) {
                ReportLine(s, " Stopped at " + IntToString(nodes) + " nodes!");
                stopped = true;
                break;
            }
            // Doubling the limit on consent makes the questions rarer as the tree grows: the next
            // one comes at twice the number of nodes.
            limit *= 2;
        }
        Fire(*net, t, m);
        ++nodes;
        vozel* child =
            AddChildNode(frame.node, MarkingText(m, false), TransitionLabel(*net, t), nodes,
                         static_cast<double>(frame.depth), NodePlain, 1, frame.lastChild);
        // This must precede the push: push_back may move the stack's storage, after which the
        // reference frame is no longer valid.
        frame.lastChild = child;
        // With maxDepth 1 only the root is expanded, as its depth 1 is not below the limit; its
        // children are closed as leaves at once.
        if (maxDepth == 0 || frame.depth < maxDepth)
            stack.push_back({child, frame.depth + 1, places + 1, nullptr});
        else
            closeChild(frame.node, child);
    }
    // The dimension of the hierarchy is its number of leaves, not the number of nodes.
    tree.dimen = leaves;
    const std::string tail = IntToString(net->oznaka_tabele) + " according to C" +
                             IntToString(start->oznaka_tabele) + " [" + IntToString(maxDepth) +
                             "] (" + IntToString(leaves) + ")";
    tree.vsebina = IntToString(tree.oznaka_tabele) + ". Petri Execution of N" + tail;
    s.Hooks.Log("H " + IntToString(tree.oznaka_tabele) + " " + std::string(PetriCompleteCode.word) +
                " " + IntToString(net->oznaka_tabele) + " " + IntToString(start->oznaka_tabele) +
                " [" + IntToString(maxDepth) + "] (" + IntToString(leaves) + ")");
    s.Hooks.End();
    return true;
}

} // namespace vanzo
