#include "temporal/networks_in_time_commands.h"

#include "core/frame/session.h"
#include "core/text/number_text.h"

#include <cstdint>

namespace vanzo {

namespace {

// A time point as the line wrote it (exact in 64 bits), or as the dialog
// accepted it.
std::int64_t TimePoint(const CommandRun& r, std::span<const double> values, std::size_t i) {
    if (i < r.valuesAsRead.size())
        return StringToInt64(r.valuesAsRead[i]);
    return static_cast<std::int64_t>(values[i]);
}

} // namespace

// A line restricts what its code word names (one that names an object not in
// memory ends without a word); the items the current partition and vector of
// the network's dimension, leaving out the others without a word.
bool RunNetworksInTime(CommandRun& r, std::span<const double> values) {
    const bool line = !r.codeAsRead.empty();
    const vint n = r.s.CurrentNetwork->dimen;
    const ObjectParam& partitionParam = networks_in_time_params::Partition[0];
    const ObjectParam& vectorParam = networks_in_time_params::Vector[0];
    const bool withPartition = line ? CarriedOnLine(partitionParam, r.codeAsRead)
                                    : r.objects[0] != nullptr && r.objects[0]->dimen == n;
    const bool withVector = line ? CarriedOnLine(vectorParam, r.codeAsRead)
                                 : r.vectors[0] != nullptr && r.vectors[0]->dimen == n;
    if (line &&
        ((withPartition && r.objects[0] == nullptr) || (withVector && r.vectors[0] == nullptr)))
        return false;
    return GenerateNetworksInTime(r.s, withPartition, withVector, values[4] != 0, values[3] != 0,
                                  TimePoint(r, values, 0), TimePoint(r, values, 1),
                                  TimePoint(r, values, 2));
}

} // namespace vanzo
