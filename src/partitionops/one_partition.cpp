/*
 * Makes partitions from scratch or from an existing one, and the permutation that orders vertices
 * by cluster. The usual path opens the command, appends a zero-filled result that becomes current
 * at once, fills it, then titles and logs it and ends the command. Since the result replaces the
 * current object of its kind, a function that reads the current partition has to take its pointer
 * before it asks for the result.
 */
#include "partitionops/one_partition.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/model/selection.h"
#include "core/text/number_text.h"
#include "partitionops/partition_result.h"

namespace vanzo {

void CreateConstantPartition(Session& s, vint n, vint c) {
    BeginCommand(s, "Constant Partition");
    clu1& r = NewPartitionResult(s, n);
    // Values are kept at 1..n, so n = 0 runs no step and leaves an empty partition that is still
    // titled and logged.
    for (vint i = 1; i <= n; ++i)
        r.p[static_cast<std::size_t>(i)] = c;
    TitleAndLog(s, r, 'C', "Constant [" + IntToString(c) + "] partition",
                std::string(ConstantCCode.word) + " " + IntToString(c));
    EndCommandWithTime(s);
}

void CreateIdentityPartition(Session& s, vint n) {
    BeginCommand(s, "Creating Identity Partition");
    clu1& r = NewPartitionResult(s, n);
    for (vint i = 1; i <= n; ++i)
        r.p[static_cast<std::size_t>(i)] = i;
    TitleAndLog(s, r, 'C', "Identity partition", std::string(IdPartCode.word));
    EndCommandWithTime(s);
}

void CreateRandomPartition(Session& s, Random& random, vint n, vint k) {
    BeginCommand(s, "Random Partition");
    clu1& r = NewPartitionResult(s, n);
    // Work array with one entry for each of the k clusters; it is dropped at the end, and only r.p
    // is kept.
    IntArray q = MakeIntArray(k);
    RandomBalancedPartition(random, r.p, q, n, k);
    TitleAndLog(s, r, 'C', "Random partition into " + IntToString(k) + " clusters",
                std::string(RandomCCode.word) + " " + IntToString(k));
    EndCommandWithTime(s);
}

void CreateRandomTwoModePartition(Session& s, Random& random, vint rows, vint cols,
                                  vint rowClusters, vint colClusters) {
    BeginCommand(s, "2-Mode Random Partition");
    // Both modes share one partition of rows + cols entries.
    clu1& r = NewPartitionResult(s, rows + cols);
    RandomTwoModePartition(random, rows, cols, rowClusters, colClusters, r.p);
    // The title pairs each mode with its clusters, the log line gives both sizes first: 5 rows in
    // 2 clusters and 4 columns in 3 read "[5-2,4-3]" in the title and "5 4 2 3" in the log.
    TitleAndLog(s, r, 'C',
                "Random 2-Mode partition [" + IntToString(rows) + "-" + IntToString(rowClusters) +
                    "," + IntToString(cols) + "-" + IntToString(colClusters) + "]",
                std::string(RandomC2MCode.word) + " " + IntToString(rows) + " " +
                    IntToString(cols) + " " + IntToString(rowClusters) + " " +
                    IntToString(colClusters));
    EndCommandWithTime(s);
}

void BinarizePartition(Session& s, const clu1& c, const std::string& selection) {
    BeginCommand(s, "Binarizing Partition");
    const clu1& in = c;
    clu1& r = NewPartitionResult(s, in.dimen);
    // The selection goes to the helper as text and is written back unchanged in the title and the
    // log line.
    SelectionIndicator(in.p, r.p, in.dimen, selection);
    TitleAndLog(s, r, 'C', "Binarized " + Named('C', in) + " " + selection,
                std::string(BinCode.word) + " " + IntToString(in.oznaka_tabele) + " " + selection);
    EndCommandWithTime(s);
}

void FuseClusters(Session& s, const clu1& c, const std::string& selection, vint k) {
    BeginCommand(s, "Fuse Clusters");
    const clu1& in = c;
    clu1& r = NewPartitionResult(s, in.dimen);
    Selection list;
    // The text is parsed once, before the walk over the vertices, so the test below only looks
    // values up in the ready list.
    ParseSelection(selection, list);
    RecodeSelected(
        in.p, r.p, in.dimen, [&list](vint v) { return InSelection(v, list); }, k);
    // The title has the selection before the number and the log line after it: with [1-3] and 7
    // they read "[1-3] [7]" and "7 [1-3]".
    TitleAndLog(s, r, 'C',
                "Fused clusters of " + Named('C', in) + " " + selection + " [" + IntToString(k) +
                    "]",
                std::string(FuseClCode.word) + " " + IntToString(in.oznaka_tabele) + " " +
                    IntToString(k) + " " + selection);
    EndCommandWithTime(s);
}

void CanonizePartition(Session& s, bool zeroIsCluster) {
    const clu1* c = s.CurrentPartition;
    if (c == nullptr)
        return;
    BeginCommand(s, "Canonical Partition - with Vertex 1 in Cluster 1");
    clu1& r = NewPartitionResult(s, c->dimen);
    // The result is the next unused cluster number, so the count is one less: a return of 5 is
    // reported as 4 clusters.
    const vint next = RenumberClusters(c->p, r.p, c->dimen, zeroIsCluster);
    ReportLine(s, "Number of valid clusters: " + IntToString(next - 1));
    // The log line carries 0 when 0 counts as a cluster and 1 when it does not, the reverse of the
    // flag's own value.
    const std::string z = zeroIsCluster ? "0" : "1";
    TitleAndLog(s, r, 'C', "Canonized " + Named('C', *c) + " [" + z + "]",
                std::string(CanCode.word) + " " + IntToString(c->oznaka_tabele) + " [" + z + "]");
    EndCommandWithTime(s);
}

bool CanonizePartitionByFrequency(Session& s) {
    const clu1* c = s.CurrentPartition;
    if (c == nullptr)
        return false;
    // The renumbering goes to a separate array before the command begins, so a refusal leaves the
    // current partition as it was and logs no result.
    IntArray values = MakeIntArray(c->dimen);
    if (!RenumberBySize(c->p, values, c->dimen)) {
        ShowWarning(s, "Cluster numbers too large.");
        return false;
    }
    BeginCommand(s, "Canonical Partition - with Decreasing Frequencies");
    clu1& r = NewPartitionResult(s, c->dimen);
    // Replaces the zeros of the new partition by the finished values without copying them; values
    // must not be read after this.
    r.p = std::move(values);
    TitleAndLog(s, r, 'C', "Canonized [Decreasing frequencies] " + Named('C', *c),
                std::string(CanDecrCode.word) + " " + IntToString(c->oznaka_tabele));
    EndCommandWithTime(s);
    return true;
}

void MakePermutationFromPartition(Session& s) {
    const clu1* c = s.CurrentPartition;
    if (c == nullptr)
        return;
    BeginCommand(s, "Converting Partition to Permutation");
    clu1& r = NewPermutationResult(s, c->dimen);
    // The source stays a partition and the result goes to the permutation list, so the current
    // partition does not change here.
    OrderByCluster(c->p, r.p, c->dimen);
    TitleAndLog(s, r, 'P', "From Partition " + Named('C', *c),
                std::string(MPerCode.word) + " " + IntToString(c->oznaka_tabele));
    EndCommandWithTime(s);
}

} // namespace vanzo
