/*
 * Turns selection text into closed ranges and tests values against them one range after another.
 * ParseSelection appends, so a list that is used again has to be emptied with FreeSelection first.
 * SelectionIndicator parses once into a list of its own and then tests each entry.
 */
#include "core/model/selection.h"

#include "core/text/number_text.h"

namespace vanzo {

namespace {

vint ToVint(const std::string& text) {
    return StringToInteger<vint>(text);
}

// Collects the characters from pos up to one of the stop characters (or the
// end), dropping blanks; pos is left on the stop character.
std::string CollectPart(std::string_view text, std::size_t& pos, std::string_view stops) {
    std::string part;
    while (pos < text.size() && stops.find(text[pos]) == std::string_view::npos) {
        if (text[pos] != ' ')
            part += text[pos];
        ++pos;
    }
    return part;
}

} // namespace

void ParseSelection(std::string_view text, Selection& list) {
    if (text.size() < 2)
        return;
    std::size_t pos = text.find('[');
    if (pos == std::string_view::npos || pos >= text.size() - 1)
        return;
    // pos is on "[" or on the separator that ended the last item.
    while (pos < text.size() - 1 && text[pos] != ']') {
        ++pos;
        std::string first = CollectPart(text, pos, ",-/]");
        if (pos < text.size() && text[pos] == '-') {
            ++pos;
            std::string second = CollectPart(text, pos, ",/]");
            // In "from-5" the word stands where the lower bound would be, so the number is taken
            // from the second part.
            if (first.substr(0, 4) == "from")
                list.push_back({ToVint(second), Infinity});
            else if (second.find('*') != std::string::npos)
                list.push_back({ToVint(first), Infinity});
            else
                list.push_back({ToVint(first), ToVint(second)});
        } else {
            list.push_back({ToVint(first), ToVint(first)});
        }
    }
}

bool InSelection(vint value, const Selection& list) {
    for (const TRange& r : list) {
        // Both ends count, and a range written backwards, such as 5-2, holds nothing.
        if (r.from <= value && value <= r.to)
            return true;
    }
    return false;
}

void FreeSelection(Selection& list) {
    list.clear();
}

void SelectionIndicator(const std::vector<vint>& source, std::vector<vint>& target, vint n,
                        std::string_view selection) {
    Selection list;
    // Text without "[" leaves the list empty, so every target entry becomes 0.
    ParseSelection(selection, list);
    for (vint i = 1; i <= n; ++i)
        target[static_cast<std::size_t>(i)] =
            InSelection(source[static_cast<std::size_t>(i)], list) ? 1 : 0;
}

void SpacesToCommas(std::string& text) {
    for (char& c : text) {
        if (c == ' ')
            c = ',';
    }
}

} // namespace vanzo
