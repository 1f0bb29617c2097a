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

// An option (by TspOptionKind): its item, the caption's text before the number, its question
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

} // namespace

void AskTspOption(TForm1& f, TspOptionKind option) {
    const TspOption& o = TspOptions_[static_cast<int>(option)];
    std::string& kept = f.Remembered.*o.value;
    std::int64_t value = StringToInt64(kept);
    if (!InputInteger(f.S(), "Input", o.prompt, value))
        return;
    kept = IntToString(value);
    f.Item(o.item).Caption = o.label + kept;
}

} // namespace vanzo
