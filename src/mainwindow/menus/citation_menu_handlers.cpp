// The commands of citation networks and cohesion: Network > Acyclic Network
// (key-route main paths).
#include "mainwindow/menus/citation_menu_handlers.h"

#include "analysis/critical_path.h"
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

// Both searches start with this test: without a network, or with its line list l null, they end
// with no message.
bool HasNetworkWithLines(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->l != nullptr;
}

const char* const NotAcyclic = "Network is not acyclic.";

// A new permutation is told by its pointer, so `before` must be the CurrentPermutation noted
// before the search. An unchanged or null one, or an edition that is not the large one, shows
// nothing.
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

// The option lives in the check mark of the menu item, so both searches read it there at each run.
bool MarkMainPaths(TForm1& f) {
    return f.Item("MarkMainMulti1").Checked;
}

// ---- Main paths

void KeepTolerance(TForm1& f, double t) {
    // Five decimals are kept, so finer digits are not proposed next time although the search just
    // done used them.
    f.Remembered.LocalTolerance = RealToString(t, 0, 5);
}

// The warnings of the refused key-route searches.
void KeyRouteRefusal(Session& s, KeyRouteResult result, const std::string& list) {
    // A result that is not listed here gives no warning.
    if (result == KeyRouteResult::NotAcyclic)
        ShowWarning(s, NotAcyclic);
    else if (result == KeyRouteResult::TooLarge)
        ShowWarning(s, "Sequential number of route larger than number of arcs.");
    else if (result == KeyRouteResult::Invalid)
        ShowWarning(s, list + "\n is not a valid input.\n Routes or intervals of routes should "
                              "be delimited with one space or one comma.");
}

} // namespace

void Local1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (!HasNetworkWithLines(s))
        return;
    // The key-route text passes the dialog unchecked, because the search itself judges it and
    // answers Invalid. Only the tolerance is checked here, and the dialog repeats until it is
    // accepted.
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
    // The search gets the list with commas and in brackets: "1-3 6" goes in as "[1-3,6]". A
    // refusal quotes the text as typed.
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
    // Kept only after a successful search, and without brackets, because Global1Click reads this
    // hint as its proposal.
    item.Hint = list;
    KeepTolerance(f, t);
}

void Global1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!HasNetworkWithLines(s))
        return;
    // The hint of item Local1 is shared by both searches, so a list that succeeded in one is
    // proposed by the other.
    MenuItem& kept = f.Item("Local1");
    std::string list = kept.Hint;
    SpacesToCommas(list);
    if (!AskSelection(s, "Key-Route Global Main Path Search",
                      "Select rank numbers of key-routes \nExample: 1-3,6,10-15", list))
        return;
    // The dialog may bring back newly typed spaces, so the text is converted a second time.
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

} // namespace vanzo
