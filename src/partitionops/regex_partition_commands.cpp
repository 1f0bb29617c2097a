/*
 * Runs the pattern partition on the first text parameter and supplies the check that turns down
 * patterns that do not compile.
 */
#include "partitionops/regex_partition_commands.h"

#include "core/frame/session.h"
#include "core/text/regex_validity.h"

namespace vanzo {

bool RunRegexPartition(CommandRun& r, std::span<const double>) {
    PartitionByRegularExpression(r.s, r.texts[0]);
    return true;
}

std::optional<std::string> RefuseInvalidPattern(const std::string& pattern) {
    // An empty optional means accepted; otherwise the returned text is the refusal.
    if (IsValidRegularExpression(pattern))
        return std::nullopt;
    return std::string("Enter a valid regular expression.");
}

} // namespace vanzo
