#include "objects/partition_object.h"

#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/object_lists.h"

namespace vanzo {

void AppendPartitionNode(Session& s, clu1*& head, clu1*& current, vint n, bool isPartition) {
    auto* made = new clu1;
    // Every creator fills the values; they start at 0 so none is ever undefined.
    made->p.assign(static_cast<std::size_t>(n < 0 ? 0 : n) + 1, 0);
    std::int32_t& counter = isPartition ? s.PartitionCounter : s.PermutationCounter;
    made->oznaka_tabele = counter++;
    made->vsebina = NewTitle;
    made->dimen = n;
    AppendToList(head, made, current);
    current = made;
}

} // namespace vanzo
