/*
 * Connects the read, save and dispose commands of partitions and permutations to the shared file
 * and disposal routines. Both kinds use the same routines and differ in the list, the current
 * object and the flag or word passed along. Saving and disposing need a current object, which the
 * command's needs must have established before the run.
 */
#include "objects/partition_file_commands.h"

#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "objects/partition_file.h"
#include "objects/partition_view.h"

namespace vanzo {

bool RunReadPartitionFile(CommandRun& r, std::span<const double>) {
    Session& s = r.s;
    return ReadPartitionFile(s, s.PartitionList, r.files[0], s.CurrentPartition, true);
}

// The run counts as done even when the file could not be written; the message has been shown by
// then.
bool RunWritePartitionFile(CommandRun& r, std::span<const double>) {
    WritePartitionFile(r.s, *r.s.CurrentPartition, r.files[0], true);
    return true;
}

bool RunReadPermutationFile(CommandRun& r, std::span<const double>) {
    Session& s = r.s;
    return ReadPartitionFile(s, s.PermutationList, r.files[0], s.CurrentPermutation, false);
}

bool RunWritePermutationFile(CommandRun& r, std::span<const double>) {
    WritePartitionFile(r.s, *r.s.CurrentPermutation, r.files[0], false);
    return true;
}

// Lower separates the two commands on one body: false serves DC, true serves DC1.
template <bool Lower> bool RunDisposePartition(CommandRun& r, std::span<const double>) {
    Session& s = r.s;
    DisposePartitionOrPermutation(s, s.PartitionList, s.CurrentPartition, "partition ", true,
                                  Lower);
    return true;
}
// The header only declares the template, so both versions its command definitions point to must be
// instantiated here, or they would not link.
template bool RunDisposePartition<false>(CommandRun&, std::span<const double>);
template bool RunDisposePartition<true>(CommandRun&, std::span<const double>);

template <bool Lower> bool RunDisposePermutation(CommandRun& r, std::span<const double>) {
    Session& s = r.s;
    DisposePartitionOrPermutation(s, s.PermutationList, s.CurrentPermutation, "permutation ", true,
                                  Lower);
    return true;
}
template bool RunDisposePermutation<false>(CommandRun&, std::span<const double>);
template bool RunDisposePermutation<true>(CommandRun&, std::span<const double>);

bool ConfirmPartitionDisposal(Session& s) {
    return AskPartitionDisposal(s, *s.CurrentPartition, "partition ");
}

// The VertexIDs of the large editions are asked about as permutations too.
bool ConfirmPermutationDisposal(Session& s) {
    return AskPartitionDisposal(s, *s.CurrentPermutation, "permutation ");
}

} // namespace vanzo
