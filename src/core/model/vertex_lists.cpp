/*
 * Allocates, links and frees the nodes of lists reached through the caller's own pointers, which
 * are passed by reference wherever an operation may move them. Linear lists end in nullptr, while
 * a ring's tail links back to its first node, so one pointer reaches both ends. The two kinds
 * cannot be mixed: FreeList on a ring would come round to deleted nodes.
 */
#include "core/model/vertex_lists.h"

namespace vanzo {

stacktype* PushStack(kazstack& head, vint id) {
    head = new stacktype{id, head};
    return head;
}

vint PopStack(kazstack& head) {
    if (head == nullptr)
        return 0;
    stacktype* node = head;
    const vint id = node->id;
    head = node->nasl;
    delete node;
    return id;
}

// The tail is read only when head is non-null, so a queue emptied by PopStack, which leaves tail
// at a deleted node, can be appended to again.
void QueueAppend(kazstack& head, kazstack& tail, vint id) {
    auto* node = new stacktype{id, nullptr};
    if (head == nullptr) {
        head = node;
    } else {
        tail->nasl = node;
    }
    tail = node;
}

void FreeList(kazstack& head) {
    while (head != nullptr) {
        stacktype* next = head->nasl;
        delete head;
        head = next;
    }
}

void ReverseList(kazstack& head) {
    stacktype* reversed = nullptr;
    while (head != nullptr) {
        stacktype* next = head->nasl;
        head->nasl = reversed;
        reversed = head;
        head = next;
    }
    head = reversed;
}

// On return current is already the next node, so the walk must not step again after a deletion.
// Away from the head, previous must be the node just before current: in 1, 2, 3 with current at 2,
// node 1 is linked to 3.
void ListDeleteCurrent(kazstack& head, kazstack& current, kazstack& previous) {
    if (current == nullptr)
        return;
    if (current == head) {
        stacktype* old = head;
        head = head->nasl;
        current = head;
        previous = current;
        delete old;
        return;
    }
    stacktype* removed = current;
    current = current->nasl;
    previous->nasl = current;
    delete removed;
}

void AppendToRing(kazstack& tail, vint id) {
    auto* node = new stacktype{id, nullptr};
    if (tail == nullptr) {
        node->nasl = node;
    } else {
        node->nasl = tail->nasl;
        tail->nasl = node;
    }
    tail = node;
}

vint RingPopFirst(kazstack& tail) {
    if (tail == nullptr)
        return 0;
    stacktype* first = tail->nasl;
    const vint id = first->id;
    if (first == tail) {
        tail = nullptr;
    } else {
        tail->nasl = first->nasl;
    }
    delete first;
    return id;
}

// Starting with previous at the tail gives even the first node a predecessor. Only the first match
// goes: removing 9 from 4, 7, 9 links 7 to 4 and makes 7 the tail.
void RingRemove(kazstack& tail, vint id) {
    if (tail == nullptr)
        return;
    stacktype* previous = tail;
    stacktype* node = tail->nasl;
    for (;;) {
        if (node->id == id) {
            if (node == previous) { // the only node
                tail = nullptr;
            } else {
                previous->nasl = node->nasl;
                if (node == tail)
                    tail = previous;
            }
            delete node;
            return;
        }
        if (node == tail)
            return;
        previous = node;
        node = node->nasl;
    }
}

bool RingContains(kazstack tail, vint id) {
    if (tail == nullptr)
        return false;
    stacktype* node = tail;
    do {
        node = node->nasl;
        if (node->id == id)
            return true;
    } while (node != tail);
    return false;
}

bool RingAddUnique(kazstack& tail, vint id) {
    if (RingContains(tail, id))
        return false;
    AppendToRing(tail, id);
    return true;
}

void FreeRing(kazstack& tail) {
    if (tail == nullptr)
        return;
    stacktype* node = tail->nasl;
    // Opening the ring gives the loop below a nullptr to stop at.
    tail->nasl = nullptr;
    while (node != nullptr) {
        stacktype* next = node->nasl;
        delete node;
        node = next;
    }
    tail = nullptr;
}

bool SortedInsertAscending(kazstack& head, vint id) {
    if (head == nullptr) {
        head = new stacktype{id, nullptr};
        return true;
    }
    if (head->id == id)
        return false;
    if (id < head->id) {
        head = new stacktype{id, head};
        return true;
    }
    stacktype* node = head;
    // Stops before the first id not below the new one: in 2, 5, 9, inserting 7 stops at 5, while
    // inserting 5 stops at 2 and finds the duplicate.
    while (node->nasl != nullptr && node->nasl->id < id)
        node = node->nasl;
    if (node->nasl != nullptr && node->nasl->id == id)
        return false;
    node->nasl = new stacktype{id, node->nasl};
    return true;
}

void SortedInsertDescending(kazstack& head, vint id) {
    if (head == nullptr) {
        head = new stacktype{id, nullptr};
        return;
    }
    if (head->id == id)
        return;
    if (id > head->id) {
        head = new stacktype{id, head};
        return;
    }
    stacktype* node = head;
    while (node->nasl != nullptr && node->nasl->id > id)
        node = node->nasl;
    if (node->nasl != nullptr && node->nasl->id == id)
        return;
    node->nasl = new stacktype{id, node->nasl};
}

// Needs ascending order, since the walk stops at the first id not below the sought one: looking
// for 5 in 9, 5, 2 would stop at 9 and answer false.
bool SortedContains(kazstack head, vint id) {
    while (head != nullptr && head->id < id)
        head = head->nasl;
    return head != nullptr && head->id == id;
}

LineRef* PushPointer(LineRef*& head, lines* line) {
    head = new LineRef{line, head};
    return head;
}

lines* PopPointer(LineRef*& head) {
    if (head == nullptr)
        return nullptr;
    LineRef* node = head;
    lines* line = node->line;
    head = node->next;
    delete node;
    return line;
}

void FreePointers(LineRef*& head) {
    while (head != nullptr)
        PopPointer(head);
}

// The link is the pointer to be changed, head or a next field, so the front needs no case of its
// own. A new node goes before those with an equal key.
void InsertByKey(KeyedVertex*& head, vint id, double key) {
    KeyedVertex** link = &head;
    while (*link != nullptr && (*link)->key < key)
        link = &(*link)->next;
    *link = new KeyedVertex{id, key, *link};
}

void FreeKeyed(KeyedVertex*& head) {
    while (head != nullptr) {
        KeyedVertex* next = head->next;
        delete head;
        head = next;
    }
}

} // namespace vanzo
