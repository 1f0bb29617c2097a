// Network > Multiple Relations Network > Change Relation Number - Label, the
// item without a definition.
#include "mainwindow/menus/relation_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "core/model/selection.h"
#include "core/report/object_combos.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "temporal/multiple_relations.h"

#include <optional>
#include <vector>

namespace vanzo {

namespace {

// A network with a null line list counts as having nothing to change, and the command then ends
// silently.
bool HasLines(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->l != nullptr;
}

bool AskAsNew(Session& s) {
    return NewNetworkAsResult(s, s.CurrentNetwork->dimen, 0, true);
}

// Call after the change, with the same asNew that the change was given, since the current network
// is read afresh here.
void Refresh(TForm1& f, bool asNew) {
    Session& s = f.S();
    RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
}

} // namespace

void ChangeRelationNumberLabel1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!HasLines(s))
        return;
    // The order matters: the texts are read back below by index, 0 for the old numbers, 1 for the
    // new number and 2 for the label.
    std::vector<InputField> fields = {
        {"Old Relation Number(s)", f.Remembered.RelationsChanged,
         [](const std::string& text) -> std::optional<std::string> {
             // Refuses text that is empty or only spaces; whether the rest is a valid list is not
             // tested here. An empty optional accepts the field.
             if (text.find_first_not_of(' ') == std::string::npos)
                 return "Input Old Relation Number(s).\nExample: 1-3,6,10-15";
             return std::nullopt;
         }},
        {"New Relation Number", IntToString(f.Remembered.NewRelationNumber),
         WholeNumberField(1, MaxRelationNumber,
                          "Input New Relation Number [1.." + IntToString(MaxRelationNumber) +
                              "].")},
        {"New Relation Label", "",
         [](const std::string& text) -> std::optional<std::string> {
             // The label box opens empty each time, as the label is not among the remembered
             // values.
             if (text.empty())
                 return "Input New Relation Label.";
             return std::nullopt;
         }},
    };
    // Refusing the dialog leaves the remembered values and the network as they were.
    if (!AskFieldsUntilValid(s, "Edit Relations", fields))
        return;
    std::string selection = fields[0].text;
    SpacesToCommas(selection);
    // The converted text is kept, without the brackets, and is proposed the next time.
    f.Remembered.RelationsChanged = selection;
    // The field's check has already held the number within 1 to MaxRelationNumber.
    const auto number = static_cast<std::int32_t>(StringToInt64(fields[1].text));
    f.Remembered.NewRelationNumber = number;
    const bool asNew = AskAsNew(s);
    // The brackets are added for this call only: 1-3,6 is passed on as [1-3,6].
    ChangeRelationNumberAndLabel(s, number, "[" + selection + "]", fields[2].text, asNew);
    Refresh(f, asNew);
}

} // namespace vanzo
