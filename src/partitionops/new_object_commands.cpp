/*
 * Turns the numbers of a command line or dialog into new partitions and permutations. The
 * functions in new_object_params supply proposed values, upper limits and refusal texts, the Ask
 * functions let the user change the numbers, mostly while a macro is played, and the Run functions
 * check the memory and create the object. They share one array of values in which position carries
 * the meaning: slot 0 is a size, and the slots after it depend on the command. A false from an Ask
 * or Run function means that the command is not carried out.
 */
#include "partitionops/new_object_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "partitionops/cluster_conversions.h"
#include "partitionops/one_partition.h"
#include "partitionops/one_permutation.h"
#include "partitionops/vertex_id_conversions.h"

namespace vanzo {

namespace {

// Drops the fraction, so 7.9 becomes 7; x must lie within the range of vint.
vint Whole(double x) {
    return static_cast<vint>(x);
}

// Memory for a new object of n vertices.
bool FitsInMemory(Session& s, double n) {
    // Counts one vint per vertex, in 64 bits.
    return CheckMemoryFor(s, static_cast<std::int64_t>(n), static_cast<std::int64_t>(sizeof(vint)),
                          "Not enough memory for " + IntToString(Whole(n)) + " vertices.");
}

// The value asked again in the one-field box, the line's proposed; false on
// Cancel.
bool AskAgain(Session& s, const std::string& caption, const std::string& prompt, double& value) {
    // The box works on a whole-number copy, so Cancel leaves value as it was.
    auto x = static_cast<std::int64_t>(value);
    if (!InputInteger(s, caption, prompt, x))
        return false;
    value = static_cast<double>(x);
    return true;
}

// A dimension named by its letter: the current network's, partition's,
// permutation's or vector's.
bool NamedByLetter(const std::string& token) {
    return token == "N" || token == "C" || token == "P" || token == "V";
}

// A dimension the line writes as a number is asked again; one named by its
// letter is not.
bool AskDimensionAgain(Session& s, const std::string& caption, const std::string& prompt,
                       double& value, const std::string& token) {
    // The tests run from left to right, so the box opens just for a played macro whose token is
    // not one of the letters. In the other cases the value stands and the answer is true.
    return !s.MacroMode || NamedByLetter(token) || AskAgain(s, caption, prompt, value);
}

std::optional<std::int64_t> SizeOf(vint size) {
    return static_cast<std::int64_t>(size);
}

double UpToAnswer(std::span<const double> before, std::size_t i) {
    // The span before holds the answers given so far. With before = {50}, slot 0 limits to 50,
    // while slot 2 is not answered yet and falls back to the general limit.
    return i < before.size() ? before[i] : static_cast<double>(Infinity - 2);
}

std::string UpToRefusal(const std::string& text, std::span<const double> before, std::size_t i) {
    // Builds the text from the same limit that UpToAnswer gives, so the message and the check
    // agree: with 50 vertices it ends in "[1..50].".
    return text + " [1.." + IntToString(static_cast<std::int64_t>(UpToAnswer(before, i))) + "].";
}

} // namespace

namespace new_object_params {

std::optional<std::int64_t> FirstModeSize(const Session& s) {
    // A one-mode network has no first mode to propose and is treated like no network at all.
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->dimen2 <= 0)
        return std::nullopt;
    return SizeOf(s.CurrentNetwork->dimen2);
}
std::optional<std::int64_t> SecondModeSize(const Session& s) {
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->dimen2 <= 0)
        return std::nullopt;
    // The second mode is what the first leaves over: 10 vertices with 6 in the first mode give 4.
    return SizeOf(s.CurrentNetwork->dimen - s.CurrentNetwork->dimen2);
}
std::optional<std::int64_t> ObjectSize(const Session& s) {
    // The first object present decides, in the order network, partition, vector, even when their
    // sizes differ.
    if (s.CurrentNetwork != nullptr)
        return SizeOf(s.CurrentNetwork->dimen);
    if (s.CurrentPartition != nullptr)
        return SizeOf(s.CurrentPartition->dimen);
    if (s.CurrentVector != nullptr)
        return SizeOf(s.CurrentVector->dimen);
    return std::nullopt;
}
std::optional<std::int64_t> ObjectSizeOrPermutation(const Session& s) {
    // The permutation is the last resort, used when none of the other three objects exists.
    if (std::optional<std::int64_t> n = ObjectSize(s))
        return n;
    if (s.CurrentPermutation != nullptr)
        return SizeOf(s.CurrentPermutation->dimen);
    return std::nullopt;
}

