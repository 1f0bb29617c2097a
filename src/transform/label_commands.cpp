/*
 * Connects the label commands to the functions that do the work, turning the numeric values into
 * their arguments, and settles the dimension of the default labels partition, which may be
 * proposed from the current objects or asked for.
 */
#include "transform/label_commands.h"

#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/objects.h"

namespace vanzo {

bool RunDefaultVertexLabels(CommandRun& r, std::span<const double> values) {
    SetDefaultVertexLabels(r.s, values[0] != 0);
    return true;
}

bool RunLineValuesAsLabels(CommandRun& r, std::span<const double>) {
    LineValuesAsLabels(r.s, DrawDecimalPlaces);
    return true;
}

bool RunDefaultLabelsPartition(CommandRun& r, std::span<const double> values) {
    return DefaultLabelsPartition(r.s, static_cast<vint>(values[0]));
}

std::optional<std::int64_t> DefaultLabelsDimension(const Session& s) {
    // The first object present decides: with a partition of 8 and a network of 10 but no vector or
    // permutation, 8 is proposed.
    const vint n = s.CurrentVector != nullptr        ? s.CurrentVector->dimen
                   : s.CurrentPermutation != nullptr ? s.CurrentPermutation->dimen
                   : s.CurrentPartition != nullptr   ? s.CurrentPartition->dimen
                   : s.CurrentNetwork != nullptr     ? s.CurrentNetwork->dimen
                                                     : 1;
    return static_cast<std::int64_t>(n);
}

bool AskDefaultLabelsDimension(Session& s, std::span<double> values,
                               std::span<const std::string> tokens, std::span<std::string>) {
    const std::string& token = tokens[0];
    if (token == "N")
        values[0] = 0;
    const bool asked = token.starts_with('?');
    const bool byLetter = token == "N" || token == "C" || token == "P" || token == "V";
    // Outside a macro a plain number such as 12 passes unasked; while one is played it is only the
    // dialog's starting value.
    if (!asked && (byLetter || !s.MacroMode))
        return true;
    auto n = static_cast<std::int64_t>(values[0]);
    // On a refused dialog the caller's value stays as it was.
    if (!InputInteger(s, "Default Labels Partition", "Dimension of Partition", n))
        return false;
    values[0] = static_cast<double>(n);
    return true;
}

} // namespace vanzo
