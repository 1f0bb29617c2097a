// Network > Create Partition > Label Propagation and its signed twin under
// Network > Signed Network > Create Partition; Network > Signed Network >
// Create Partition > Zeleny Approach* and Info > Structural Balance
// Inconsistency.
#include "mainwindow/menus/label_propagation_menu_handlers.h"

#include "analysis/partition_indices.h"
#include "communities/balance.h"
#include "communities/label_propagation.h"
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

namespace {

bool HasLines(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->l != nullptr;
}

// The checks before the dialog: the network (and the partition when
// optimising), then the sign of its lines.
bool LabelPropagationAllowed(Session& s, bool optimize, bool isSigned) {
    if (optimize) {
        if (!Precondition(s,
                          HasLines(s) && s.CurrentPartition != nullptr &&
                              s.CurrentPartition->dimen == s.CurrentNetwork->dimen,
                          "Network and Partition of equal size needed."))
            return false;
    } else if (!HasLines(s)) {
        return false;
    }
    const bool negative = HasNegativeLine(*s.CurrentNetwork);
    if (!isSigned && negative) {
        ShowWarning(s, "There are some negative lines in this network.\nUse special Label "
                       "Propagation algorithm available for Signed networks:\nNetwork / Signed "
                       "Network / Create Partition / Label Propagation.");
        return false;
    }
    if (isSigned && !negative) {
        ShowWarning(s, "There are no negative lines in this network.\nUse ordinary Label "
                       "Propagation algorithm:\n Network / Create Partition / Label Propagation.");
        return false;
    }
    return true;
}

void StandardLabelPropagationCommand(TForm1& f, bool optimize, bool isSigned) {
    Session& s = f.S();
    if (!LabelPropagationAllowed(s, optimize, isSigned))
        return;
    MenuItem& item = f.Item(optimize ? "OptimizePartition1" : "RandomStart1");
    MenuItem& loopsItem = f.Item("LabelPropagation1");
    const std::string loopsText = optimize ? IntToString(loopsItem.Tag) : loopsItem.Hint;
    std::vector<InputField> fields = {
        {"Maximum number of iterations", IntToString(item.Tag),
         WholeNumberField(1, INT32_MAX, "Input maximum number of iterations.")},
        {optimize ? "In case of equal counts select:\n 0: random cluster, 1: smaller cluster, 2: "
                    "larger cluster  "
                  : "In case of equal counts select:\n  0: random cluster, 1: smaller cluster, 2: "
                    "larger cluster  ",
         item.Hint,
         WholeNumberField(0, 2,
                          "In case of selecting between two clusters with equal sizes:\n 0: "
                          "select one cluster by random\n 1: always select smaller cluster\n 2: "
                          "always select larger cluster")},
        {" \nStart including loops with iteration", loopsText,
         WholeNumberField(1, INT32_MAX,
                          "Input iteration number from which on loops are included in "
                          "optimization.")},
    };
    if (!AskFieldsUntilValid(s,
                             optimize ? "Optimizing with Standard Label Propagation"
                                      : "Standard Label Propagation",
                             fields))
        return;
    const std::int32_t iterations = StringToInt(fields[0].text);
    const std::int32_t tie = StringToInt(fields[1].text);
    const std::int32_t loops = StringToInt(fields[2].text);
    item.Tag = iterations;
    item.Hint = IntToString(tie);
    if (optimize)
        loopsItem.Tag = loops;
    else
        loopsItem.Hint = IntToString(loops);
    if (RunLabelPropagation(s, f.Rng, !optimize, iterations, loops, tie, isSigned))
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
}

void FastLabelPropagationCommand(TForm1& f, bool optimize, bool isSigned) {
    Session& s = f.S();
    if (!LabelPropagationAllowed(s, optimize, isSigned))
        return;
    MenuItem& item = f.Item(optimize ? "OptimizePartition2" : "RandomStart2");
    std::int32_t iterations = item.Tag;
    if (!InputInteger(
            s, optimize ? "Optimizing with Fast Label Propagation" : "Fast Label Propagation",
            "Maximum number of iterations", iterations))
        return;
    if (!RunFastLabelPropagation(s, f.Rng, !optimize, iterations, isSigned))
        return;
    item.Tag = iterations;
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
}

} // namespace

void RandomStart1Click(TForm1& f, MenuItem&) {
    StandardLabelPropagationCommand(f, false, false);
}
void OptimizePartition1Click(TForm1& f, MenuItem&) {
    StandardLabelPropagationCommand(f, true, false);
}
void RandomStart2Click(TForm1& f, MenuItem&) {
    FastLabelPropagationCommand(f, false, false);
}
void OptimizePartition2Click(TForm1& f, MenuItem&) {
    FastLabelPropagationCommand(f, true, false);
}
void RandomStart3Click(TForm1& f, MenuItem&) {
    StandardLabelPropagationCommand(f, false, true);
}
void OptimizePartition3Click(TForm1& f, MenuItem&) {
    StandardLabelPropagationCommand(f, true, true);
}
void RandomStart4Click(TForm1& f, MenuItem&) {
    FastLabelPropagationCommand(f, false, true);
}
void OptimizePartition4Click(TForm1& f, MenuItem&) {
    FastLabelPropagationCommand(f, true, true);
}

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
