/*
 * Turns partitions into VertexID objects and back, reading the values by vertex number from 1. The
 * functions make a new result object, fill it, then title and log it, and leave their source as it
 * was. Where a selection decides which vertices take part, a first pass counts them, because the
 * result's size must be known before it is filled. Checks that can refuse a command come before
 * its frame is opened.
 */
#include "partitionops/vertex_id_conversions.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/model/selection.h"
#include "core/text/number_text.h"
#include "partitionops/partition_result.h"

namespace vanzo {

// Both passes use the same test, so k ends exactly at count. Values 2, 0, 2 with selection 2 give
// count 2 and the VertexIDs 1 and 3.
void VertexIdsFromSelectedClusters(Session& s, const clu1& partition,
                                   const std::string& selection) {
    Selection list;
    ParseSelection(selection, list);
    vint count = 0;
    for (vint i = 1; i <= partition.dimen; ++i)
        count += InSelection(At(partition, i), list) ? 1 : 0;
    clu1& r = NewPermutationResult(s, count);
    vint k = 0;
    for (vint i = 1; i <= partition.dimen; ++i)
        if (InSelection(At(partition, i), list))
            r.p[VertexSlot(++k)] = i;
    TitleAndLog(s, r, 'P', "VertexID from Partition " + Named('C', partition) + " " + selection,
                std::string(MkPermOxCode.word) + " " + IntToString(partition.oznaka_tabele) + " " +
                    selection);
}

// Differs from VertexIdsFromSelectedClusters in storing the ID found at the vertex, not the vertex
// number itself. Partition 1, 2, 1 with IDs 10, 20, 30 and selection 1 gives 10, 30.
void ExtractSubVertexIds(Session& s, const clu1& partition, const clu1& ids,
                         const std::string& selection) {
    BeginCommand(s, "Extracting SubVertexIDs");
    Selection list;
    ParseSelection(selection, list);
    // Only the vertices both objects have take part.
    const vint n = std::min(partition.dimen, ids.dimen);
    vint count = 0;
    for (vint i = 1; i <= n; ++i)
        count += InSelection(At(partition, i), list) ? 1 : 0;
    clu1& r = NewPermutationResult(s, count);
    vint k = 0;
    for (vint i = 1; i <= n; ++i)
        if (InSelection(At(partition, i), list))
            r.p[VertexSlot(++k)] = At(ids, i);
    TitleAndLog(s, r, 'P',
                "VertexID " + IntToString(ids.oznaka_tabele) + " adjusted to Partition " +
                    Named('C', partition) + " " + selection,
                std::string(PerAdjMoxCode.word) + " " + IntToString(ids.oznaka_tabele) + " " +
                    IntToString(partition.oznaka_tabele) + " " + selection);
    EndCommandWithTime(s);
}

void PartitionFromVertexIds(Session& s) {
    const clu1* ids = s.CurrentPermutation;
    if (ids == nullptr)
        return;
    BeginCommand(s, "Copying VertexIDs to Partition");
    clu1& r = NewPartitionResult(s, ids->dimen);
    // The whole array is copied, so the values keep their slots and later changes to the partition
    // do not reach the VertexIDs.
    r.p = ids->p;
    TitleAndLog(s, r, 'C', "From VertexID " + IntToString(ids->oznaka_tabele),
                std::string(MakeIdParCode.word) + " " + IntToString(ids->oznaka_tabele));
    EndCommandWithTime(s);
}

bool VertexIdsFromPartition(Session& s) {
    const clu1* c = s.CurrentPartition;
    if (c == nullptr)
        return false;
    // All values are looked at before the frame opens and the result is made, so a refusal leaves
    // neither behind.
    for (vint i = 1; i <= c->dimen; ++i)
        if (At(*c, i) == 0) {
            ShowWarning(s, "Error - Number 0 in Partition!");
            return false;
        }
    BeginCommand(s, "Copy to VertexID");
    clu1& r = NewPermutationResult(s, c->dimen);
    r.p = c->p;
    TitleAndLog(s, r, 'P', "Copy of Partition " + Named('C', *c),
                std::string(MVertIdCode.word) + " " + IntToString(c->oznaka_tabele));
    EndCommandWithTime(s);
    return true;
}

// Marks membership, not frequency: IDs 2, 7, 2 with d = 5 give 0, 1, 0, 0, 0. The second 2 sets
// the same cell again, and 7 is passed over.
void ExpandVertexIdsToPartition(Session& s, vint d) {
    const clu1* ids = s.CurrentPermutation;
    if (ids == nullptr)
        return;
    BeginCommand(s, "Expanding VertexIDs to Partition");
    clu1& r = NewPartitionResult(s, d);
    // VertexIDs are vertex numbers from 1; others name no vertex here.
    for (vint i = 1; i <= ids->dimen; ++i) {
        const vint x = At(*ids, i);
        // The test also keeps the write inside the result's d vertices.
        if (x >= 1 && x <= d)
            r.p[VertexSlot(x)] = 1;
    }
    // The log line comes before the title.
    LogResult(s, 'C', r.oznaka_tabele,
              std::string(ExpandId2PartCode.word) + " " + IntToString(ids->oznaka_tabele) + " " +
                  IntToString(d),
              d);
    r.vsebina = IntToString(r.oznaka_tabele) + ". VertexID " + IntToString(ids->oznaka_tabele) +
                " Expanded to Partition (" + IntToString(d) + ")";
    EndCommandWithTime(s);
}

} // namespace vanzo
