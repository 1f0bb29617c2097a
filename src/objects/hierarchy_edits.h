// The logged edits of a hierarchy node (its type and its name), and disposal
// after asking.
#pragma once

#include "core/model/objects.h"

#include <string>

namespace vanzo {

struct Session;

// The log lines of the node edits, the names encoded: "H 2 CHTYPE [Root,2]
// (5)" and "H 2 CHNAME [Root,New &#38; old] (5)". The hierarchy window
// writes them too.
std::string NodeTypeLine(const hier& h, const std::string& name, int type);
std::string NodeNameLine(const hier& h, const std::string& oldName, const std::string& newName);

// Sets the type of the node named nodeName (character references decoded)
// and logs the change. False, with nothing changed or logged, when no node
// bears that name.
bool ChangeNodeType(Session& s, hier& h, const std::string& nodeName, std::uint8_t newType);
// Renames the node named oldName to newName (both decoded) and logs it;
// false when no node bears oldName.
bool ChangeNodeName(Session& s, hier& h, const std::string& oldName, const std::string& newName);

// Asks "Dispose hierarchy <title> ?"; on Yes disposes h with a log line
// (the counter is kept) and returns true.
bool DisposeHierarchyAsk(Session& s, hier*& head, hier*& h);
// The question alone; true on Yes.
bool AskHierarchyDisposal(Session& s, const hier& h);

} // namespace vanzo
