/*
 * Refuses every pattern when LargeEdition is set; otherwise the platform's pattern check decides,
 * with notEmpty switched on.
 */
#include "core/text/regex_validity.h"

#include "core/base/edition.h"
#include "platform/regex.h"

namespace vanzo {

bool IsValidRegularExpression(std::string_view pattern) {
    if (LargeEdition) {
        return false;
    } else {
        RegexOptions options;
        options.notEmpty = true;
        return IsValidRegexPattern(pattern, options);
    }
}

} // namespace vanzo
