// The commands of citation networks and cohesion: Network > Acyclic Network
// (critical path and main paths), Network > Create Partition > Islands and
// Operations > Network + Vector > Islands.
#include "mainwindow/menus/citation_menu_handlers.h"

#include "analysis/critical_path.h"
#include "analysis/islands.h"
#include "analysis/main_paths.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/remembered_values.h"
#include "core/frame/session.h"
#include "core/model/selection.h"
#include "core/report/object_combos.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"

namespace vanzo {

namespace {

bool HasNetworkWithLines(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->l != nullptr;
}

const char* const NotAcyclic = "Network is not acyclic.";

void ShowVertexIds(TForm1& f, const clu1* before) {
    if (LargeEdition) {
        const clu1* now = f.S().CurrentPermutation;
        if (now != nullptr && now != before)
            ShowNewObject(f.Permutation, now->vsebina);
    }
}

// The new path network and its partition.
void ShowMainPath(TForm1& f, const clu1* idsBefore) {
    Session& s = f.S();
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    ShowVertexIds(f, idsBefore);
}

bool MarkMainPaths(TForm1& f) {
    return f.Item("MarkMainMulti1").Checked;
}

// ---- Main paths

void KeepTolerance(TForm1& f, double t) {
    f.Remembered.LocalTolerance = RealToString(t, 0, 5);
}

// The warnings of the refused key-route searches.
void KeyRouteRefusal(Session& s, KeyRouteResult result, const std::string& list) {
    if (result == KeyRouteResult::NotAcyclic)
        ShowWarning(s, NotAcyclic);
    else if (result == KeyRouteResult::TooLarge)
        ShowWarning(s, "Sequential number of route larger than number of arcs.");
    else if (result == KeyRouteResult::Invalid)
        ShowWarning(s, list + "\n is not a valid input.\n Routes or intervals of routes should "
                              "be delimited with one space or one comma.");
}

// ---- Islands

// The two sizes, proposed from the Tags of Islands1 and LineWeights1 and
// kept there.
bool AskIslandSizes(TForm1& f, const std::string& caption, vint& minSize, vint& maxSize) {
    Session& s = f.S();
    const vint n = s.CurrentNetwork->dimen;
    MenuItem& minItem = f.Item("Islands1");
    MenuItem& maxItem = f.Item("LineWeights1");
    // The fields are checked in order, so the maximum's check sees the
    // minimum just accepted.
    std::int64_t low = 1;
    const auto minimum =
        WholeNumberField(1, n, "Input Minimum Size of Island [1.." + IntToString(n) + "].");
    std::vector<InputField> fields{
        {"Minimum Size of Island", IntToString(minItem.Tag),
         [&low, minimum](const std::string& text) {
             const std::optional<std::string> refusal = minimum(text);
             if (!refusal)
                 low = StringToInt64(text);
             return refusal;
         }},
        {"Maximum Size of Island", IntToString(maxItem.Tag),
         [&low, n](const std::string& text) {
             return WholeNumberField(low, n,
                                     "Input Maximum Size of Island [" + IntToString(low) + ".." +
                                         IntToString(n) + "].")(text);
         }},
    };
    if (!AskFieldsUntilValid(s, caption, fields))
        return false;
    minSize = static_cast<vint>(StringToInt64(fields[0].text));
    maxSize = static_cast<vint>(StringToInt64(fields[1].text));
    minItem.Tag = static_cast<int>(minSize);
    maxItem.Tag = static_cast<int>(maxSize);
    return true;
}

void LineWeightIslandsCommand(TForm1& f, bool simple) {
    Session& s = f.S();
    if (!Precondition(s, HasNetworkWithLines(s), "Network needed."))
        return;
    vint minSize = 1;
    vint maxSize = 2;
    if (!AskIslandSizes(f, "Islands - Line Weights", minSize, maxSize))
        return;
    int mode = 2;
    if (f.Item("RemoveCorrespondingLinesfromNetwork1").Checked)
        mode = NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit, false)
                   ? 1
                   : 0;
    FindIslandsByLineWeights(s, minSize, maxSize, simple, mode);
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    ShowNewObject(f.Vector, s.CurrentVector->vsebina);
    if (mode != 2)
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, mode == 1);
}