double UpToDimension(const Session&, std::span<const double> before) {
    return UpToAnswer(before, 0);
}
double UpToRows(const Session&, std::span<const double> before) {
    return UpToAnswer(before, 0);
}
double UpToColumns(const Session&, std::span<const double> before) {
    // The two-mode answers come as rows, row clusters, columns, column clusters. The limit for
    // column clusters is therefore slot 2, while that for row clusters is slot 0.
    return UpToAnswer(before, 2);
}
std::string ClustersRefusal(const Session&, std::span<const double> before) {
    return UpToRefusal("Input Number of clusters", before, 0);
}
std::string RowClustersRefusal(const Session&, std::span<const double> before) {
    return UpToRefusal("Input Number of Row Clusters", before, 0);
}
std::string ColumnClustersRefusal(const Session&, std::span<const double> before) {
    return UpToRefusal("Input Number of Col Clusters", before, 2);
}

double UpToDimensionLessOne(const Session&, std::span<const double> before) {
    // One less than the dimension, so that the second mode keeps at least one vertex: a dimension
    // of 10 allows a first mode of up to 9.
    return UpToAnswer(before, 0) - 1;
}
std::string FirstModeRefusal(const Session&, std::span<const double> before) {
    return "Input Number of Vertices in the First Mode [1.." +
           IntToString(static_cast<std::int64_t>(UpToAnswer(before, 0) - 1)) + "].";
}
std::optional<std::int64_t> NetworkSizeOrTen(const Session& s) {
    return SizeOf(s.CurrentNetwork != nullptr ? s.CurrentNetwork->dimen : 10);
}
std::optional<std::int64_t> NetworkFirstModeOrSix(const Session& s) {
    return SizeOf(s.CurrentNetwork != nullptr ? s.CurrentNetwork->dimen2 : 6);
}
std::int64_t PermutationDimensionOrOne(const Session& s) {
    // Raised to 1 for an empty permutation, so the result can serve as the upper end of a range
    // that starts at 1.
    return s.CurrentPermutation != nullptr ? std::max<std::int64_t>(s.CurrentPermutation->dimen, 1)
                                           : 1;
}
std::optional<std::string> LastVertexIdRefusal(const Session& s, std::span<const double> before,
                                               double value) {
    if (before.empty())
        return std::nullopt;
    // The IDs run from the given first one over before[0] vertices and may not pass the largest
    // dimension. If that were 100 and before[0] 30, the highest first ID would be 71, as 71 to 100
    // are 30 numbers; 72 is refused.
    const std::int64_t highest =
        LargestObjectDimension(s) - static_cast<std::int64_t>(before[0]) + 1;
    if (static_cast<std::int64_t>(value) <= highest)
        return std::nullopt;
    return "Input first VertexID [1.." + IntToString(highest) + "].";
}

} // namespace new_object_params

