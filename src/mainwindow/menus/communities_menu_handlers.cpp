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

} // namespace vanzo
