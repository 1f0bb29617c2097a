// The C, P, S and V lines of the operations on partitions, permutations,
// VertexIDs, clusters and vectors with partitions, and of the vertex
// numberings. Every row checks what its line carries as strictly as the menu
// command checks its dialog, then calls the command's procedure.
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_text.h"
#include "macro/code_helpers.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"
#include "partitionops/cluster_conversions.h"
#include "partitionops/cluster_selection_commands.h"
#include "partitionops/compare_partitions.h"
#include "partitionops/network_partition_commands.h"
#include "partitionops/object_pair_commands.h"
#include "partitionops/one_object_commands.h"
#include "partitionops/one_partition.h"
#include "partitionops/one_permutation.h"
#include "partitionops/two_partition_commands.h"
#include "partitionops/two_partitions.h"
#include "partitionops/vector_partition_ops.h"
#include "partitionops/vertex_id_conversions.h"
#include "partitionops/vertex_ids_net_file.h"
#include "platform/dialogs.h"

namespace vanzo {

namespace {

constexpr std::optional<MacroRole> None = std::nullopt;
constexpr MacroRole Perm = MacroRole::Permutation;

template <class T> T* Numbered(T* head, std::int64_t number) {
    for (; head != nullptr; head = head->nasl)
        if (head->oznaka_tabele == number)
            return head;
    return nullptr;
}

// The partition an object argument mapped; the dispatcher made
// the last one current, the earlier ones are kept by their numbers.
clu1& PartitionArg(MacroCall& c, std::size_t i) {
    clu1* p = Numbered(c.s.PartitionList, c.arg(i).whole);
    return p != nullptr ? *p : *c.s.CurrentPartition;
}

// A new object's dimension as the menu's dialog accepts it, and memory for it.
bool ValidDimension(MacroCall& c, std::int64_t n, const std::string& what) {
    if (n < 1 || n > Infinity - 2) {
        ShowWarning(c.s, "Input Dimension of " + what + " [1.." + IntToString(Infinity - 2) + "].");
        return false;
    }
    return CheckMemoryFor(c.s, n, static_cast<std::int64_t>(sizeof(vint)),
                          "Not enough memory for " + IntToString(n) + " vertices.");
}

bool InRange(MacroCall& c, std::int64_t v, std::int64_t lo, std::int64_t hi,
             const std::string& what) {
    if (v >= lo && v <= hi)
        return true;
    ShowWarning(c.s, "Input " + what + " [" + IntToString(lo) + ".." + IntToString(hi) + "].");
    return false;
}

bool ValidPermutation(MacroCall& c, const clu1& p, const std::string& text) {
    if (IsPermutation(p.p, p.dimen))
        return true;
    ShowWarning(c.s, text);
    return false;
}

constexpr const char* PartitionsDiffer = "Partitions must be of same dimensions!";

// ---- One partition or permutation.

bool DimensionOf(MacroCall& c, std::size_t i, const std::string& caption, const std::string& prompt,
                 std::int64_t& n) {
    n = c.arg(i).whole;
    return ReaskNumber(c, n, c.arg(i).dimKind == '\0', caption, prompt);
}

bool NullC(MacroCall& c) {
    std::int64_t n = 0;
    if (!DimensionOf(c, 0, "Create Null Partition", "Dimension of Partition", n) ||
        !ValidDimension(c, n, "Partition"))
        return false;
    CreateConstantPartition(c.s, static_cast<vint>(n), 0);
    return true;
}
bool ConstantC(MacroCall& c) {
    std::int64_t n = 0;
    if (!DimensionOf(c, 1, "Create Constant Partition", "Dimension of Partition", n) ||
        !ValidDimension(c, n, "Partition") ||
        !InRange(c, c.arg(0).whole, 0, Infinity - 2, "Constant"))
        return false;
    CreateConstantPartition(c.s, static_cast<vint>(n), static_cast<vint>(c.arg(0).whole));
    return true;
}
bool IdPart(MacroCall& c) {
    std::int64_t n = 0;
    if (!DimensionOf(c, 0, "Create Identity Partition", "Dimension of Partition", n) ||
        !ValidDimension(c, n, "Partition"))
        return false;
    CreateIdentityPartition(c.s, static_cast<vint>(n));
    return true;
}
// Only the last dialog decides (a cancelled earlier one keeps the line's value).
bool RandomC(MacroCall& c) {
    std::int64_t k = c.arg(0).whole;
    std::int64_t n = c.arg(1).whole;
    bool go = true;
    if (c.s.MacroMode) {
        InputInteger(c.s, "Creating Random 1-Mode Partition", "Dimension of Partition", n);
        go = InputInteger(c.s, "Number of clusters", "between 1 and " + IntToString(n), k);
    }
    if (!go || !ValidDimension(c, n, "Partition") || !InRange(c, k, 1, n, "Number of clusters"))
        return false;
    CreateRandomPartition(c.s, *c.ctx.random, static_cast<vint>(n), static_cast<vint>(k));
    return true;
}
bool RandomC2M(MacroCall& c) {
    std::int64_t rows = c.arg(0).whole;
    std::int64_t cols = c.arg(1).whole;
    std::int64_t rowClusters = c.arg(2).whole;
    std::int64_t colClusters = c.arg(3).whole;
    bool go = true;
    if (c.s.MacroMode) {
        InputInteger(c.s, "Number of Rows", "Input number of vertices in the first mode", rows);
        InputInteger(c.s, "Number of Cols", "Input number of vertices in the second mode", cols);
        InputInteger(c.s, "Number of Row clusters", "between 1 and " + IntToString(rows),
                     rowClusters);
        go = InputInteger(c.s, "Number of Col clusters", "between 1 and " + IntToString(cols),
                          colClusters);
    }
    if (!go || !InRange(c, rows, 1, Infinity - 2, "Number of Vertices in the First Mode") ||
        !InRange(c, rowClusters, 1, rows, "Number of Row Clusters") ||
        !InRange(c, cols, 1, Infinity - 2, "Number of Vertices in the Second Mode") ||
        !InRange(c, colClusters, 1, cols, "Number of Col Clusters") ||
        !ValidDimension(c, rows + cols, "Partition"))
        return false;
    CreateRandomTwoModePartition(c.s, *c.ctx.random, static_cast<vint>(rows),
                                 static_cast<vint>(cols), static_cast<vint>(rowClusters),
                                 static_cast<vint>(colClusters));
    return true;
}
bool FuseCl(MacroCall& c) {
    std::string selection = c.arg(2).text;
    std::int64_t k = c.arg(1).whole;
    const bool asked = c.s.MacroMode && selection.find('?') != std::string::npos;
    if (!ReaskSelection(c, selection, "Select clusters", "Example: 1-3,6,10-15"))
        return false;
    if (asked && !InputInteger(c.s, "New cluster number", "Select new cluster number", k))
        return false;
    if (!InRange(c, k, 0, Infinity - 2, "New Cluster Number"))
        return false;
    FuseClusters(c.s, *c.s.CurrentPartition, selection, static_cast<vint>(k));
    return true;
}
bool IdPerm(MacroCall& c) {
    std::int64_t n = 0;
    if (!DimensionOf(c, 1, "Create Identity Permutation", "Dimension of Permutation", n) ||
        !ValidDimension(c, n, "Permutation") ||
        !InRange(c, c.arg(0).whole, 1, Infinity - 2 - (n - 1), "first VertexID"))
        return false;
    CreateIdentityPermutation(c.s, static_cast<vint>(n), static_cast<vint>(c.arg(0).whole));
    return true;
}
bool Rndp(MacroCall& c) {
    std::int64_t n = 0;
    if (!DimensionOf(c, 0, "Creating Random 1-Mode Permutation", "Dimension of Permutation", n) ||
        !ValidDimension(c, n, "Permutation"))
        return false;
    CreateRandomPermutation(c.s, *c.ctx.random, static_cast<vint>(n));
    return true;
}
bool Rndp2M(MacroCall& c) {
    const std::string& first = c.arg(0).text;
    std::int64_t f = LeadingWholeNumber(first);
    if (first == "N")
        f = c.s.CurrentNetwork != nullptr ? c.s.CurrentNetwork->dimen2 : 0;
    else if (first == "C")
        f = c.s.CurrentPartition != nullptr ? c.s.CurrentPartition->dimen : 0;
    std::int64_t n = c.arg(1).whole;
    if (c.s.MacroMode && c.arg(1).dimKind == '\0') {
        if (!InputInteger(c.s, "Creating Random 2-Mode Permutation", "Dimension of Permutation",
                          n) ||
            !InputInteger(c.s, "Creating Random 2-Mode Permutation",
                          "Number of vertices in the first subset", f))
            return false;
    }
    if (!ValidDimension(c, n, "Permutation") ||
        !InRange(c, f, 1, n - 1, "Number of Vertices in the First Mode"))
        return false;
    CreateRandomTwoModePermutation(c.s, *c.ctx.random, static_cast<vint>(n), static_cast<vint>(f));
    return true;
}
bool MakePermPar(MacroCall& c) {
    const clu1& p = *c.s.CurrentPermutation;
    std::int64_t k = c.arg(1).whole;
    if (c.s.MacroMode &&
        !InputInteger(c.s, "Number of clusters", "between 1 and " + IntToString(p.dimen), k))
        return false;
    if (!ValidPermutation(c, p, "This is not a valid Permutation.") ||
        !InRange(c, k, 1, Infinity - 2, "Number of Clusters"))
        return false;
    PartitionFromPermutation(c.s, static_cast<vint>(k));
    return true;
}

// ---- Two or three partitions.

// INFO2CLU<kind>: the kind is the character after the code word.
bool Info2Clu(MacroCall& c) {
    const clu1& a = PartitionArg(c, 0);
    const clu1& b = PartitionArg(c, 1);
    if (&a == &b || a.dimen != b.dimen) {
        ShowWarning(c.s, PartitionsDiffer);
        return false;
    }
    const int kind = c.code.size() > 8 ? c.code[8] - '0' : 0;
    ComparePartitions(c.s, a, b, kind == 1 ? 1 : 2);
    return true;
}

// ---- VertexIDs and clusters.

bool WDefLpMox(MacroCall& c) {
    WriteVertexIdsAsNetFile(c.s, c.arg(0).text);
    return true;
}
bool ExpandId2Part(MacroCall& c) {
    std::int64_t d = c.arg(1).whole;
    if (!c.arg(1).text.empty() && c.arg(1).text[0] == '?') {
        if (!InputInteger(c.s, "Dimension of Partition", "", d))
            return false;
    } else if (!ReaskNumber(c, d, c.arg(1).dimKind == '\0', "Expand VertexIDs to Partition",
                            "Dimension of Partition")) {
        return false;
    }
    if (!ValidDimension(c, d, "Partition"))
        return false;
    ExpandVertexIdsToPartition(c.s, static_cast<vint>(d));
    return true;
}
bool MPar(MacroCall& c) {
    std::int64_t d = c.arg(1).whole;
    if (!ReaskNumber(c, d, true, "Dimension of Partition", "Input dimension of Partition") ||
        !ValidDimension(c, d, "Partition"))
        return false;
    PartitionFromCluster(c.s, static_cast<vint>(d));
    return true;
}
bool ClsAdj(MacroCall& c) {
    std::string selection = c.arg(2).text;
    if (!ReaskSelection(c, selection, "Select clusters", "Example: 1-3,6,10-15"))
        return false;
    // The partition was mapped last; the cluster to adjust is the mapped one.
    skupina* cluster = Numbered(c.s.ClusterList, c.arg(0).whole);
    if (cluster != nullptr)
        c.s.CurrentCluster = cluster;
    return AdjustClusterToPartition(c.s, *c.s.CurrentPartition, selection);
}

// ---- Vectors with partitions and permutations.

// INFPARVEC reads the vector; INFPAR none.
bool InfPar(MacroCall& c) {
    bool withVector = false;
    if (c.code == "INFPARVEC") {
        const std::int64_t v = c.Resolve(MacroRole::FirstVector, ReadIntArg(c.line, c.cursor));
        if (v == 0)
            return false;
        withVector =
            c.s.CurrentVector != nullptr && c.s.CurrentVector->dimen == c.s.CurrentPartition->dimen;
    }
    return CountMinMaxByPartition(c.s, withVector);
}

constexpr MacroCommandRow PartitionRows[] = {
    {NullCCode.word, CodeMatch::Whole, 0, "dim", None, &NullC},
    {ConstantCCode.word, CodeMatch::Whole, 0, "int dim", None, &ConstantC},
    {IdPartCode.word, CodeMatch::Whole, 0, "dim", None, &IdPart},
    {RandomCCode.word, CodeMatch::Whole, 0, "int int", None, &RandomC},
    {RandomC2MCode.word, CodeMatch::Whole, 0, "int int int int", None, &RandomC2M},
    DefinedRow<BinarizePartitionCommand>(),
    {FuseClCode.word, CodeMatch::Whole, 0, "part int sel", None, &FuseCl},
    DefinedRow<CanonicalPartitionCommand>(),
    DefinedRow<CanonicalByFrequencyCommand>(),
    {MakePermParCode.word, CodeMatch::Whole, 0, "perm int", None, &MakePermPar},
    DefinedRow<PermutationOrbitsCommand>(),
    DefinedRow<ExtractSubpartitionCommand>(),
    DefinedRow<AddPartitionsCommand>(),
    DefinedRow<MinOfPartitionsCommand>(),
    DefinedRow<MaxOfPartitionsCommand>(),
    DefinedRow<IntersectPartitionsCommand>(),
    DefinedRow<FusePartitionsCommand>(),
    DefinedRow<ExpandShrunkPartitionCommand>(),
    DefinedRow<InsertSubpartitionCommand>(),
    DefinedRow<CoverPartitionCommand>(),
    DefinedRow<MergePartitionsCommand>(),
    DefinedRow<ComposePartitionsCommand>(),
    DefinedRow<ComposePermutationsToPartitionCommand>(),
    DefinedRow<ReorderPartitionCommand>(),
    DefinedRow<ComposePartitionPermutationCommand>(),
    DefinedRow<ComposePermutationPartitionCommand>(),
    {Info2CluCode.word, CodeMatch::Prefix, 8, "part part2", None, &Info2Clu},
    DefinedRow<PartitionFromVertexIdsCommand>(),
    {ExpandId2PartCode.word, CodeMatch::Whole, 0, "perm dim", None, &ExpandId2Part},
    {MParCode.word, CodeMatch::Whole, 0, "clu int", None, &MPar},
    DefinedRow<BinarizeByClusterCommand>(),
    DefinedRow<ColorVerticesCommand>(),
    DefinedRow<CompleteColoringCommand>(),
    DefinedRow<PartitionByTruncatingCommand>(),
    {InfParCode.word, CodeMatch::Whole, 0, "part", None, &InfPar},
    {InfparCCode.word, CodeMatch::Whole, 0, "part", None, &InfPar},
};

constexpr MacroCommandRow PermutationRows[] = {
    DefinedRow<PermutationFromPartitionCommand>(),
    {IdPermCode.word, CodeMatch::Whole, 0, "int dim", None, &IdPerm},
    {RndpCode.word, CodeMatch::Whole, 0, "dim", None, &Rndp},
    {Rndp2MCode.word, CodeMatch::Whole, 0, "word dim", None, &Rndp2M},
    DefinedRow<InversePermutationCommand>(),
    DefinedRow<MirrorPermutationCommand>(),
    DefinedRow<FusePermutationsCommand>(),
    DefinedRow<ComposePermutationsCommand>(),
    DefinedRow<VertexIdsFromSelectedClustersCommand>(),
    DefinedRow<ExtractSubVertexIdsCommand>(),
    {WDefLpMoxCode.word, CodeMatch::Whole, 0, "file", Perm, &WDefLpMox},
    DefinedRow<VertexIdsFromPartitionCommand>(),
    DefinedRow<CoreDegreeNumberingCommand>(),
    DefinedRow<BeckerNumberingCommand>(),
    DefinedRow<VectorToPermutationCommand>(),
};

constexpr MacroCommandRow ClusterRows[] = {
    {ClsAdjCode.word, CodeMatch::Whole, 0, "clu part sel", None, &ClsAdj},
    DefinedRow<ClusterRepresentativesCommand>(),
};

constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<ExtractSubvectorCommand>(),       DefinedRow<ShrinkVectorCommand>(),
    DefinedRow<PartitionToVectorCommand>(),      DefinedRow<PermutationToVectorCommand>(),
    DefinedRow<ComposePartitionVectorCommand>(), DefinedRow<ComposePermutationVectorCommand>(),
};

} // namespace

std::span<const MacroCommandRow> PartitionOpsRows(char kind) {
    switch (kind) {
    case 'C':
        return PartitionRows;
    case 'P':
        return PermutationRows;
    case 'S':
        return ClusterRows;
    case 'V':
        return VectorRows;
    default:
        return {};
    }
}

} // namespace vanzo
