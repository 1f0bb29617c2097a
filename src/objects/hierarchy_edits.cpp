/*
 * Finds a node by its decoded name, changes its type or name in place and logs a line from which
 * the edit can be replayed. When no node is found, nothing is changed or logged. Disposal asks
 * first and then hands over to DisposeHierarchy, which also moves the caller's pointer.
 */
#include "objects/hierarchy_edits.h"

#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/model/hierarchy_nodes.h"
#include "core/text/number_text.h"
#include "core/text/xml_refs.h"
#include "objects/hierarchy_object.h"
#include "objects/object_file_common.h"

namespace vanzo {

namespace {
vozel* NodeNamed(const hier& h, const std::string& name) {
    vozel* found = nullptr;
    FindNodeByName(h.k, found, DecodeXmlRefs(name));
    return found;
}
} // namespace

std::string NodeTypeLine(const hier& h, const std::string& name, int type) {
    return ChTypeCode.Head(IntToString(h.oznaka_tabele)) + "[" + EncodeXmlRefs(name) + "," +
           IntToString(type) + "] (" + IntToString(h.dimen) + ")";
}

std::string NodeNameLine(const hier& h, const std::string& oldName, const std::string& newName) {
    return ChNameCode.Head(IntToString(h.oznaka_tabele)) + "[" + EncodeXmlRefs(oldName) + "," +
           EncodeXmlRefs(newName) + "] (" + IntToString(h.dimen) + ")";
}

bool ChangeNodeType(Session& s, hier& h, const std::string& nodeName, std::uint8_t newType) {
    vozel* node = NodeNamed(h, nodeName);
    if (node == nullptr)
        return false;
    node->tip = newType;
    s.Hooks.Log(NodeTypeLine(h, nodeName, newType));
    return true;
}

bool ChangeNodeName(Session& s, hier& h, const std::string& oldName, const std::string& newName) {
    vozel* node = NodeNamed(h, oldName);
    if (node == nullptr)
        return false;
    node->ime = DecodeXmlRefs(newName);
    // The node already bears its new name here, so the old one has to come from the parameter.
    s.Hooks.Log(NodeNameLine(h, oldName, newName));
    return true;
}

bool AskHierarchyDisposal(Session& s, const hier& h) {
    return AskYes(s, MessageKind::Warning, "Dispose hierarchy " + h.vsebina + " ?");
}

bool DisposeHierarchyAsk(Session& s, hier*& head, hier*& h) {
    // The null test must come first, because the question reads the title through h. After a No,
    // head and h stay as they were.
    if (h == nullptr || !AskHierarchyDisposal(s, *h))
        return false;
    DisposeHierarchy(s, head, h, true, false);
    return true;
}

} // namespace vanzo