bool RunNullPartition(CommandRun& r, std::span<const double> values) {
    if (!FitsInMemory(r.s, values[0]))
        return false;
    // A null partition is a constant one with every vertex in cluster 0.
    CreateConstantPartition(r.s, Whole(values[0]), 0);
    return true;
}
bool RunConstantPartition(CommandRun& r, std::span<const double> values) {
    if (!FitsInMemory(r.s, values[0]))
        return false;
    CreateConstantPartition(r.s, Whole(values[0]), Whole(values[1]));
    return true;
}
bool RunIdentityPartition(CommandRun& r, std::span<const double> values) {
    if (!FitsInMemory(r.s, values[0]))
        return false;
    CreateIdentityPartition(r.s, Whole(values[0]));
    return true;
}
bool RunRandomPartition(CommandRun& r, std::span<const double> values) {
    if (!FitsInMemory(r.s, values[0]))
        return false;
    CreateRandomPartition(r.s, r.random, Whole(values[0]), Whole(values[1]));
    return true;
}
bool RunRandomTwoModePartition(CommandRun& r, std::span<const double> values) {
    // Two sizes that each keep to their own limit can still be too large together. The sum is made
    // in double, so it cannot overflow vint before it is compared.
    const double n = values[0] + values[2];
    if (n > static_cast<double>(Infinity - 2)) {
        ShowWarning(r.s, "Input Dimension of Partition [1.." + IntToString(Infinity - 2) + "].");
        return false;
    }
    if (!FitsInMemory(r.s, n))
        return false;
    // The sizes go first and the cluster numbers after them, unlike the order in values: {6, 2, 4,
    // 3} is passed on as 6, 4, 2, 3.
    CreateRandomTwoModePartition(r.s, r.random, Whole(values[0]), Whole(values[2]),
                                 Whole(values[1]), Whole(values[3]));
    return true;
}
bool RunRandomPermutation(CommandRun& r, std::span<const double> values) {
    if (!FitsInMemory(r.s, values[0]))
        return false;
    CreateRandomPermutation(r.s, r.random, Whole(values[0]));
    return true;
}
bool RunIdentityPermutation(CommandRun& r, std::span<const double> values) {
    if (!FitsInMemory(r.s, values[0]))
        return false;
    CreateIdentityPermutation(r.s, Whole(values[0]), Whole(values[1]));
    return true;
}
bool RunExpandVertexIds(CommandRun& r, std::span<const double> values) {
    if (!FitsInMemory(r.s, values[0]))
        return false;
    ExpandVertexIdsToPartition(r.s, Whole(values[0]));
    return true;
}
bool RunPartitionFromCluster(CommandRun& r, std::span<const double> values) {
    if (!FitsInMemory(r.s, values[0]))
        return false;
    PartitionFromCluster(r.s, Whole(values[0]));
    return true;
}

bool AskNullPartitionAgain(Session& s, std::span<double> values,
                           std::span<const std::string> tokens, std::span<std::string>) {
    return AskDimensionAgain(s, "Create Null Partition", "Dimension of Partition", values[0],
                             tokens[0]);
}
bool AskConstantPartitionAgain(Session& s, std::span<double> values,
                               std::span<const std::string> tokens, std::span<std::string>) {
    return AskDimensionAgain(s, "Create Constant Partition", "Dimension of Partition", values[0],
                             tokens[0]);
}
bool AskIdentityPartitionAgain(Session& s, std::span<double> values,
                               std::span<const std::string> tokens, std::span<std::string>) {
    return AskDimensionAgain(s, "Create Identity Partition", "Dimension of Partition", values[0],
                             tokens[0]);
}
// Only the last question decides: Cancel in an earlier one keeps the line's
// value.
bool AskRandomPartitionAgain(Session& s, std::span<double> values, std::span<const std::string>,
                             std::span<std::string>) {
    if (!s.MacroMode)
        return true;
    // The answer to Cancel is dropped on purpose of the rule above, and the new dimension feeds
    // the next prompt: changed from 20 to 12, it reads "between 1 and 12".
    AskAgain(s, "Creating Random 1-Mode Partition", "Dimension of Partition", values[0]);
    return AskAgain(s, "Number of clusters", "between 1 and " + IntToString(Whole(values[0])),
                    values[1]);
}
bool AskRandomTwoModePartitionAgain(Session& s, std::span<double> values,
                                    std::span<const std::string>, std::span<std::string>) {
    if (!s.MacroMode)
        return true;
    // Both sizes are asked before the cluster numbers, because the prompts for those quote the
    // sizes as they stand after the questions.
    AskAgain(s, "Number of Rows", "Input number of vertices in the first mode", values[0]);
    AskAgain(s, "Number of Cols", "Input number of vertices in the second mode", values[2]);
    AskAgain(s, "Number of Row clusters", "between 1 and " + IntToString(Whole(values[0])),
             values[1]);
    return AskAgain(s, "Number of Col clusters", "between 1 and " + IntToString(Whole(values[2])),
                    values[3]);
}
bool AskRandomPermutationAgain(Session& s, std::span<double> values,
                               std::span<const std::string> tokens, std::span<std::string>) {
    return AskDimensionAgain(s, "Creating Random 1-Mode Permutation", "Dimension of Permutation",
                             values[0], tokens[0]);
}
bool AskIdentityPermutationAgain(Session& s, std::span<double> values,
                                 std::span<const std::string> tokens, std::span<std::string>) {
    return AskDimensionAgain(s, "Create Identity Permutation", "Dimension of Permutation",
                             values[0], tokens[0]);
}
bool AskIdentityPermutationDimension(Session& s, std::span<double> values) {
    // Proposes the size of the current network, or 1 without one. On Cancel values stays
    // untouched; otherwise both slots are written, so the span needs two entries.
    vint n = s.CurrentNetwork != nullptr ? s.CurrentNetwork->dimen : 1;
    if (!InputIntegerInRange(s, "Create Identity Permutation", "Dimension of Permutation", n, 1,
                             LargestObjectDimension(s)))
        return false;
    values[0] = static_cast<double>(n);
    values[1] = 1;
    return true;
}
// A "?" dimension is asked in every mode.
bool AskExpandVertexIdsAgain(Session& s, std::span<double> values,
                             std::span<const std::string> tokens, std::span<std::string>) {
    // Tested first, because AskDimensionAgain would let the token pass without a question when no
    // macro is played.
    if (tokens[0].starts_with('?'))
        return AskAgain(s, "Dimension of Partition", "", values[0]);
    return AskDimensionAgain(s, "Expand VertexIDs to Partition", "Dimension of Partition",
                             values[0], tokens[0]);
}
bool AskPartitionFromClusterAgain(Session& s, std::span<double> values,
                                  std::span<const std::string>, std::span<std::string>) {
    // A letter makes no difference here: a played macro asks for the dimension in every case.
    return !s.MacroMode ||
           AskAgain(s, "Dimension of Partition", "Input dimension of Partition", values[0]);
}

