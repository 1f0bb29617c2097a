// Network > Create Partition > Communities (Louvain method, VOS clustering),
// their signed twins under Network > Signed Network > Create Partition, the
// quality Info items: Operations > Network + Partition > Info > Modularity,
// Network > Signed Network > Info > Signed Modularity; and
// Operations > Network + Permutation > Numbering* > Travelling Salesman.
#include "mainwindow/menus/communities_menu_handlers.h"

#include "analysis/partition_indices.h"
#include "communities/louvain.h"
#include "communities/quality.h"
#include "communities/travelling_salesman.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/remembered_values.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"

namespace vanzo {

namespace {

const std::string ResolutionPrompt = "Resolution Parameter [0.00..1000000000.00]";
const std::string ResolutionRefusal = "Input Resolution Parameter [0.00..1000000000.00]";
const std::string AlphaPrompt = "Importance of Neg/Pos Modularity (Alpha): [0.00..1.00]";
const std::string AlphaRefusal = "Input Importance of Neg/Pos Modularity (Alpha) [0.00..1.00]";
constexpr double MaxResolution = 1000000000;

double StoredResolution(TForm1& f) {
    return StringToSingle(f.Remembered.LouvainResolution);
}

double StoredAlpha(const Session& s) {
    return StringToSingle(s.Options.alpha);
}

std::function<std::optional<std::string>(const std::string&)>
RealInRangeField(double low, double high, const std::string& refusal) {
    return [low, high, refusal](const std::string& text) -> std::optional<std::string> {
        const std::optional<double> x = ParseRealNumber(text);
        if (x && low <= *x && *x <= high)
            return std::nullopt;
        return refusal;
    };
}

bool HasNetworkAndPartition(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->l != nullptr &&
           s.CurrentPartition != nullptr && s.CurrentPartition->dimen == s.CurrentNetwork->dimen;
}

// Modularity and VOS Quality: the resolution, asked with the real-number dialog.
bool AskResolution(TForm1& f, double& resolution) {
    resolution = StoredResolution(f);
    if (!InputRealInRange(f.S(), "Input Resolution Parameter", 0, MaxResolution, resolution))
        return false;
    f.Remembered.LouvainResolution = RealToString(resolution, 0, 10);
    return true;
}

// The travelling salesman's options: a caption is its label and the value.
struct TspOption {
    const char* item;
    std::size_t label; // the length of the label
    const char* prompt;
};
constexpr TspOption TspOptions_[] = {
    {"Diagonal1", 16, "New diagonal value"},
    {"AdditionalVertices01", 31, "Number of additional vertices"},
    {"ValueofAdditionalvertice1", 27, "Value of additional lines"},
    {"ChangeLinrValue0to01", 24, "Change line value 0 to"},
};

std::int64_t TspOptionValue(TForm1& f, const TspOption& o) {
    const std::string& caption = f.Item(o.item).Caption;
    const std::string text = caption.size() > o.label ? caption.substr(o.label, 10) : "";
    return ParseWholeNumber<std::int64_t>(text).value_or(0);
}

void AskTspOption(TForm1& f, const TspOption& o) {
    std::int64_t value = TspOptionValue(f, o);
    if (!InputInteger(f.S(), "Input", o.prompt, value))
        return;
    MenuItem& item = f.Item(o.item);
    item.Caption = item.Caption.substr(0, o.label) + IntToString(value);
}

} // namespace

void rUN3Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!Precondition(s,
                      s.CurrentNetwork != nullptr && s.CurrentPermutation != nullptr &&
                          s.CurrentPermutation->dimen == s.CurrentNetwork->dimen,
                      "Network and Permutation of equal size needed."))
        return;
    if (!Precondition(s, IsPermutation(s.CurrentPermutation->p, s.CurrentPermutation->dimen),
                      "This is not a valid Permutation."))
        return;
    std::int64_t repetitions = 1;
    if (!InputInteger(s, "Number of repetitions", "Input number of repetitions", repetitions))
        return;
    TspOptions o;
    o.repetitions = repetitions;
    o.diagonal = TspOptionValue(f, TspOptions_[0]);
    o.additional = TspOptionValue(f, TspOptions_[1]);
    o.additionalValue = TspOptionValue(f, TspOptions_[2]);
    o.zeroValue = TspOptionValue(f, TspOptions_[3]);
    if (RunTravellingSalesman(s, f.Rng, o))
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
}
void Diagonal1Click(TForm1& f, MenuItem&) {
    AskTspOption(f, TspOptions_[0]);
}
void AdditionalVertices01Click(TForm1& f, MenuItem&) {
    AskTspOption(f, TspOptions_[1]);
}
void ValueofAdditionalvertice1Click(TForm1& f, MenuItem&) {
    AskTspOption(f, TspOptions_[2]);
}
void ChangeLinrValue0to01Click(TForm1& f, MenuItem&) {
    AskTspOption(f, TspOptions_[3]);
}

void Modularity1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!Precondition(s, HasNetworkAndPartition(s), "Network and Partition of equal size needed."))
        return;
    if (HasNegativeLine(*s.CurrentNetwork)) {
        ShowWarning(s, "There are some negative lines in a network.\nUse Info available for "
                       "Signed networks.");
        return;
    }
    double resolution = 0;
    if (AskResolution(f, resolution))
        ReportModularity(s, resolution, StoredAlpha(s));
}

void SignedModularity1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!Precondition(s, HasNetworkAndPartition(s),
                      "Non-empty Network and Partition of equal size needed."))
        return;
    std::vector<InputField> fields = {
        {ResolutionPrompt, RealToString(StoredResolution(f), 0, 6), RealField(ResolutionRefusal)},
        {AlphaPrompt, RealToString(StoredAlpha(s), 0, 6), RealInRangeField(0, 1, AlphaRefusal)},
    };
    if (!AskFieldsUntilValid(s, "Info on Signed Modularity", fields))
        return;
    const double resolution = ParseRealNumber(fields[0].text).value_or(0);
    const double alpha = ParseRealNumber(fields[1].text).value_or(0);
    f.Remembered.LouvainResolution = RealToString(resolution, 0, 10);
    s.Options.alpha = RealToString(alpha, 0, 2);
    s.Options.Changed();
    ReportModularity(s, resolution, alpha);
}

} // namespace vanzo
