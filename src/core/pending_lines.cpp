#include "core/pending_lines.h"

namespace vanzo {

void PendingLines::AddItem(Item& item) {
    if (item.label.empty())
        AddLine(net_, item.from, item.to, item.mark, item.relation, item.value, item.isEdge);
    else
        AddLine(s_, net_, item.from, item.to, item.mark, item.relation, item.value, item.isEdge,
                item.label);
}

void PendingLines::Add(vint from, vint to, int mark, std::int32_t relation, double value,
                       bool isEdge, std::string_view label) {
    Item& item = items_[added_ % Slots];
    item.from = from;
    item.to = to;
    item.relation = relation;
    item.value = value;
    item.mark = static_cast<std::int16_t>(mark);
    item.isEdge = isEdge;
    item.label.assign(label);
    __builtin_prefetch(&net_.vl[from]);
    __builtin_prefetch(&net_.vl[to]);
    ++added_;
    if (added_ > FetchDistance) {
        const Item& early = items_[(added_ - 1 - FetchDistance) % Slots];
        if (lines* entry = net_.vl[early.from])
            __builtin_prefetch(entry, 1);
        if (lines* entry = net_.vl[early.to])
            __builtin_prefetch(entry, 1);
    }
    if (added_ - done_ > AddDistance) {
        AddItem(items_[done_ % Slots]);
        ++done_;
    }
}

void PendingLines::Flush() {
    while (done_ < added_) {
        AddItem(items_[done_ % Slots]);
        ++done_;
    }
}

} // namespace vanzo
