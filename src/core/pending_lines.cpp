#include "core/pending_lines.h"

namespace vanzo {

void PendingLines::Flush() {
    // First the ring entries of both ends, then the lines they point to.
    for (const Item& item : items_) {
        __builtin_prefetch(&net_.vl[item.from]);
        __builtin_prefetch(&net_.vl[item.to]);
    }
    for (const Item& item : items_) {
        if (lines* entry = net_.vl[item.from])
            __builtin_prefetch(entry, 1);
        if (lines* entry = net_.vl[item.to])
            __builtin_prefetch(entry, 1);
    }
    const std::string_view labels = labels_;
    for (const Item& item : items_) {
        if (item.labelLength == 0)
            AddLine(net_, item.from, item.to, item.mark, item.relation, item.value, item.isEdge);
        else
            AddLine(s_, net_, item.from, item.to, item.mark, item.relation, item.value, item.isEdge,
                    labels.substr(item.labelAt, item.labelLength));
    }
    items_.clear();
    labels_.clear();
}

} // namespace vanzo
