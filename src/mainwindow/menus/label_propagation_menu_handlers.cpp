// Network > Signed Network > Create Partition > Zeleny Approach* and Info >
// Structural Balance Inconsistency.
#include "mainwindow/menus/label_propagation_menu_handlers.h"

#include "analysis/partition_indices.h"
#include "communities/balance.h"
#include "communities/morale.h"
#include "communities/quality.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"

namespace vanzo {

void Str1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!Precondition(s,
                      s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
                          s.CurrentPartition->dimen == s.CurrentNetwork->dimen &&
                          s.CurrentNetwork->dimen2 == 0,
                      "1-Mode Network and Partition of equal size needed."))
        return;
    double alpha = StringToSingle(s.Options.alpha);
    if (!InputRealInRange(s, "Importance of Neg/Pos Error (Alpha) [0.00..1.00]", 0, 1, alpha))
        return;
    PartitionByStructuralBalance(s, f.Rng, 0, alpha, 1);
    s.Options.alpha = RealToString(alpha, 0, 2);
    s.Options.Changed();
}

void OptimizeMoraleIndex1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (!Precondition(s,
                      s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
                          s.CurrentPartition->dimen == s.CurrentNetwork->dimen,
                      "Network and Partition of equal size needed."))
        return;
    const clu1& p = *s.CurrentPartition;
    for (vint v = 1; v <= p.dimen; ++v)
        if (p.p[v] == 0) {
            ShowWarning(s, "Value 0 in Partition not allowed.");
            return;
        }
    const std::int64_t n = s.CurrentNetwork->dimen;
    MenuItem& minimumItem = f.Item("CreatePartition1");
    MenuItem& maximumItem = f.Item("Info6");
    MenuItem& kindItem = f.Item("SeignedEIIndices1");
    std::vector<InputField> fields = {
        {"Number of repetitions", IntToString(item.Tag),
         WholeNumberField(1, INT32_MAX, "Input number of repetitions.")},
        {"Minimum number of vertices in clusters ", IntToString(minimumItem.Tag),
         WholeNumberField(
             1, n, "Input minimum number of vertices in clusters [1.." + IntToString(n) + "].")},
        {"Maximum number of vertices in clusters ", IntToString(maximumItem.Tag), nullptr},
        {"Optimize: 1 - Sum of Sm, 2 - Min of Sm", IntToString(kindItem.Tag),
         WholeNumberField(1, 2,
                          "Select type of optimization:\n  1: Optimize Sum of Morale Scores.\n  "
                          "2: Optimize Minimum of Morale Scores.")},
    };
    // The maximum is checked against the minimum typed before it.
    std::int64_t minimum = 1;
    auto minimumCheck = fields[1].check;
    fields[1].check = [&minimum, minimumCheck](const std::string& text) {
        std::optional<std::string> refusal = minimumCheck(text);
        if (!refusal)
            minimum = ParseWholeNumber<std::int64_t>(text).value_or(1);
        return refusal;
    };
    fields[2].check = [&minimum, n](const std::string& text) -> std::optional<std::string> {
        const std::optional<std::int64_t> x = ParseWholeNumber<std::int64_t>(text);
        if (x && minimum <= *x && *x <= n)
            return std::nullopt;
        return "Input maximum number of vertices in clusters [" + IntToString(minimum) + ".." +
               IntToString(n) + "].";
    };
    if (!AskFieldsUntilValid(s, "Zeleny Approach", fields))
        return;
    const std::int32_t repetitions = StringToInt(fields[0].text);
    const std::int32_t low = StringToInt(fields[1].text), high = StringToInt(fields[2].text);
    const std::int32_t kind = StringToInt(fields[3].text);
    if (!OptimizeMoraleScores(s, f.Rng, repetitions, low, high, kind))
        return;
    item.Tag = repetitions;
    minimumItem.Tag = low;
    maximumItem.Tag = high;
    kindItem.Tag = kind;
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
}

} // namespace vanzo
