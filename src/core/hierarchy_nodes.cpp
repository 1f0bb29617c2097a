/*
 * Builds, searches and frees a tree whose nodes link to their first child (naprej), next sibling
 * (desno), previous sibling (levo) and parent (nazaj). Searching and freeing keep their own stack,
 * so a deep tree does not use up the call stack. Both also take in the start node's later
 * siblings.
 */
#include "core/hierarchy_nodes.h"

#include "core/xml_refs.h"

#include <vector>

namespace vanzo {

namespace {

// A match skips only that node's own links: nodes already stacked are still visited, and a later
// match replaces found. Without a match found keeps the caller's value.
template <class Match> void FindNode(vozel* node, vozel*& found, Match match) {
    // Visit a node; on a match stop there, else go into its next sibling
    // first and then into its first child (an explicit stack, same order).
    std::vector<vozel*> stack;
    if (node != nullptr)
        stack.push_back(node);
    while (!stack.empty()) {
        vozel* n = stack.back();
        stack.pop_back();
        if (match(n)) {
            found = n;
            continue;
        }
        if (n->naprej != nullptr)
            stack.push_back(n->naprej);
        if (n->desno != nullptr)
            stack.push_back(n->desno);
    }
}

} // namespace

void FreeHierarchyNodes(vozel* node) {
    std::vector<vozel*> stack;
    if (node != nullptr)
        stack.push_back(node);
    while (!stack.empty()) {
        vozel* n = stack.back();
        stack.pop_back();
        // Both links must be read before the node is deleted.
        if (n->naprej != nullptr)
            stack.push_back(n->naprej);
        if (n->desno != nullptr)
            stack.push_back(n->desno);
        delete n;
    }
}

vozel* AddChildNode(vozel* parent, std::string_view name, std::string_view secondName, vint id,
                    double level, std::uint8_t type, vint row, vozel* lastChild) {
    auto* node = new vozel;
    node->ime = DecodeXmlRefs(name);
    node->imepov = std::string(secondName);
    node->id = id;
    node->nivo = level;
    node->tip = type;
    node->vrstica = row;
    node->nazaj = parent;
    // lastChild only shortens the walk to the end of the sibling list, so an earlier child of the
    // same parent works too.
    vozel* last = lastChild != nullptr ? lastChild : parent->naprej;
    if (last == nullptr) {
        parent->naprej = node;
    } else {
        while (last->desno != nullptr)
            last = last->desno;
        last->desno = node;
        node->levo = last;
    }
    return node;
}

// Adds one to the node itself as well as to each ancestor.
void CountUpToRoot(vozel* node) {
    for (; node != nullptr; node = node->nazaj)
        ++node->num;
}

void FindNodeByName(vozel* node, vozel*& found, std::string_view name) {
    FindNode(node, found, [name](const vozel* n) { return n->ime == name; });
}

void FindNodeById(vozel* node, vozel*& found, vint id) {
    FindNode(node, found, [id](const vozel* n) { return n->id == id; });
}

} // namespace vanzo
