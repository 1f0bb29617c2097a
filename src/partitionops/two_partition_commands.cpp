/*
 * Joins the command frame to the routines that combine two or three partitions or permutations.
 * The Has functions test the objects a command was given; the Run functions then dereference
 * r.objects with no test of their own. A definition must therefore list a need that covers each
 * object its run function reads. Positions in r.objects follow the definition's object list, not
 * the menu's numbering. Results of routines that can fail are passed on; after the others the run
 * function returns true.
 */
#include "partitionops/two_partition_commands.h"

#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "partitionops/two_partitions.h"

namespace vanzo {

namespace {

// The size is tested first so that the loop stays inside the span. Objects past count are ignored:
// with count 2, a null third one does no harm.
bool Present(std::span<clu1* const> objects, std::size_t count) {
    if (objects.size() < count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (objects[i] == nullptr)
            return false;
    return true;
}

} // namespace

bool HasTwoPartitionsOfOneSize(const Session&, std::span<clu1* const> objects) {
    // Present must stay on the left: it keeps dimen from being read through a null pointer.
    return Present(objects, 2) && objects[0]->dimen == objects[1]->dimen;
}

bool HasTwoPartitions(const Session&, std::span<clu1* const> objects) {
    return Present(objects, 2);
}

bool HasTwoPermutations(const Session&, std::span<clu1* const> objects) {
    return Present(objects, 2);
}

bool HasThreePartitionsOfOneSize(const Session&, std::span<clu1* const> objects) {
    // Comparing the first with each of the others is enough, as equality carries over to the
    // second and third.
    return Present(objects, 3) && objects[0]->dimen == objects[1]->dimen &&
           objects[0]->dimen == objects[2]->dimen;
}

bool HasSmallerFirstPartition(const Session&, std::span<clu1* const> objects) {
    // Equal sizes pass: 5 with 8 and 8 with 8 hold, 8 with 5 does not.
    return Present(objects, 2) && objects[0]->dimen <= objects[1]->dimen;
}

bool RunAddPartitions(CommandRun& r, std::span<const double>) {
    return AddPartitions(r.s, *r.objects[0], *r.objects[1]);
}

bool RunMinOfPartitions(CommandRun& r, std::span<const double>) {
    MinOfPartitions(r.s, *r.objects[0], *r.objects[1]);
    return true;
}

bool RunMaxOfPartitions(CommandRun& r, std::span<const double>) {
    MaxOfPartitions(r.s, *r.objects[0], *r.objects[1]);
    return true;
}

bool RunIntersectPartitions(CommandRun& r, std::span<const double>) {
    IntersectPartitions(r.s, *r.objects[0], *r.objects[1]);
    return true;
}

bool RunFusePartitions(CommandRun& r, std::span<const double>) {
    return FusePartitions(r.s, *r.objects[0], *r.objects[1]);
}

bool RunMergePartitions(CommandRun& r, std::span<const double>) {
    MergePartitions(r.s, *r.objects[0], *r.objects[1], *r.objects[2]);
    return true;
}

bool RunComposePartitions(CommandRun& r, std::span<const double>) {
    ComposePartitions(r.s, *r.objects[0], *r.objects[1]);
    return true;
}

bool RunExpandShrunkPartition(CommandRun& r, std::span<const double> values) {
    ExpandShrunkPartition(r.s, *r.objects[0], *r.objects[1], static_cast<vint>(values[0]));
    return true;
}

bool RunCoverPartition(CommandRun& r, std::span<const double> values) {
    CoverPartition(r.s, *r.objects[0], *r.objects[1], static_cast<vint>(values[0]));
    return true;
}

bool RunFusePermutations(CommandRun& r, std::span<const double>) {
    FusePermutations(r.s, *r.objects[0], *r.objects[1]);
    return true;
}

bool RunComposePermutations(CommandRun& r, std::span<const double>) {
    ComposePermutations(r.s, *r.objects[0], *r.objects[1]);
    return true;
}

bool HasValidFirstPermutation(const Session&, std::span<clu1* const> objects) {
    return Present(objects, 1) && IsPermutation(objects[0]->p, objects[0]->dimen);
}

bool HasValidSecondPermutation(const Session&, std::span<clu1* const> objects) {
    // Asks for both objects, though only the second is examined.
    return Present(objects, 2) && IsPermutation(objects[1]->p, objects[1]->dimen);
}

bool RunExtractSubpartition(CommandRun& r, std::span<const double>) {
    ExtractSubpartition(r.s, *r.objects[0], *r.objects[1], r.selections[0]);
    return true;
}

bool RunInsertSubpartition(CommandRun& r, std::span<const double>) {
    // The Insert definition lists the second partition, the third, then the current one, so the
    // current one is objects[2] here and goes first in the call.
    return InsertSubpartition(r.s, *r.objects[2], *r.objects[0], *r.objects[1], r.selections[0]);
}

// Leaves the first two objects untested, unlike Present with count 3. In the Insert needs,
// HasTwoPartitionsOfOneSize covers those two and has its own messages.
bool HasThirdObject(const Session&, std::span<clu1* const> objects) {
    return objects.size() >= 3 && objects[2] != nullptr;
}

} // namespace vanzo
