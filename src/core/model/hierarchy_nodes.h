// Building and searching the node tree of a hierarchy.
#pragma once

#include "core/model/objects.h"

#include <string>
#include <string_view>

namespace vanzo {

// A new last child of parent. The name is stored with its character
// references decoded. A caller that knows parent's last child passes it as
// lastChild, which spares the walk along the siblings (builders of wide
// trees); without it the siblings are walked.
vozel* AddChildNode(vozel* parent, std::string_view name, std::string_view secondName, vint id,
                    double level, std::uint8_t type, vint row, vozel* lastChild = nullptr);
// num + 1 on the node and on every ancestor up to the root.
void CountUpToRoot(vozel* node);
// Searches node, its later siblings and all their descendants; when several
// match, the one reached last wins. found is left unchanged when none does.
void FindNodeByName(vozel* node, vozel*& found, std::string_view name);
void FindNodeById(vozel* node, vozel*& found, vint id);

} // namespace vanzo
