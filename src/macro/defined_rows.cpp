#include "macro/defined_rows.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"

#include <vector>

namespace vanzo {

namespace {

// The line's values asked again while a macro is played; false on Cancel.
bool ReaskValues(MacroCall& c, const CommandDefinition& d, std::vector<double>& values) {
    const std::string caption(d.caption);
    for (std::size_t i = 0; i < d.params.size(); ++i) {
        const CommandParam& p = d.params[i];
        // A value the dialog does not ask (a direction) is not asked again.
        if (p.prompt.empty())
            continue;
        const std::string prompt(p.reaskPrompt.empty() ? p.prompt : p.reaskPrompt);
        if (IsReal(p.kind)) {
            if (!InputReal(c.s, caption, prompt, values[i], p.proposedDecimals))
                return false;
        } else if (p.kind != ParamKind::Flag && p.kind != ParamKind::YesNo) {
            auto x = static_cast<std::int64_t>(values[i]);
            if (!InputInteger(c.s, caption, prompt, x))
                return false;
            values[i] = static_cast<double>(x);
        }
    }
    return true;
}

} // namespace

bool RunDefinedLine(MacroCall& c, const CommandDefinition& d) {
    if (const Need* missing = FirstMissingNeed(c.s, d.needs)) {
        const std::string_view message =
            missing->message.empty() ? missing->lineMessage : missing->message;
        if (!message.empty())
            ShowWarning(c.s, std::string(message));
        return false;
    }
    std::vector<double> values;
    values.reserve(d.params.size());
    for (const CommandParam& p : d.params) {
        const MacroArg& a = c.arg(p.lineArg);
        if (IsReal(p.kind))
            values.push_back(a.real);
        else if (p.kind == ParamKind::Flag || p.kind == ParamKind::YesNo)
            values.push_back(a.truth ? 1 : 0);
        else
            values.push_back(static_cast<double>(a.whole));
    }
    if (d.reasksInMacroMode && c.s.MacroMode && !ReaskValues(c, d, values))
        return false;
    if (const std::optional<std::string> refusal = FirstRefusal(d, values)) {
        ShowWarning(c.s, *refusal);
        return false;
    }
    if (d.newNetworkArg != 0)
        values.push_back(c.arg(d.newNetworkArg).truth ? 1 : 0);
    else if (d.newNetwork != NewNetworkChoice::None)
        values.push_back(LeadingWholeNumber(c.token2) != LeadingWholeNumber(c.arg(0).text) ? 1 : 0);
    CommandRun run{c.s, *c.ctx.random};
    return d.run(run, values);
}

} // namespace vanzo
