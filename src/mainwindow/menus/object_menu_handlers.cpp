// The built commands of the Partition, Cluster and Hierarchy menus that do
// not run from a definition yet.
#include "mainwindow/menus/object_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "objects/cluster_commands.h"
#include "objects/hierarchy_conversions.h"

#include <algorithm>

namespace vanzo {

namespace {

void ShowCluster(TForm1& f) {
    ShowNewObject(f.Cluster, f.S().CurrentCluster->vsebina);
}

// The number of vertices of the current network, or a fallback.
vint NetworkSizeOr(const Session& s, vint fallback) {
    return s.CurrentNetwork != nullptr ? s.CurrentNetwork->dimen : fallback;
}

std::string Bound(vint v) {
    return IntToString(v);
}

// A field's text as a whole number (64 bits: the large editions' bounds).
vint WholeOf(const std::string& text) {
    return static_cast<vint>(ParseWholeNumber<std::int64_t>(text).value_or(0));
}

} // namespace

void CreateRandomCluster1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    const vint top = Infinity - 2;
    std::vector<InputField> fields = {
        {"Maximum Value (Dimension of Network)",
         IntToString(NetworkSizeOr(s, static_cast<vint>(f.Remembered.RandomClusterMaximum))),
         WholeNumberField(1, top,
                          "Input Maximum Value (Dimension of Network) [1.." + Bound(top) + "].")},
        {"Number of Random Vertices", IntToString(f.Remembered.RandomClusterSize), nullptr},
    };
    // The second field's range follows the first field's value.
    fields[1].check = [&fields](const std::string& text) -> std::optional<std::string> {
        const vint maximum = WholeOf(fields[0].text);
        return WholeNumberField(
            1, maximum, "Input Number of Random Vertices [1.." + Bound(maximum) + "].")(text);
    };
    // The first field is checked before the second, so its text is known.
    auto firstCheck = fields[0].check;
    fields[0].check = [&fields, firstCheck](const std::string& text) {
        std::optional<std::string> refusal = firstCheck(text);
        if (!refusal)
            fields[0].text = text;
        return refusal;
    };
    if (!AskFieldsUntilValid(s, "Create Random Cluster", fields))
        return;
    const vint maximum = WholeOf(fields[0].text);
    const vint number = WholeOf(fields[1].text);
    CreateRandomCluster(s, f.Rng, maximum, number);
    ShowCluster(f);
    f.Remembered.RandomClusterSize = static_cast<int>(number);
    f.Remembered.RandomClusterMaximum = maximum;
}

} // namespace vanzo
