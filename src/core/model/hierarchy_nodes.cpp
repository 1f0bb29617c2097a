#include "core/model/hierarchy_nodes.h"

#include "core/text/xml_refs.h"

#include <vector>

namespace vanzo {

namespace {

// Visits node and every node reached from it through next siblings and
// first children, in a fixed order (an explicit stack: a node, then its
// next sibling's part, then its first child's part). A node's links are read
// before visit(n) is called, so visit may free n; when visit returns false,
// nothing is visited through n.
template <class Visit> void WalkNodes(vozel* node, Visit visit) {
    std::vector<vozel*> stack;
    if (node != nullptr)
        stack.push_back(node);
    while (!stack.empty()) {
        vozel* n = stack.back();
        stack.pop_back();
        vozel* const child = n->naprej;
        vozel* const sibling = n->desno;
        if (!visit(n))
            continue;
        if (child != nullptr)
            stack.push_back(child);
        if (sibling != nullptr)
            stack.push_back(sibling);
    }
}

// A node that matches is the one found (the last such one visited); the
// walk does not go on through it.
template <class Match> void FindNode(vozel* node, vozel*& found, Match match) {
    WalkNodes(node, [&](vozel* n) {
        if (!match(n))
            return true;
        found = n;
        return false;
    });
}

} // namespace

void FreeHierarchyNodes(vozel* node) {
    WalkNodes(node, [](vozel* n) {
        delete n;
        return true;
    });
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
