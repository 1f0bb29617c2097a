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
void ShowVector(TForm1& f) {
    ShowNewObject(f.Vector, f.S().CurrentVector->vsebina);
}

clu1* Second(TForm1& f) {
    return FindSecondPartition(f.S(), f.Drugipart.Visible, f.Drugipart.Text);
}

bool ValidPermutation(Session& s, const std::string& warning) {
    return Precondition(s, s.CurrentPermutation != nullptr, "") &&
           Precondition(s, IsPermutation(s.CurrentPermutation->p, s.CurrentPermutation->dimen),
                        warning);
}

void Compare(TForm1& f, int kind) {
    Session& s = f.S();
    clu1* a = s.CurrentPartition;
    clu1* b = Second(f);
    if (!Precondition(s, a != nullptr && b != nullptr && a != b && a->dimen == b->dimen,
                      "Select two different partitions of same dimensions first!"))
        return;
    ComparePartitions(s, *a, *b, kind);
}

} // namespace

// ---- Partition menu.

void CreateNullPartition1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    std::vector<InputField> fields = {
        {"Dimension", IntToString(NetworkSizeOr(s, WholeOf(item.Hint))),
         WholeNumberField(1, Infinity - 2, "Input Dimension of Partition [1.." + Top() + "].")},
        {"Constant", IntToString(item.Tag),
         WholeNumberField(0, Infinity - 2, "Input Constant [0.." + Top() + "].")},
    };
    if (!AskFieldsUntilValid(s, "Create Constant Partition", fields))
        return;
    const vint n = WholeOf(fields[0].text);
    const vint c = WholeOf(fields[1].text);
    CreateConstantPartition(s, n, c);
    ShowPartition(f);
    item.Tag = static_cast<int>(c);
    item.Hint = IntToString(n);
}

void CreateIdentityPartition1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    vint n = NetworkSizeOr(s, 1);
    if (!InputIntegerInRange(s, "Create Identity Partition", "Dimension of Partition", n, 1,
                             Infinity - 2))
        return;
    CreateIdentityPartition(s, n);
    ShowPartition(f);
}

void N1Mode3Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    std::vector<InputField> fields = {
        {"Dimension", IntToString(NetworkSizeOr(s, WholeOf(item.Hint))),
         WholeNumberField(1, Infinity - 2, "Input Dimension of Partition [1.." + Top() + "].")},
        {"Number of Clusters", IntToString(item.Tag), nullptr},
    };
    Remembered(fields, 0);
    fields[1].check = UpToField(fields, 0, "Number of clusters");
    if (!AskFieldsUntilValid(s, "Create Random 1-Mode Partition", fields))
        return;
    const vint n = WholeOf(fields[0].text);
    const vint k = WholeOf(fields[1].text);
    CreateRandomPartition(s, f.Rng, n, k);
    ShowPartition(f);
    item.Tag = static_cast<int>(k);
    item.Hint = IntToString(n);
}

void N2Mode7Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    MenuItem& cols = f.Item("CreateRandomPartition1");
    const net1* net = s.CurrentNetwork;
    const bool twoMode = net != nullptr && net->dimen2 > 0;
    std::vector<InputField> fields = {
        {"Number of Rows", twoMode ? IntToString(net->dimen2) : item.Hint,
         WholeNumberField(1, Infinity - 2,
                          "Input Number of Vertices in the First Mode [1.." + Top() + "].")},
        {"Number of Row Clusters", IntToString(item.Tag), nullptr},
        {"Number of Cols", twoMode ? IntToString(net->dimen - net->dimen2) : cols.Hint,
         WholeNumberField(1, Infinity - 2,
                          "Input Number of Vertices in the Second Mode [1.." + Top() + "].")},
        {"Number of Col Clusters", IntToString(cols.Tag), nullptr},
    };
    Remembered(fields, 0);
    Remembered(fields, 2);
    fields[1].check = UpToField(fields, 0, "Number of Row Clusters");
    fields[3].check = UpToField(fields, 2, "Number of Col Clusters");
    if (!AskFieldsUntilValid(s, "Create Random 2-Mode Partition", fields))
        return;
    const vint rows = WholeOf(fields[0].text);
    const vint rowClusters = WholeOf(fields[1].text);
    const vint columns = WholeOf(fields[2].text);
    const vint colClusters = WholeOf(fields[3].text);
    CreateRandomTwoModePartition(s, f.Rng, rows, columns, rowClusters, colClusters);
    ShowPartition(f);
    item.Hint = IntToString(rows);
    item.Tag = static_cast<int>(rowClusters);
    cols.Hint = IntToString(columns);
    cols.Tag = static_cast<int>(colClusters);
}

