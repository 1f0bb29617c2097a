/*
 * Decides by a dot near the name's end whether the default extension is added.
 */
#include "core/files/file_name_extension.h"

namespace vanzo {

bool HasShortExtension(std::string_view name) {
    const std::size_t n = name.size();
    // "a.net" matches at back = 4, "a.html" nowhere; n >= back keeps the index from wrapping.
    for (std::size_t back = 2; back <= 4; ++back)
        if (n >= back && name[n - back] == '.')
            return true;
    return false;
}

std::string WithShortExtensionOrDefault(std::string_view name, std::string_view extension) {
    std::string result(name);
    if (!HasShortExtension(name))
        result += extension;
    return result;
}

} // namespace vanzo
