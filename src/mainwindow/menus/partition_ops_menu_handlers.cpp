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

void ShowPermutation(TForm1& f) {
    ShowNewObject(f.Permutation, f.S().CurrentPermutation->vsebina);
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
