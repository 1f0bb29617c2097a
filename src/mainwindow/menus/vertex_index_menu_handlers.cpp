// Network > Create Vector > Centrality > Centers, Hubs-Authorities and
// Network > 2-Mode Network > Important Vertices.
#include "mainwindow/menus/vertex_index_menu_handlers.h"

#include "analysis/centers.h"
#include "analysis/degrees.h"
#include "analysis/hubs_authorities.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"

#include <algorithm>

namespace vanzo {

namespace {

// Text that is not a whole number counts as 0. A remembered Hint such as "abc" thus proposes 0,
// which lies below the lower bound 1 of the count fields.
std::int64_t Whole(const std::string& text) {
    return ParseWholeNumber<std::int64_t>(text).value_or(0);
}

const std::string DecimalsRefusal = "Input number of valid decimal places needed [1..10].";

} // namespace

void Centers1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    // Each answer becomes a letter for FindCenters, 'w' for yes and 'u' for no. The second
    // question is asked whatever the first answer was, so all four combinations can occur.
    const char first = AskYesNo(s, "Start with weighted values (degrees of vertices)?") ? 'w' : 'u';
    const char second = AskYesNo(s, "Use weighted algorithm?") ? 'w' : 'u';
    FindCenters(s, first, second);
    // CurrentVector is read only now, after FindCenters, so that the combo shows the vector that
    // is current after the run.
    ShowNewObject(f.Vector, s.CurrentVector->vsebina);
}

// The last answers live in two menu items: hubs in this item's Hint, authorities in its Tag, the
// loops choice in Centrality1's Hint and the decimals in its Tag. ImportantVertices1Click reads
// and writes the same places except the loops choice, so a change of meaning here must be made
// there too.
void HubsAuyhorities1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    MenuItem& centrality = f.Item("Centrality1");
    const vint n = s.CurrentNetwork->dimen;
    const std::string range = "[1.." + IntToString(n) + "].";
    // Remembered counts may come from a larger network and are cut to this one: with 50 kept and
    // 30 vertices the dialog proposes 30.
    std::vector<InputField> fields = {
        {"Number of Hubs", IntToString(std::min<std::int64_t>(Whole(item.Hint), n)),
         WholeNumberField(1, n, "Input Number of Hubs " + range)},
        {"Number of Authorities", IntToString(std::min<std::int64_t>(item.Tag, n)),
         WholeNumberField(1, n, "Input Number of Authorities " + range)},
        {"0: Use Original Network; 1: Add Loops", IntToString(Whole(centrality.Hint)),
         WholeNumberField(0, 1, "0: Use original network as it is; 1: Add loops to all vertices.")},
        {"Number of valid decimal places", IntToString(centrality.Tag),
         WholeNumberField(1, 10, DecimalsRefusal)}};
    if (!AskFieldsUntilValid(s, "Hubs-Authorities", fields))
        return;
    const vint hubs = static_cast<vint>(Whole(fields[0].text));
    const vint authorities = static_cast<vint>(Whole(fields[1].text));
    const int loops = static_cast<int>(Whole(fields[2].text));
    const int decimals = static_cast<int>(Whole(fields[3].text));
    // The decimals go before the loops, the reverse of the field order. Both are int, so
    // exchanging them would compile without a warning.
    const bool made = HubsAndAuthoritiesCommand(s, hubs, authorities, decimals, loops);
    // The answers are stored before the outcome is tested, so they are proposed again even when
    // the command made nothing.
    item.Hint = IntToString(hubs);
    item.Tag = static_cast<int>(authorities);
    centrality.Tag = decimals;
    centrality.Hint = IntToString(loops);
    if (!made)
        return;
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    FillVectorCombo(s, s.CurrentVector, f.Vector);
}

void ImportantVertices1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    MenuItem& stored = f.Item("HubsAuyhorities1");
    MenuItem& centrality = f.Item("Centrality1");
    // dimen counts the vertices of both modes and dimen2 those of the first, so the second mode
    // has n - m. With 10 vertices and dimen2 4 the ranges are [1..4] and [1..6].
    const vint n = s.CurrentNetwork->dimen;
    const vint m = s.CurrentNetwork->dimen2;
    std::vector<InputField> fields = {
        {"Number of Important Vertices from the First Mode",
         IntToString(std::min<std::int64_t>(Whole(stored.Hint), m)),
         WholeNumberField(1, m,
                          "Input Number of Important Vertices from the First Mode [1.." +
                              IntToString(m) + "].")},
        {"Number of Important Vertices from the Second Mode",
         IntToString(std::min<std::int64_t>(stored.Tag, n - m)),
         WholeNumberField(1, n - m,
                          "Input Number of Important Vertices from the Second Mode [1.." +
                              IntToString(n - m) + "].")},
        {"Number of valid decimal places", IntToString(centrality.Tag),
         WholeNumberField(1, 10, DecimalsRefusal)}};
    if (!AskFieldsUntilValid(s, "Important Vertices", fields))
        return;
    const vint first = static_cast<vint>(Whole(fields[0].text));
    const vint second = static_cast<vint>(Whole(fields[1].text));
    const int decimals = static_cast<int>(Whole(fields[2].text));
    if (!FindImportantVertices(s, first, second, decimals))
        return;
    // Reached only after a successful run, unlike in HubsAuyhorities1Click. The counts saved here
    // become that item's next proposals for hubs and authorities.
    stored.Hint = IntToString(first);
    stored.Tag = static_cast<int>(second);
    centrality.Tag = decimals;
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    FillVectorCombo(s, s.CurrentVector, f.Vector);
}

} // namespace vanzo
