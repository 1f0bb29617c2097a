// The commands of citation networks and cohesion: Network > Acyclic Network
// (critical path and main paths), Network > Create Partition > Islands,
// Operations > Network + Vector > Islands and Network > 2-Mode Network > Core.
#include "mainwindow/menus/citation_menu_handlers.h"

#include "analysis/critical_path.h"
#include "analysis/islands.h"
#include "analysis/main_paths.h"
#include "analysis/two_mode_cores.h"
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

#include <limits>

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

// ---- Two-mode cores

bool TwoModeReady(Session& s) {
    if (s.CurrentNetwork == nullptr)
        return false;
    return Precondition(s, s.CurrentNetwork->dimen2 > 0,
                        "Selected network is not a 2-Mode network.");
}

// k1 from the item's Tag, k2 from its Hint; both kept there.
bool AskMinimumDegrees(TForm1& f, MenuItem& item, const std::string& caption, vint& k1, vint& k2) {
    Session& s = f.S();
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    std::vector<InputField> fields{
        {"Min Degree in the First Mode", IntToString(item.Tag),
         WholeNumberField(low, high, "Input Min Degree in the First Mode.")},
        {"Min Degree in the Second Mode", item.Hint,
         WholeNumberField(low, high, "Input Min Degree in the Second Mode.")},
    };
    if (!TwoModeReady(s) || !AskFieldsUntilValid(s, caption, fields))
        return false;
    k1 = static_cast<vint>(StringToInt64(fields[0].text));
    k2 = static_cast<vint>(StringToInt64(fields[1].text));
    return true;
}

void KeepMinimumDegrees(MenuItem& item, vint k1, vint k2) {
    item.Tag = static_cast<int>(k1);
    item.Hint = IntToString(k2);
}

// The two thresholds of the valued core: characters 1-20 and 21-40 of the
// Hint, 0 where a field does not read as a number.
double HintField(const std::string& hint, std::size_t from) {
    if (hint.size() <= from)
        return 0;
    const std::string field = hint.substr(from, 20);
    return ParseRealNumber(field).value_or(0.0);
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

void Global2Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!HasNetworkWithLines(s))
        return;
    const clu1* before = s.CurrentPermutation;
    if (RunStandardGlobalMainPath(s, MarkMainPaths(f)))
        ShowMainPath(f, before);
    else
        ShowWarning(s, NotAcyclic);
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

void N2Mode6Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    vint k1 = 0;
    vint k2 = 0;
    if (!AskMinimumDegrees(f, item, "2-Mode Core", k1, k2))
        return;
    MakeTwoModeCorePartition(s, k1, k2);
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    KeepMinimumDegrees(item, k1, k2);
}

void N2ModeOverview1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    vint k1 = 0;
    vint k2 = 0;
    if (!AskMinimumDegrees(f, item, "2-Mode Review", k1, k2))
        return;
    ReportTwoModeCoreReview(s, k1, k2);
    KeepMinimumDegrees(item, k1, k2);
}

void Value2Mode1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    std::vector<InputField> fields{
        {"Min Weighted Degree in the First Mode", RealToString(HintField(item.Hint, 0), 0, 6),
         RealField("Input Min Weighted Degree in the First Mode.")},
        {"Min Weighted Degree in the Second Mode", RealToString(HintField(item.Hint, 20), 0, 6),
         RealField("Input Min Weighted Degree in the Second Mode.")},
    };
    if (!TwoModeReady(s) || !AskFieldsUntilValid(s, "Valued 2-Mode Core", fields))
        return;
    const double t1 = StringToDouble(fields[0].text);
    const double t2 = StringToDouble(fields[1].text);
    MakeValuedTwoModeCorePartition(s, t1, t2);
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    item.Hint = RealToString(t1, 20, 5) + RealToString(t2, 20, 5);
}

} // namespace vanzo
