/*
 * Adapts the delimited writers to the command frame: the run functions unpack the values by
 * position into typed arguments, and the small tests serve as the menu items' needs. The format
 * code is worked out from the settings when asked for.
 */
#include "exchange/delimited_export_commands.h"

#include "core/frame/session.h"
#include "exchange/delimited_exchange.h"

namespace vanzo {

bool RunWriteDelimitedNetwork(CommandRun& r, std::span<const double> values) {
    // The writer may append ".txt" to the name it is given, so it gets a copy and r.files stays
    // unchanged.
    std::string name = r.files[0];
    return WriteDelimitedNetwork(r.s, *r.s.CurrentNetwork, name, static_cast<int>(values[0]),
                                 values[1] == 1);
}

bool RunWriteDelimitedObjects(CommandRun& r, std::span<const double> values) {
    std::string name = r.files[0];
    return WriteDelimitedPartitionsVectors(r.s, name, static_cast<int>(values[0]),
                                           static_cast<int>(values[1]), static_cast<int>(values[2]),
                                           static_cast<int>(values[3]), values[4] == 1);
}

// A current cluster without members counts as none.
bool HasClusterWithMembers(const Session& s) {
    return s.CurrentCluster != nullptr && s.CurrentCluster->k != nullptr;
}

bool HasCurrentVector(const Session& s) {
    return s.CurrentVector != nullptr;
}

bool HasPartitionOrVector(const Session& s) {
    return s.CurrentPartition != nullptr || s.CurrentVector != nullptr;
}

bool DelimitedFormatOfSettings(Session& s, std::span<double> values, std::size_t at) {
    values[at] = DelimitedFormatCode(s);
    return true;
}

} // namespace vanzo
