/*
 * Tests which current objects a session holds and passes them, dereferenced, to the operations
 * that combine two of them. The runners test no pointer themselves, so the needs named in the
 * commands' definitions must already hold when one is called.
 */
#include "partitionops/object_pair_commands.h"

#include "core/frame/session.h"
#include "partitionops/two_partitions.h"
#include "partitionops/vector_partition_ops.h"

namespace vanzo {

bool HasPartitionAndPermutation(const Session& s) {
    return s.CurrentPartition != nullptr && s.CurrentPermutation != nullptr;
}

bool HasPartitionAndPermutationOfOneSize(const Session& s) {
    // Presence is tested first: the && keeps dimen from being read through a null pointer.
    return HasPartitionAndPermutation(s) &&
           s.CurrentPartition->dimen == s.CurrentPermutation->dimen;
}

bool HasClusterAndPartition(const Session& s) {
    return s.CurrentCluster != nullptr && s.CurrentPartition != nullptr;
}

bool HasPartitionAndVector(const Session& s) {
    return s.CurrentPartition != nullptr && s.CurrentVector != nullptr;
}

bool HasPartitionAndVectorOfOneSize(const Session& s) {
    return HasPartitionAndVector(s) && s.CurrentPartition->dimen == s.CurrentVector->dimen;
}

bool HasPermutationAndVector(const Session& s) {
    return s.CurrentPermutation != nullptr && s.CurrentVector != nullptr;
}

bool RunReorderPartition(CommandRun& r, std::span<const double>) {
    ReorderPartition(r.s, *r.s.CurrentPartition, *r.s.CurrentPermutation);
    return true;
}

bool RunComposePartitionPermutation(CommandRun& r, std::span<const double>) {
    ComposePartitionPermutation(r.s, *r.s.CurrentPartition, *r.s.CurrentPermutation);
    return true;
}

bool RunComposePermutationPartition(CommandRun& r, std::span<const double>) {
    ComposePermutationPartition(r.s, *r.s.CurrentPermutation, *r.s.CurrentPartition);
    return true;
}

// The values follow the order of the parameters, not of the line: values[0] is the kept cluster,
// values[1] the rule from 1 to 5. The operation's own result is returned, where the other runners
// return true.
bool RunShrinkVector(CommandRun& r, std::span<const double> values) {
    return ShrinkVector(r.s, static_cast<vint>(values[0]), static_cast<int>(values[1]));
}

bool RunExtractSubvector(CommandRun& r, std::span<const double>) {
    ExtractSubvector(r.s, r.selections[0]);
    return true;
}

} // namespace vanzo
