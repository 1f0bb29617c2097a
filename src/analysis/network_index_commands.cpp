#include "analysis/network_index_commands.h"

#include "analysis/acyclic_info.h"
#include "analysis/network_indices.h"

namespace vanzo {

bool RunNetworkIndices(CommandRun& r, std::span<const double>) {
    NetworkIndicesCommand(r.s);
    return true;
}

// A network with a cycle gets the warning and no report; the line still holds.
bool RunAcyclicInfo(CommandRun& r, std::span<const double>) {
    AcyclicInfoCommand(r.s);
    return true;
}

} // namespace vanzo
