/*
 * Creates hierarchies with a root and a running number, and takes them out of the list again.
 * Disposal reads the number and dimension for its log line before it frees the object.
 */
#include "objects/hierarchy_object.h"

#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/object_lists.h"
#include "core/text/number_text.h"

namespace vanzo {

void NewHierarchy(Session& s, hier*& head, hier*& current) {
    auto* made = new hier;
    made->k = new vozel;
    made->k->ime = "Root";
    made->k->id = 1;
    made->oznaka_tabele = s.HierarchyCounter++;
    made->vsebina = NewTitle;
    AppendToList(head, made);
    current = made;
}

void DisposeHierarchy(Session& s, hier*& head, hier*& h, bool log, bool decrement) {
    hier* gone = h;
    if (gone == nullptr)
        return;
    if (log)
        s.Hooks.Begin("Disposing Hierarchy...");
    FreeHierarchyNodes(gone->k);
    gone->k = nullptr;
    UnlinkFromList(head, gone);
    if (log)
        s.Hooks.Log((decrement ? DH1Code : DHCode).Head(IntToString(gone->oznaka_tabele)) + " (" +
                    IntToString(gone->dimen) + ")");
    if (decrement)
        --s.HierarchyCounter;
    if (log)
        s.Hooks.End();
    h = head;
    // Neither h nor the session's current hierarchy may still refer to gone when it is deleted, so
    // both are redirected to the head first.
    ReplaceReferences(gone, head, s.CurrentHierarchy);
    delete gone;
}

} // namespace vanzo
