// The commands of the Partition, Partitions, Permutation, Permutations,
// VertexID and Cluster menus that make partitions, permutations, VertexIDs
// and vectors and have no definition yet: those that ask their dimensions or
// questions of their own, the comparisons, and of Operations > VertexID +
// Partition.
#include "mainwindow/menus/partition_ops_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/object_lists.h"
#include "core/model/partition_arrays.h"
#include "core/model/selection.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "partitionops/cluster_conversions.h"
#include "partitionops/compare_partitions.h"
#include "partitionops/one_partition.h"
#include "partitionops/one_permutation.h"
#include "partitionops/two_partitions.h"
#include "partitionops/vector_partition_ops.h"
#include "partitionops/vertex_id_conversions.h"

namespace vanzo {

namespace {

vint WholeOf(const std::string& text) {
    return static_cast<vint>(ParseWholeNumber<std::int64_t>(text).value_or(0));
}

std::string Top() {
    return IntToString(Infinity - 2);
}

vint NetworkSizeOr(const Session& s, vint fallback) {
    return s.CurrentNetwork != nullptr ? s.CurrentNetwork->dimen : fallback;
}

// The field keeps the text it accepted, for the checks of later fields.
void Remembered(std::vector<InputField>& fields, std::size_t i) {
    auto check = fields[i].check;
    fields[i].check = [&fields, i, check](const std::string& text) {
        std::optional<std::string> refusal = check(text);
        if (!refusal)
            fields[i].text = text;
        return refusal;
    };
}
// A whole number from 1 to the value of an earlier field.
std::function<std::optional<std::string>(const std::string&)>
UpToField(const std::vector<InputField>& fields, std::size_t i, const std::string& what,
          vint below = 0) {
    return [&fields, i, what, below](const std::string& text) {
        const vint top = WholeOf(fields[i].text) - below;
        return WholeNumberField(1, top, "Input " + what + " [1.." + IntToString(top) + "].")(text);
    };
}

void ShowPartition(TForm1& f) {
    ShowNewObject(f.Clustering, f.S().CurrentPartition->vsebina);
}
void ShowPermutation(TForm1& f) {
    ShowNewObject(f.Permutation, f.S().CurrentPermutation->vsebina);
}

bool ValidPermutation(Session& s, const std::string& warning) {
    return Precondition(s, s.CurrentPermutation != nullptr, "") &&
           Precondition(s, IsPermutation(s.CurrentPermutation->p, s.CurrentPermutation->dimen),
                        warning);
}

} // namespace

// ---- Permutation menu.

void Identity1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    vint n = NetworkSizeOr(s, 1);
    if (!InputIntegerInRange(s, "Create Identity Permutation", "Dimension of Permutation", n, 1,
                             Infinity - 2))
        return;
    CreateIdentityPermutation(s, n, 1);
    ShowPermutation(f);
}

void Random2Mode1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    const net1* net = s.CurrentNetwork;
    std::vector<InputField> fields = {
        {"Dimension", IntToString(net != nullptr ? net->dimen : 10),
         WholeNumberField(1, Infinity - 2, "Input Dimension of Permutation [1.." + Top() + "].")},
        {"Number of Vertices in the First Mode", IntToString(net != nullptr ? net->dimen2 : 6),
         nullptr},
    };
    Remembered(fields, 0);
    fields[1].check = UpToField(fields, 0, "Number of Vertices in the First Mode", 1);
    if (!AskFieldsUntilValid(s, "Create Random Permutation", fields))
        return;
    CreateRandomTwoModePermutation(s, f.Rng, WholeOf(fields[0].text), WholeOf(fields[1].text));
    ShowPermutation(f);
}

void IntoGivenNumberofClusters1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!ValidPermutation(s, "This is not a valid Permutation."))
        return;
    vint k = 1;
    const vint n = s.CurrentPermutation->dimen;
    // The prompt names the range; the dialog asks again outside it.
    if (!InputIntegerInRange(s, "Number of Clusters", "between 1 and " + IntToString(n), k, 1,
                             std::max<vint>(n, 1)))
        return;
    PartitionFromPermutation(s, k);
    ShowPartition(f);
}

// ---- VertexID menu.

void DefaultVertexID1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    std::vector<InputField> fields = {
        {"Dimension", IntToString(NetworkSizeOr(s, 1)),
         WholeNumberField(1, Infinity - 2, "Input Dimension of Partition [1.." + Top() + "].")},
        {"Start with", "1",
         WholeNumberField(1, Infinity - 2, "Input first VertexID [1.." + Top() + "].")},
    };
    if (!AskFieldsUntilValid(s, "Default VertexIDs", fields))
        return;
    const vint n = WholeOf(fields[0].text);
    const vint start = WholeOf(fields[1].text);
    // The last VertexID must still be an ordinary value.
    if (!Precondition(s, start - 1 <= Infinity - 2 - n,
                      "Input first VertexID [1.." + IntToString(Infinity - 2 - n + 1) + "]."))
        return;
    CreateIdentityPermutation(s, n, start);
    ShowPermutation(f);
}

} // namespace vanzo
