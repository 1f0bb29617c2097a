/*
 * Exercises the linked lists of vertex numbers in their different shapes: stacks, queues, rings,
 * sorted sets and lists ordered by a key. The plain lists and the rings share one node type,
 * linked through nasl; a plain list is held by its head and ends in null, while a ring is held by
 * its tail, whose successor is the first member. Linear and Ring copy each shape into a vector for
 * comparison. The operations take the head or tail by reference and update it, so a variable left
 * null can be used for the next list.
 */
#include "core/model/vertex_lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace vanzo {
namespace {

// Only for null-terminated lists: on a ring the loop would never end.
std::vector<vint> Linear(kazstack head) {
    std::vector<vint> out;
    for (; head != nullptr; head = head->nasl)
        out.push_back(head->id);
    return out;
}

// Members of a ring from the first (the tail's successor) to the tail.
std::vector<vint> Ring(kazstack tail) {
    std::vector<vint> out;
    if (tail == nullptr)
        return out;
    kazstack node = tail;
    // The test comes after the step because the walk starts at the tail; testing first would stop
    // before any member was read.
    do {
        node = node->nasl;
        out.push_back(node->id);
    } while (node != tail);
    return out;
}

using VertexListsV = std::vector<vint>;

TEST(VertexLists, StacksAndQueues) {
    kazstack head = nullptr;
    // An empty stack gives 0, so 0 cannot serve as a stored vertex number where callers rely on
    // the result.
    EXPECT_EQ(PopStack(head), 0);
    PushStack(head, 1);
    PushStack(head, 2);
    EXPECT_EQ(PopStack(head), 2);
    FreeList(head);
    EXPECT_EQ(head, nullptr);

    kazstack tail = nullptr;
    for (vint v : {1, 2, 3})
        QueueAppend(head, tail, v);
    VertexListsV popped;
    while (head != nullptr)
        popped.push_back(PopStack(head));
    EXPECT_EQ(popped, (VertexListsV{1, 2, 3}));

    LineRef* refs = nullptr;
    EXPECT_EQ(PopPointer(refs), nullptr);
    // The address serves only as a distinct value to compare; it is never followed as a line.
    lines* fake = reinterpret_cast<lines*>(&popped);
    PushPointer(refs, fake);
    EXPECT_EQ(PopPointer(refs), fake);
    EXPECT_EQ(refs, nullptr);
}

TEST(VertexLists, ReverseAndDeleteCurrent) {
    struct Row {
        VertexListsV list, reversed;
    };
    for (const Row& r : {Row{{}, {}}, Row{{4}, {4}}, Row{{1, 2, 3}, {3, 2, 1}}}) {
        kazstack head = nullptr;
        // Pushing from back to front makes the stack read in the order of r.list.
        for (auto it = r.list.rbegin(); it != r.list.rend(); ++it)
            PushStack(head, *it);
        ReverseList(head);
        EXPECT_EQ(Linear(head), r.reversed);
        FreeList(head);
    }

    kazstack head = nullptr;
    for (vint v : {3, 2, 1})
        PushStack(head, v);
    // With current and previous both at the head, deletion must move the head itself, and both
    // pointers follow it to 2.
    kazstack current = head, previous = head;
    ListDeleteCurrent(head, current, previous);
    EXPECT_EQ(head->id, 2);
    EXPECT_EQ(current, head);
    EXPECT_EQ(previous, head);
    current = head->nasl; // at 3, previous at 2
    ListDeleteCurrent(head, current, previous);
    EXPECT_EQ(current, nullptr);
    EXPECT_EQ(Linear(head), (VertexListsV{2}));
    FreeList(head);
}

TEST(VertexLists, Rings) {
    kazstack tail = nullptr;
    AppendToRing(tail, 4);
    AppendToRing(tail, 7);
    EXPECT_EQ(tail->id, 7);
    EXPECT_EQ(tail->nasl->id, 4);
    EXPECT_EQ(RingPopFirst(tail), 4);
    EXPECT_EQ(Ring(tail), (VertexListsV{7}));
    EXPECT_EQ(RingPopFirst(tail), 7);
    EXPECT_EQ(tail, nullptr);
    EXPECT_EQ(RingPopFirst(tail), 0);
    EXPECT_FALSE(RingContains(tail, 7));

    struct Row {
        VertexListsV ring;
        vint remove;
        VertexListsV after;
        vint tailAfter; // 0: empty
    };
    // Removing the tail makes its predecessor the new tail. Only the first match goes, counted
    // from the front: {2, 5, 2} without 2 is {5, 2}.
    const Row rows[] = {
        {{1, 2, 3}, 3, {1, 2}, 2}, {{1, 2, 3}, 1, {2, 3}, 3}, {{1, 2, 3}, 9, {1, 2, 3}, 3},
        {{5}, 5, {}, 0},           {{2, 5, 2}, 2, {5, 2}, 2},
    };
    for (const Row& r : rows) {
        kazstack t = nullptr;
        for (vint v : r.ring)
            AppendToRing(t, v);
        RingRemove(t, r.remove);
        EXPECT_EQ(Ring(t), r.after);
        EXPECT_EQ(t == nullptr ? 0 : t->id, r.tailAfter);
        FreeRing(t);
    }

    // The pops above left tail null, so this starts a new ring.
    for (vint v : {3, 1})
        AppendToRing(tail, v);
    EXPECT_FALSE(RingAddUnique(tail, 3));
    EXPECT_EQ(Ring(tail), (VertexListsV{3, 1}));
    EXPECT_TRUE(RingAddUnique(tail, 8));
    EXPECT_EQ(Ring(tail), (VertexListsV{3, 1, 8}));
    EXPECT_TRUE(RingContains(tail, 1));
    FreeRing(tail);
    EXPECT_EQ(tail, nullptr);
}

TEST(VertexLists, SortedSets) {
    kazstack head = nullptr;
    for (vint v : {9, 2, 5})
        EXPECT_TRUE(SortedInsertAscending(head, v));
    // A duplicate is refused with false, whether it lies in the middle or, like 2, at the head.
    EXPECT_FALSE(SortedInsertAscending(head, 5));
    EXPECT_FALSE(SortedInsertAscending(head, 2));
    EXPECT_TRUE(SortedInsertAscending(head, 7));
    EXPECT_TRUE(SortedInsertAscending(head, 10));
    EXPECT_EQ(Linear(head), (VertexListsV{2, 5, 7, 9, 10}));
    EXPECT_TRUE(SortedContains(head, 7));
    // 8 falls between 7 and 9, and 11 lies past the last member, so the search must cope with both
    // a gap and the end.
    EXPECT_FALSE(SortedContains(head, 8));
    EXPECT_FALSE(SortedContains(head, 11));
    FreeList(head);

    for (vint v : {5, 9, 2, 5, 9, 7, 1})
        SortedInsertDescending(head, v);
    EXPECT_EQ(Linear(head), (VertexListsV{9, 7, 5, 2, 1}));
    FreeList(head);
}

TEST(VertexLists, InsertByKeyPutsNewBeforeEqual) {
    KeyedVertex* head = nullptr;
    InsertByKey(head, 1, 0.5);
    InsertByKey(head, 2, 0.2);
    InsertByKey(head, 3, 0.5);
    VertexListsV ids;
    for (KeyedVertex* k = head; k != nullptr; k = k->next)
        ids.push_back(k->id);
    // Keys ascend, so 2 with 0.2 leads; 3 ties with 1 at 0.5 and, being newer, goes before it.
    EXPECT_EQ(ids, (VertexListsV{2, 3, 1}));
    FreeKeyed(head);
    EXPECT_EQ(head, nullptr);
}

} // namespace
} // namespace vanzo