bool RunRandomTwoModePermutation(CommandRun& r, std::span<const double> values) {
    // Slot 0 is already the size of both modes together, so no sum is needed as in
    // RunRandomTwoModePartition.
    if (!FitsInMemory(r.s, values[0]))
        return false;
    CreateRandomTwoModePermutation(r.s, r.random, Whole(values[0]), Whole(values[1]));
    return true;
}
bool RunPartitionFromPermutation(CommandRun& r, std::span<const double> values) {
    // The value is a number of clusters and not a dimension, so there is no FitsInMemory check on
    // it.
    PartitionFromPermutation(r.s, Whole(values[0]));
    return true;
}

// The first mode as the line spells it (a number is read already); a played macro asks the
// dimension given as a number again, then the first mode.
bool AskRandomTwoModePermutationAgain(Session& s, std::span<double> values,
                                      std::span<const std::string> tokens, std::span<std::string>) {
    const std::string& first = tokens[1];
    // Letters are resolved before the macro test, so this happens in every mode. N takes the
    // network's first mode, C the size of the partition, and 0 is used when that object does not
    // exist.
    if (first == "N")
        values[1] = s.CurrentNetwork != nullptr ? s.CurrentNetwork->dimen2 : 0;
    else if (first == "C")
        values[1] = s.CurrentPartition != nullptr ? s.CurrentPartition->dimen : 0;
    if (!s.MacroMode || NamedByLetter(tokens[0]))
        return true;
    // Cancel in the first box skips the second and makes the whole answer false, unlike in
    // AskRandomPartitionAgain.
    return AskAgain(s, "Creating Random 2-Mode Permutation", "Dimension of Permutation",
                    values[0]) &&
           AskAgain(s, "Creating Random 2-Mode Permutation",
                    "Number of vertices in the first subset", values[1]);
}
bool AskPermutationClustersAgain(Session& s, std::span<double> values, std::span<const std::string>,
                                 std::span<std::string>) {
    // The prompt reads the current permutation, so one must exist when a macro is played;
    // otherwise the test stops before it.
    return !s.MacroMode ||
           AskAgain(s, "Number of clusters",
                    "between 1 and " + IntToString(s.CurrentPermutation->dimen), values[0]);
}

} // namespace vanzo
