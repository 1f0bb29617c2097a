// The handlers of the commands on the current network with vectors that
// have no definition yet: the partition by a regular expression, and
// networks changed by vectors.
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

void ShowPartition(TForm1& f) {
    ShowNewObject(f.Clustering, f.S().CurrentPartition->vsebina);
}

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
        ShowWarning(s, "Enter a valid regular expression.");
    }
    PartitionByRegularExpression(s, pattern);
    item.Hint = pattern;
    ShowPartition(f);
}

// ---- Networks changed by vectors and scalars.

namespace {

bool AsNewBySize(Session& s) {
    return NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit, false);
}

void Refresh(TForm1& f, bool asNew) {
    RefreshNetworkCombo(f.S(), f.S().CurrentNetwork, f.Relations, asNew);
}

bool CoordinatesAndVector(Session& s) {
    return Precondition(s,
                        NetworkWithRecords(s) && s.CurrentVector != nullptr &&
                            s.CurrentNetwork->dimen == s.CurrentVector->dimen,
                        "Network and Vector of equal size needed.");
}

void PutCoordinateItem(TForm1& f, int what) {
    Session& s = f.S();
    const bool asNew = AsNewBySize(s);
    if (what == 6 && AskYesNo(s, "Resize vector values to fit [0-360] interval?"))
        what = 7;
    if (PutCoordinate(s, what, asNew))
        Refresh(f, asNew);
}

void RemoveLinesItem(TForm1& f, bool lower) {
    Session& s = f.S();
    const bool all = s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
                     s.CurrentVector != nullptr &&
                     s.CurrentNetwork->dimen == s.CurrentPartition->dimen;
    if (!Precondition(
            s, all, lower ? "Cannot execute operation." : "Network, Partition and Vector needed."))
        return;
    vint highest = 0;
    for (vint v = 1; v <= s.CurrentPartition->dimen; ++v) {
        const vint k = s.CurrentPartition->p[static_cast<std::size_t>(v)];
        if (k < MissingValue)
            highest = std::max(highest, k);
    }
    if (!Precondition(s, highest == s.CurrentVector->dimen,
                      "Dimension of Vector must be equal to the highest cluster number in "
                      "Partition."))
        return;
    const bool asNew = AsNewBySize(s);
    RemoveLinesInsideClustersByVector(s, asNew, lower);
    Refresh(f, asNew);
}

} // namespace

void PutCoordinateClick(TForm1& f, MenuItem& item) {
    if (CoordinatesAndVector(f.S()))
        PutCoordinateItem(f, static_cast<int>(item.Tag));
}

void RadiusClick(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (!CoordinatesAndVector(s))
        return;
    for (vint v = 1; v <= s.CurrentVector->dimen; ++v)
        if (!Precondition(s, s.CurrentVector->p[static_cast<std::size_t>(v)] >= 0,
                          "All values in vector must be positive."))
            return;
    PutCoordinateItem(f, static_cast<int>(item.Tag));
}

void Angle1Click(TForm1& f, MenuItem&) {
    if (CoordinatesAndVector(f.S()))
        PutCoordinateItem(f, 6);
}

void VectorNetworkClick(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    const net1* net = s.CurrentNetwork;
    const vec* x = s.CurrentVector;
    const bool rows = item.Tag == 1;
    const bool twoMode = net != nullptr && net->dimen2 > 0;
    const vint needed = net == nullptr ? 0
                        : !twoMode     ? net->dimen
                        : rows         ? net->dimen2
                                       : net->dimen - net->dimen2;
    if (!Precondition(s, net != nullptr && x != nullptr && x->dimen == needed,
                      "Network and Vector of compatible sizes needed."))
        return;
    if (twoMode)
        VectorTimesTwoModeNetwork(s, rows);
    else
        VectorTimesNetwork(s, rows);
    Refresh(f, true);
}

void lowerthanVector1Click(TForm1& f, MenuItem&) {
    RemoveLinesItem(f, true);
}
void higherthanVector1Click(TForm1& f, MenuItem&) {
    RemoveLinesItem(f, false);
}

} // namespace vanzo
