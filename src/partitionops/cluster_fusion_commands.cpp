/*
 * Runs the cluster fusion and, for a played macro line whose selection holds a question mark, asks
 * the selection and then the new number beforehand.
 */
#include "partitionops/cluster_fusion_commands.h"

#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "partitionops/one_partition.h"

namespace vanzo {

bool RunFuseClusters(CommandRun& r, std::span<const double> values) {
    FuseClusters(r.s, *r.s.CurrentPartition, r.texts[0], static_cast<vint>(values[0]));
    return true;
}

bool AskFusedClustersAgain(Session& s, std::span<double> values, std::span<const std::string>,
                           std::span<std::string> texts) {
    std::string& selection = texts[0];
    if (!s.MacroMode || selection.find('?') == std::string::npos)
        return true;
    // Drops the enclosing brackets, so "[1-3,?]" is proposed as "1-3,?"; a lone "?" gives an empty
    // proposal. The brackets are put back after the answer.
    std::string text = selection.substr(1, selection.size() >= 2 ? selection.size() - 2 : 0);
    if (!AskSelection(s, "Select clusters", "Example: 1-3,6,10-15", text))
        return false;
    selection = "[" + text + "]";
    auto k = static_cast<std::int64_t>(values[0]);
    if (!InputInteger(s, "New cluster number", "Select new cluster number", k))
        return false;
    values[0] = static_cast<double>(k);
    return true;
}

} // namespace vanzo
