// Walks over the node tree of a hierarchy and over member rings. The walks
// keep their own stack, so neither a deep chain nor a million siblings can
// overflow the call stack.
#pragma once

#include "core/model/objects.h"

#include <cstdint>
#include <vector>

namespace vanzo {

// Calls f(member) for every number of a ring held by its last node, first
// member first.
template <class F> void ForEachRingMember(kazstack tail, F f) {
    if (tail == nullptr)
        return;
    kazstack node = tail;
    do {
        node = node->nasl;
        f(node->id);
    } while (node != tail);
}

// The order of a hierarchy file: for node at depth, enter(node, depth); then
// the subtree of its first child (which goes on through that child's next
// siblings) at depth + 1; then leave(node, depth); then the same for its
// next sibling at depth. Nothing for no node.
template <class Enter, class Leave>
void WalkHierarchy(vozel* node, std::int64_t depth, Enter enter, Leave leave) {
    struct Frame {
        vozel* node;
        std::int64_t depth;
        bool entered;
    };
    std::vector<Frame> stack;
    if (node != nullptr)
        stack.push_back({node, depth, false});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (!top.entered) {
            top.entered = true;
            enter(top.node, top.depth);
            if (top.node->naprej != nullptr) {
                const std::int64_t childDepth = top.depth + 1;
                stack.push_back({top.node->naprej, childDepth, false});
                continue;
            }
        }
        const Frame done = stack.back();
        stack.pop_back();
        leave(done.node, done.depth);
        if (done.node->desno != nullptr)
            stack.push_back({done.node->desno, done.depth, false});
    }
}

// Calls f(node) for node and every node below it (not its siblings), in
// preorder.
template <class F> void ForEachNodeInSubtree(vozel* node, F f) {
    if (node == nullptr)
        return;
    f(node);
    std::vector<vozel*> stack;
    if (node->naprej != nullptr)
        stack.push_back(node->naprej);
    while (!stack.empty()) {
        vozel* n = stack.back();
        stack.pop_back();
        f(n);
        if (n->desno != nullptr)
            stack.push_back(n->desno);
        if (n->naprej != nullptr)
            stack.push_back(n->naprej);
    }
}

} // namespace vanzo
