/*
 * Run functions that join the command definitions to the cluster code, working on the session's
 * ClusterList and CurrentCluster. Saving and disposing rely on the ClusterNeeds of their
 * definitions for a current cluster.
 */
#include "objects/cluster_file_commands.h"

#include "core/frame/session.h"
#include "objects/cluster_commands.h"
#include "objects/cluster_file.h"
#include "objects/cluster_object.h"

namespace vanzo {

bool RunReadClusterFile(CommandRun& r, std::span<const double>) {
    Session& s = r.s;
    return ReadClusterFile(s, s.ClusterList, r.files[0], s.CurrentCluster);
}

// A file that cannot be written has its warning; the command still counts
// as done.
bool RunWriteClusterFile(CommandRun& r, std::span<const double>) {
    WriteClusterFile(r.s, *r.s.CurrentCluster, r.files[0]);
    return true;
}

template <bool Lower> bool RunDisposeCluster(CommandRun& r, std::span<const double>) {
    DisposeCluster(r.s, r.s.ClusterList, r.s.CurrentCluster, true, Lower);
    return true;
}
// The header takes the addresses of both forms while the body stands here, so without these two
// lines linking would fail.
template bool RunDisposeCluster<false>(CommandRun&, std::span<const double>);
template bool RunDisposeCluster<true>(CommandRun&, std::span<const double>);

bool ConfirmClusterDisposal(Session& s) {
    return AskClusterDisposal(s, *s.CurrentCluster);
}

} // namespace vanzo