void VertexWeightIslandsCommand(TForm1& f, bool simple) {
    Session& s = f.S();
    if (!Precondition(s,
                      s.CurrentNetwork != nullptr && s.CurrentVector != nullptr &&
                          s.CurrentVector->dimen == s.CurrentNetwork->dimen,
                      "Network and Vector of equal size needed."))
        return;
    vint minSize = 1;
    vint maxSize = 2;
    if (!AskIslandSizes(f, "Islands - Vertex Weights", minSize, maxSize))
        return;
    FindIslandsByVertexWeights(s, minSize, maxSize, simple);
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
}

} // namespace

void CPM1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!HasNetworkWithLines(s))
        return;
    const clu1* before = s.CurrentPermutation;
    if (!RunCriticalPathMethod(s)) {
        ShowWarning(s, NotAcyclic);
        return;
    }
    FillNetworkCombo(s, s.CurrentNetwork, f.Relations);
    FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
    FillVectorCombo(s, s.CurrentVector, f.Vector);
    ShowVertexIds(f, before);
}

void Local1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (!HasNetworkWithLines(s))
        return;
    std::vector<InputField> fields{
        {"Select rank numbers of key-routes\nExample: 1-3,6,10-15", item.Hint,
         [](const std::string&) -> std::optional<std::string> { return std::nullopt; }},
        {"Tolerance [0.00..1.00]", f.Remembered.LocalTolerance,
         [](const std::string& text) -> std::optional<std::string> {
             const std::optional<double> t = ParseRealNumber(text);
             if (t && *t >= 0 && *t <= 1)
                 return std::nullopt;
             return "Tolerance must be a real number between 0 and 1";
         }},
    };
    if (!AskFieldsUntilValid(s, "Key-Route Local Main Path Search", fields))
        return;
    std::string list = fields[0].text;
    SpacesToCommas(list);
    const double t = StringToDouble(fields[1].text);
    const clu1* before = s.CurrentPermutation;
    const KeyRouteResult result =
        FindKeyRouteLocalMainPath(s, "[" + list + "]", t, MarkMainPaths(f));
    if (result != KeyRouteResult::Done) {
        KeyRouteRefusal(s, result, fields[0].text);
        return;
    }
    ShowMainPath(f, before);
    item.Hint = list;
    KeepTolerance(f, t);
}

void Global1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!HasNetworkWithLines(s))
        return;
    MenuItem& kept = f.Item("Local1");
    std::string list = kept.Hint;
    SpacesToCommas(list);
    if (!AskSelection(s, "Key-Route Global Main Path Search",
                      "Select rank numbers of key-routes \nExample: 1-3,6,10-15", list))
        return;
    SpacesToCommas(list);
    const clu1* before = s.CurrentPermutation;
    const KeyRouteResult result = FindKeyRouteGlobalMainPath(s, "[" + list + "]", MarkMainPaths(f));
    if (result != KeyRouteResult::Done) {
        KeyRouteRefusal(s, result, list);
        return;
    }
    ShowMainPath(f, before);
    kept.Hint = list;
}

void LineWeights1Click(TForm1& f, MenuItem&) {
    LineWeightIslandsCommand(f, false);
}
void LineWeightsSimple1Click(TForm1& f, MenuItem&) {
    LineWeightIslandsCommand(f, true);
}
void VertexWeights1Click(TForm1& f, MenuItem&) {
    VertexWeightIslandsCommand(f, false);
}
void VertexWeights21Click(TForm1& f, MenuItem&) {
    VertexWeightIslandsCommand(f, true);
}

} // namespace vanzo
