/*
 * Wraps model operations with what the run has to hear about them: a reported constant, progress
 * lines, warnings and log lines, sent through the session and its hooks. The sorting and checking
 * steps leave the session's own fields alone, while disposal changes the list, the counters and
 * the session's current objects together, in an order that matters.
 */
#include "core/frame/object_steps.h"

#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/object_lists.h"
#include "core/model/partition_arrays.h"
#include "core/model/ring_sort.h"
#include "core/text/number_text.h"

namespace vanzo {

vint PermutationCycles(Session& s, const IntArray& p, IntArray& cycle, vint n) {
    const vint count = CountPermutationCycles(p, cycle, n);
    s.ReportedConstant = static_cast<double>(count);
    return count;
}

void SortIncidentLines(const Session& s, net1& current, std::int64_t count, int order) {
    auto progress = [&s](double percent) {
        std::string elapsed = s.Hooks.Elapsed();
        // Keeps the progress line short, whatever the hook returns.
        if (elapsed.size() > 50)
            elapsed.resize(50);
        s.Hooks.Report(RealToString(percent, 6, 2) + "% lines sorted. Time spent: " + elapsed);
    };
    // Any order other than 1 sorts descending, not just 2.
    if (order == 1)
        SortEveryRing(
            current, count, [](const lines* a, const lines* b, vint) { return a->val < b->val; },
            progress);
    else
        SortEveryRing(
            current, count, [](const lines* a, const lines* b, vint) { return a->val > b->val; },
            progress);
}

UniformLines CheckLoopsAndMixed(const Session& s) {
    const net1* net = s.CurrentNetwork;
    if (net == nullptr || net->l == nullptr)
        return UniformLines::Refused;
    bool edges = false;
    bool arcs = false;
    // The lines form a closed ring, so the walk ends on meeting the first line again; the first
    // loop found stops it early.
    const lines* line = net->l;
    do {
        if (line->i == line->j) {
            s.Hooks.Warn("There are loops in the network. Remove them first.");
            return UniformLines::Refused;
        }
        (line->edge ? edges : arcs) = true;
        line = line->nextl;
    } while (line != net->l);
    if (edges && arcs) {
        s.Hooks.Warn("Network must be undirected or directed, not mixed.");
        return UniformLines::Refused;
    }
    // At least one line was visited, so exactly one flag is set here.
    return edges ? UniformLines::AllEdges : UniformLines::AllArcs;
}

void DisposePartitionOrPermutation(Session& s, clu1*& head, clu1*& object,
                                   std::string_view kindText, bool log, bool decrement) {
    // A separate copy is needed because object is a reference and is pointed at the list head
    // before the delete.
    clu1* gone = object;
    if (gone == nullptr)
        return;
    const bool partition = kindText == "partition ";
    std::int32_t& counter = partition ? s.PartitionCounter : s.PermutationCounter;
    if (log)
        s.Hooks.Begin(partition ? "Disposing Partition..." : "Disposing Permutation...");
    UnlinkFromList(head, gone);
    if (log) {
        const CommandCode& code =
            partition ? (decrement ? DC1Code : DCCode) : (decrement ? DP1Code : DPCode);
        s.Hooks.Log(code.Head(IntToString(gone->oznaka_tabele)) + " (" + IntToString(gone->dimen) +
                    ")");
    }
    if (decrement)
        --counter;
    if (log)
        s.Hooks.End();
    // Read after the unlinking, which can change the head when the first element goes.
    object = head;
    // Has to precede the delete, so that no session pointer is left on freed memory.
    ReplaceReferences(gone, head, s.CurrentPartition, s.SecondPartition, s.ThirdPartition,
                      s.CurrentPermutation);
    delete gone;
}

} // namespace vanzo
