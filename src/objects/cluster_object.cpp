/*
 * Adds clusters to a list and takes them out, keeping ClusterCounter and the current cluster in
 * step.
 */
#include "objects/cluster_object.h"

#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/object_lists.h"
#include "core/text/number_text.h"

namespace vanzo {

void NewCluster(Session& s, skupina*& head, skupina*& current) {
    auto* made = new skupina;
    // The counter holds the next number: at 4 this cluster becomes 4 and the counter 5.
    made->oznaka_tabele = s.ClusterCounter++;
    made->vsebina = NewTitle;
    AppendToList(head, made);
    current = made;
}

void DisposeCluster(Session& s, skupina*& head, skupina*& cluster, bool log, bool decrement) {
    // Held apart because cluster may be the very variable reassigned below.
    skupina* gone = cluster;
    if (gone == nullptr)
        return;
    if (log)
        s.Hooks.Begin("Disposing Cluster...");
    FreeRing(gone->k);
    UnlinkFromList(head, gone);
    if (log)
        s.Hooks.Log((decrement ? DS1Code : DSCode).Head(IntToString(gone->oznaka_tabele)) + "(" +
                    IntToString(gone->dimen) + ")");
    if (decrement)
        --s.ClusterCounter;
    if (log)
        s.Hooks.End();
    cluster = head;
    ReplaceReferences(gone, head, s.CurrentCluster);
    // Comes last, as the log line and ReplaceReferences still need the old object or its address.
    delete gone;
}

} // namespace vanzo
