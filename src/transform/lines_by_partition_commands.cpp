/*
 * Adapts the partition operations to the signature that command definitions call, turning numeric
 * answers into cluster numbers and flags. The position of each answer in values is fixed by the
 * params of its definition, with the new-network choice last. Only the identifying runner can
 * report failure; the others return true once their operation has run.
 */
#include "transform/lines_by_partition_commands.h"

#include "core/frame/input_dialogs.h"

namespace vanzo {

bool RunIdentifyVertices(CommandRun& r, std::span<const double>) {
    return IdentifyVertices(r.s);
}

bool RunRemoveLinesInsideClusters(CommandRun& r, std::span<const double> values) {
    RemoveLinesInsideClusters(r.s, r.selections[0], values[0] != 0);
    return true;
}

bool RunRemoveLinesBetweenClusters(CommandRun& r, std::span<const double> values) {
    RemoveLinesBetweenClusters(r.s, values[0] != 0);
    return true;
}

template <bool Edges>
bool RunRemoveLinesBetweenTwoClusters(CommandRun& r, std::span<const double> values) {
    RemoveLinesBetweenTwoClusters(r.s, Edges, static_cast<vint>(values[0]),
                                  static_cast<vint>(values[1]), values[2] != 0);
    return true;
}
// The template bodies are in this source file, so both variants that the command definitions point
// to are instantiated here.
template bool RunRemoveLinesBetweenTwoClusters<true>(CommandRun&, std::span<const double>);
template bool RunRemoveLinesBetweenTwoClusters<false>(CommandRun&, std::span<const double>);

bool AskTwoClusters(Session& s, std::span<double> values, bool) {
    auto first = static_cast<vint>(values[0]);
    if (!InputInteger(s, "First cluster", "Select first cluster", first))
        return false;
    vint second = first;
    if (!InputInteger(s, "Second cluster", "Select second cluster", second))
        return false;
    // Stored only after both dialogs are accepted, so cancelling the second leaves values
    // unchanged; values[2] is not touched.
    values[0] = static_cast<double>(first);
    values[1] = static_cast<double>(second);
    return true;
}

template <bool Increasing>
bool RunDirectByPartition(CommandRun& r, std::span<const double> values) {
    // The order here differs from the logged line, which has the new-network flag before DEL.
    DirectByPartition(r.s, Increasing, values[0] != 0, values[1] != 0);
    return true;
}

template bool RunDirectByPartition<true>(CommandRun&, std::span<const double>);
template bool RunDirectByPartition<false>(CommandRun&, std::span<const double>);

} // namespace vanzo
