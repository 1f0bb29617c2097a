// The steps every menu command handler of the main window shares: the
// preconditions, the parameters (proposed from the remembered values, asked
// until valid), new network or in place, and the selector
// refresh after the call. A handler computes nothing and writes neither the
// Report nor the log: the operation it calls does.
#pragma once

#include "core/base/edition.h"
#include "platform/ui/controls.h"
#include "platform/ui/menu_item.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vanzo {

struct Session;

// Step 1. True when the condition holds; otherwise the warning is shown
// (none when it is empty: the command ends silently).
bool Precondition(Session& s, bool holds, const std::string& warning = "");

// Step 2, several values: one field of the multi-field dialog.
struct InputField {
    std::string prompt;
    std::string text; // proposed; afterwards the text as accepted
    // The refusal text for a text that is not valid; nothing when it is valid.
    std::function<std::optional<std::string>(const std::string&)> check;
};
// Fills the dialog's value texts from the fields, shows the dialog and
// checks the fields in order; the first refusal is shown and the dialog
// comes back with the texts as typed. False on Cancel.
bool AskFieldsUntilValid(Session& s, const std::string& caption, std::vector<InputField>& fields);
// Checks for the usual fields: a whole number min..max, and any real.
std::function<std::optional<std::string>(const std::string&)>
WholeNumberField(std::int64_t min, std::int64_t max, const std::string& refusal);
std::function<std::optional<std::string>(const std::string&)> RealField(const std::string& refusal);

// Step 3. Whether the result is a new network: without a question for at
// most limit vertices (unless always), else the answer to "Create a new
// Network as a result?".
bool NewNetworkAsResult(Session& s, vint vertices, vint limit, bool always);

// Step 6: one new object's title added to its selector and shown.
void ShowNewObject(ComboBox& selector, const std::string& title);

} // namespace vanzo
