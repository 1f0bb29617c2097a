// The handler of the partition by a regular expression, which has no
// definition yet.
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/report/object_combos.h"
#include "core/text/number_text.h"
#include "core/text/regex_validity.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/network_vector_handlers.h"
#include "objects/vector_object.h"
#include "partitionops/network_partitions.h"
#include "partitionops/network_vectors.h"
#include "partitionops/seriation.h"
#include "partitionops/vector_network_changes.h"
#include "platform/dialogs.h"

namespace vanzo {

namespace {

// Makes a partition of the current network's vertices from a regular expression over their labels.
// The pattern is asked until it passes the validity test or the user cancels, and just an accepted
// pattern reaches the computation. The menu item's Hint carries that pattern from one run to the
// next, and the current partition is shown at the end.
void ShowPartition(TForm1& f) {
    ShowNewObject(f.Clustering, f.S().CurrentPartition->vsebina);
}

// The null test must stand first: the vertex records are read through the same pointer.
bool NetworkWithRecords(const Session& s) {
    return s.CurrentNetwork != nullptr && !s.CurrentNetwork->vd.empty();
}

} // namespace

// ---- Partitions computed from a network.

void RegularExpressiononVertexLabels1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (!NetworkWithRecords(s))
        return;
    const std::string prompt = "Input Regular Expression, e.g.:\n\n"
                               "  ^ftp - for labels starting with \"ftp\"\n"
                               "  a$ - for labels ending with \"a\"\n"
                               "  ed - for labels containing \"ed\"";
    std::string pattern = item.Hint;
    for (;;) {
        if (!InputQueryValue(s, "Vertex Labels matching Regular Expression", prompt, pattern))
            return;
        if (IsValidRegularExpression(pattern))
            break;
        // The refused text stays in pattern, which lives outside the loop, so the next question
        // starts from it.
        ShowWarning(s, "Enter a valid regular expression.");
    }
    // The partition has to exist before ShowPartition, which reads CurrentPartition without a null
    // test.
    PartitionByRegularExpression(s, pattern);
    item.Hint = pattern;
    ShowPartition(f);
}

} // namespace vanzo