void FuseClusters1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    const clu1* c = s.CurrentPartition;
    if (c == nullptr)
        return;
    std::vector<InputField> fields = {
        {"Clusters to Fuse", "",
         [](const std::string& t) -> std::optional<std::string> {
             if (t.find_first_not_of(" \t") == std::string::npos)
                 return std::string("Select Clusters to Fuse.");
             return std::nullopt;
         }},
        {"New Cluster Number", "0",
         WholeNumberField(0, Infinity - 2, "Input New Cluster Number [0.." + Top() + "].")},
    };
    if (!AskFieldsUntilValid(s, "Fuse Clusters", fields))
        return;
    std::string list = fields[0].text;
    SpacesToCommas(list);
    FuseClusters(s, *c, "[" + list + "]", WholeOf(fields[1].text));
    ShowPartition(f);
}

void MinMaxVector1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    const clu1* c = s.CurrentPartition;
    if (!Precondition(s, c != nullptr, "Partition (and Vector of equal size) needed."))
        return;
    const bool withVector = s.CurrentVector != nullptr && s.CurrentVector->dimen == c->dimen;
    if (!CountMinMaxByPartition(s, withVector))
        return;
    ShowPartition(f);
    if (withVector) {
        // Both new vectors go to the selector; the last made is current.
        for (const vec* v = s.VectorList; v != nullptr; v = v->nasl)
            if (v->nasl == s.CurrentVector)
                f.Vector.Items.push_back(v->vsebina);
        ShowVector(f);
    }
}

// ---- Partitions menu.

void CramersV1Click(TForm1& f, MenuItem&) {
    Compare(f, 1);
}
void SpearmanRank1Click(TForm1& f, MenuItem&) {
    Compare(f, 2);
}

// ---- Permutation and Permutations menus.

void Identity1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    vint n = NetworkSizeOr(s, 1);
    if (!InputIntegerInRange(s, "Create Identity Permutation", "Dimension of Permutation", n, 1,
                             Infinity - 2))
        return;
    CreateIdentityPermutation(s, n, 1);
    ShowPermutation(f);
}

void N1Mode4Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    vint n = NetworkSizeOr(s, 1);
    if (!InputIntegerInRange(s, "Creating Random 1-Mode Permutation", "Dimension of Permutation", n,
                             1, Infinity - 2))
        return;
    CreateRandomPermutation(s, f.Rng, n);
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

void ExpandVertexIDtoPartition1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentPermutation == nullptr)
        return;
    vint d = s.CurrentNetwork != nullptr     ? s.CurrentNetwork->dimen
             : s.CurrentPartition != nullptr ? s.CurrentPartition->dimen
             : s.CurrentVector != nullptr    ? s.CurrentVector->dimen
                                             : s.CurrentPermutation->dimen;
    if (!InputIntegerInRange(s, "Expand VertexIDs to Partition", "Dimension of Partition", d, 1,
                             Infinity - 2))
        return;
    ExpandVertexIdsToPartition(s, d);
    ShowPartition(f);
}

// ---- Cluster menu.

void MakePartition1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentCluster == nullptr)
        return;
    vint d = s.CurrentNetwork != nullptr     ? s.CurrentNetwork->dimen
             : s.CurrentPartition != nullptr ? s.CurrentPartition->dimen
             : s.CurrentVector != nullptr    ? s.CurrentVector->dimen
                                             : 1;
    if (!InputIntegerInRange(s, "Dimension of partition", "Input dimension of partition", d, 1,
                             Infinity - 2))
        return;
    PartitionFromCluster(s, d);
    ShowPartition(f);
}

} // namespace vanzo
