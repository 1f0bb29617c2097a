// Small singly linked lists of vertex numbers: stacks, queues, rings held by
// their last node, sorted sets, a stack of line references and a list kept in
// order of a real key. The caller holds the head (or, for a ring, the tail)
// and passes that variable to every operation.
#pragma once

#include "core/base/edition.h"

namespace vanzo {

struct lines;

struct stacktype {
    vint id;         // a vertex number
    stacktype* nasl; // the next node (in a ring, the last node's is the first)
};
using kazstack = stacktype*;

struct LineRef {
    lines* line;   // the line referred to
    LineRef* next; // the next node
};

struct KeyedVertex {
    vint id;           // a vertex number
    double key;        // the real key the list is kept in order of
    KeyedVertex* next; // the next node
};

// Linear lists, stacks and queues.
stacktype* PushStack(kazstack& head, vint id);
vint PopStack(kazstack& head); // 0 when empty
void QueueAppend(kazstack& head, kazstack& tail, vint id);
void FreeList(kazstack& head);
void ReverseList(kazstack& head);
// Removes `current` during a walk that keeps previous == current at the head.
void ListDeleteCurrent(kazstack& head, kazstack& current, kazstack& previous);

// Rings held by their last node.
void AppendToRing(kazstack& tail, vint id);
vint RingPopFirst(kazstack& tail); // 0 when empty
void RingRemove(kazstack& tail, vint id);
bool RingAddUnique(kazstack& tail, vint id);
bool RingContains(kazstack tail, vint id);
// Frees every node of a ring; tail := nullptr.
void FreeRing(kazstack& tail);

// Sorted lists without duplicates.
bool SortedInsertAscending(kazstack& head, vint id);
void SortedInsertDescending(kazstack& head, vint id);
bool SortedContains(kazstack head, vint id);

// Companions.
LineRef* PushPointer(LineRef*& head, lines* line);
lines* PopPointer(LineRef*& head); // nullptr when empty
void FreePointers(LineRef*& head);
void InsertByKey(KeyedVertex*& head, vint id, double key);
void FreeKeyed(KeyedVertex*& head);

} // namespace vanzo
