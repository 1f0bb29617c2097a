#include "macro/defined_rows.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"

#include <vector>

namespace vanzo {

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
        else if (p.kind == ParamKind::Flag)
            values.push_back(a.truth ? 1 : 0);
        else
            values.push_back(static_cast<double>(a.whole));
    }
    if (const std::optional<std::string> refusal = FirstRefusal(d, values)) {
        ShowWarning(c.s, *refusal);
        return false;
    }
    if (d.newNetworkArg != 0)
        values.push_back(c.arg(d.newNetworkArg).truth ? 1 : 0);
    else if (d.newNetwork != NewNetworkChoice::None)
        values.push_back(LeadingWholeNumber(c.token2) != LeadingWholeNumber(c.arg(0).text) ? 1 : 0);
    CommandRun run{c.s, *c.ctx.random};
    if (d.run(run, values))
        return true;
    if (!d.lineFailure.empty())
        ShowWarning(c.s, std::string(d.lineFailure));
    return false;
}

} // namespace vanzo
