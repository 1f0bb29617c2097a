// Operations > Network + Permutation > Numbering* > Travelling Salesman >
// Options: each item asks its option and shows it after its caption's text.
#include "mainwindow/menus/communities_menu_handlers.h"

#include "core/frame/input_dialogs.h"
#include "core/frame/remembered_values.h"
#include "core/text/number_text.h"
#include "mainwindow/main_window.h"

#include <cstdint>
#include <string>

namespace vanzo {

namespace {

// An option: its item, the caption's text before the number, its question
// and where it is remembered.
struct TspOption {
    const char* item;
    const char* label;
    const char* prompt;
    std::string RememberedValues::*value;
};
constexpr TspOption TspOptions_[] = {
    {"Diagonal1", "Diagonal Value: ", "New diagonal value", &RememberedValues::TspDiagonal},
    {"AdditionalVertices01", "Number of Additional Vertices: ", "Number of additional vertices",
     &RememberedValues::TspAdditionalVertices},
    {"ValueofAdditionalvertice1", "Value of Additional Lines: ", "Value of additional lines",
     &RememberedValues::TspAdditionalValue},
    {"ChangeLinrValue0to01", "Change Line Value 0 to: ", "Change line value 0 to",
     &RememberedValues::TspZeroValue},
};

void AskTspOption(TForm1& f, const TspOption& o) {
    std::string& kept = f.Remembered.*o.value;
    std::int64_t value = StringToInt64(kept);
    if (!InputInteger(f.S(), "Input", o.prompt, value))
        return;
    kept = IntToString(value);
    f.Item(o.item).Caption = o.label + kept;
}

} // namespace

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
