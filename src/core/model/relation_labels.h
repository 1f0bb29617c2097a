#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vanzo {

// The labels of all relations of a network's relation text, found in one pass:
// Of(r) equals RelationLabel(r, text) for every r, so writers that label each
// relation stay linear in the text. The text must outlive the index.
class RelationLabels {
public:
    explicit RelationLabels(std::string_view text);
    std::string Of(std::int32_t r) const;

private:
    std::string_view text_;
    std::unordered_map<std::int32_t, std::size_t> first_; // where "*r*" first occurs
};

} // namespace vanzo
