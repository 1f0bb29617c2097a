#include "core/model/relation_labels.h"

#include "core/text/token_readers.h"

namespace vanzo {

RelationLabels::RelationLabels(std::string_view text) : text_(text) {
    // Every occurrence of a key "*r*" starts at an asterisk followed by r as
    // IntToString writes it (an optional minus, no leading zeros) and another
    // asterisk; keys may share their asterisks ("*1*2*").
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '*')
            continue;
        std::size_t j = i + 1;
        const bool negative = j < text.size() && text[j] == '-';
        if (negative)
            ++j;
        const std::size_t digits = j;
        std::int64_t value = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - digits < 11) {
            value = value * 10 + (text[j] - '0');
            ++j;
        }
        const std::size_t length = j - digits;
        if (length == 0 || j >= text.size() || text[j] != '*')
            continue;
        if (length > 1 && text[digits] == '0')
            continue;
        if (negative)
            value = -value;
        if ((negative && value == 0) || value < INT32_MIN || value > INT32_MAX)
            continue;
        first_.try_emplace(static_cast<std::int32_t>(value), i);
    }
}

std::string RelationLabels::Of(std::int32_t r) const {
    const auto at = first_.find(r);
    if (at == first_.end())
        return std::string();
    std::size_t p = at->second + 1;  // 1-based position of the key
    ReadQuotedTokenSigned(text_, p); // the key itself: its asterisk acts as a quote
    return "\"" + ReadQuotedTokenSigned(text_, p) + "\"";
}

} // namespace vanzo
