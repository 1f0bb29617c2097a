/*
 * Supplies small steps that command handlers put together: checking a condition, asking for
 * values, choosing the kind of result and showing a new title. The checks built here return a
 * refusal text or nothing, and AskFieldsUntilValid runs them until nothing is refused or the user
 * cancels.
 */
#include "mainwindow/command_pattern.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/selector_append.h"
#include "core/text/number_check.h"

namespace vanzo {

bool Precondition(Session& s, bool holds, const std::string& warning) {
    if (!holds && !warning.empty())
        ShowWarning(s, warning);
    return holds;
}

bool AskFieldsUntilValid(Session& s, const std::string& caption, std::vector<InputField>& fields) {
    std::vector<std::string> prompts;
    std::vector<std::string> values;
    for (const InputField& f : fields) {
        prompts.push_back(f.prompt);
        values.push_back(f.text);
    }
    // The typed texts stay in values from round to round, so a refusal does not lose them. The
    // fields themselves are changed only after every check has passed; Cancel leaves them as they
    // were.
    for (;;) {
        for (std::size_t i = 0; i < values.size() && i < s.DialogValues.size(); ++i)
            s.DialogValues[i] = values[i];
        if (!InputQueryDialog(s, caption, prompts, values))
            return false;
        for (std::size_t i = 0; i < values.size() && i < s.DialogValues.size(); ++i)
            s.DialogValues[i] = values[i];
        std::optional<std::string> refusal;
        for (std::size_t i = 0; i < fields.size() && !refusal; ++i)
            refusal = fields[i].check(values[i]);
        if (!refusal) {
            for (std::size_t i = 0; i < fields.size(); ++i)
                fields[i].text = values[i];
            return true;
        }
        ShowWarning(s, *refusal);
    }
}

std::function<std::optional<std::string>(const std::string&)>
WholeNumberField(std::int64_t min, std::int64_t max, const std::string& refusal) {
    // The limits and the text are captured by copy, so the check can outlive this call. Both
    // limits are allowed: with 1 to 10, "10" passes, while "0" and "x" get the same refusal.
    return [min, max, refusal](const std::string& text) -> std::optional<std::string> {
        const std::optional<std::int64_t> n = ParseWholeNumber<std::int64_t>(text);
        if (n && min <= *n && *n <= max)
            return std::nullopt;
        return refusal;
    };
}

std::function<std::optional<std::string>(const std::string&)>
RealField(const std::string& refusal) {
    return [refusal](const std::string& text) -> std::optional<std::string> {
        if (ParseRealNumber(text))
            return std::nullopt;
        return refusal;
    };
}

bool NewNetworkAsResult(Session& s, vint vertices, vint limit, bool always) {
    // With a limit of 1000, a network of 1000 vertices gives true at once and one of 1001 brings
    // up the question.
    if (!always && vertices <= limit)
        return true;
    return AskYesNo(s, "Create a new Network as a result?");
}

void ShowNewObject(ComboBox& selector, const std::string& title) {
    AppendToSelector(selector, title);
}

} // namespace vanzo
