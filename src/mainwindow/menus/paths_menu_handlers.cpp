// The commands of Network > Create New Network > SubNetwork with Paths that
// search between two vertices.
#include "mainwindow/menus/paths_menu_handlers.h"

#include "analysis/paths.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"

#include <algorithm>

namespace vanzo {

namespace {

// Asks for two vertices and the search options, runs a path search between them, then updates the
// object selectors. The three click handlers share one routine and differ in the kind given here
// and in whether a maximum length is asked. All questions come before BeginCommand, so a cancelled
// dialog leaves no command open.
enum PathKind { OneShortestPath = 1, AllShortestPaths = 2 };

// The last two vertices live in the Tags of the first two items.
void RunPathsBetweenTwoVertices(TForm1& f, int kind, bool limited) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    MenuItem& first = f.Item("Oneshortest1");
    MenuItem& second = f.Item("Allshortest1");
    vint u = first.Tag;
    // The remembered vertex may come from a larger network: a Tag of 50 becomes 20 when the
    // current network has 20 vertices.
    vint v = std::min<vint>(second.Tag, s.CurrentNetwork->dimen);
    if (!InputInitialTerminalVertex(s, kind, u, v))
        return;
    // Stored before the remaining questions, so the pair is remembered even if the length dialog
    // is cancelled.
    first.Tag = static_cast<int>(u);
    second.Tag = static_cast<int>(v);
    // The question is worded the other way round: answering yes to forgetting gives useValues
    // false.
    const bool useValues = !AskYesNo(s, "Forget values on lines?");
    const bool identify = AskYesNo(s, "Identify vertices in source network?");
    // Stays 0 for an unlimited search; the loop below repeats until the length is above 0, so an
    // asked limit never equals it.
    double maxLength = 0;
    if (limited)
        do
            if (!InputReal(s, "Maximum length", "Input maximum length of walk allowed (>0)",
                           maxLength, 6))
                return;
        while (maxLength <= 0);
    // Kept because the search can make another partition current; the pointers are compared
    // afterwards, and the partition selector is updated just when they differ.
    const clu1* partitionBefore = s.CurrentPartition;
    BeginCommand(s, "Searching paths");
    const bool made = kind == OneShortestPath
                          ? FindShortestPath(s, u, v, useValues, identify)
                          : FindAllShortestPaths(s, u, v, useValues, identify, maxLength);
    EndCommandWithTime(s);
    if (made)
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, true);
    if (s.CurrentPartition != partitionBefore)
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
}

} // namespace

void Oneshortest1Click(TForm1& f, MenuItem&) {
    RunPathsBetweenTwoVertices(f, OneShortestPath, false);
}

void Allshortest1Click(TForm1& f, MenuItem&) {
    RunPathsBetweenTwoVertices(f, AllShortestPaths, false);
}

void Porecje1Click(TForm1& f, MenuItem&) {
    RunPathsBetweenTwoVertices(f, AllShortestPaths, true);
}

} // namespace vanzo
