#include "mainwindow/info_commands_wiring.h"

#include "analysis/cluster_info.h"
#include "analysis/network_info.h"
#include "analysis/partition_info.h"
#include "analysis/permutation_info.h"
#include "analysis/vector_info.h"
#include "core/session.h"
#include "mainwindow/tform1.h"

#include <memory>

namespace vanzo {

void ConnectInfoCommands(TForm1& f) {
    Session& s = f.S();
    MainWindowCommands& c = f.Commands;
    // The main window checks that the object exists (and is not empty)
    // before it calls, and empties the dividing-values answer for vectors.
    c[ObjectKind::Network].Info = [&s] { NetworkInfoCommand(s, 0, 1000000000); };
    // The partition question proposes its last accepted answers.
    auto answers = std::make_shared<PartitionInfoAnswers>();
    c[ObjectKind::Partition].Info = [&s, answers] {
        PartitionInfoCommand(s, *s.CurrentPartition, 0, 0, -1, answers.get());
    };
    c[ObjectKind::Hierarchy].Info = [&s] { HierarchyInfoCommand(s, 0, 0, -1); };
    c[ObjectKind::Cluster].Info = [&s] { ClusterInfoCommand(s, *s.CurrentCluster); };
    // The large editions hold VertexIDs in the permutation list.
    c[ObjectKind::Permutation].Info = [&s] {
        if constexpr (LargeEdition)
            VertexIdInfoCommand(s, *s.CurrentPermutation);
        else
            PermutationInfoCommand(s, *s.CurrentPermutation);
    };
    c[ObjectKind::Vector].Info = [&s] {
        VectorInfoCommand(s, *s.CurrentVector, 0, AskHighestLowest);
    };
}

} // namespace vanzo
