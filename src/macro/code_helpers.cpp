/*
 * Lets a replayed line ask again for its values, log itself unchanged or pick up vertex numbers
 * left by an earlier line.
 */
#include "macro/code_helpers.h"

#include "core/base/edition.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "macro/command_table.h"

namespace vanzo {

bool ReaskSelection(MacroCall& call, std::string& selection, const std::string& caption,
                    const std::string& prompt) {
    if (!call.s.MacroMode || selection.find('?') == std::string::npos)
        return true;
    // Cuts one character from each end: "[1-?]" proposes "1-?". A text shorter than two characters
    // proposes an empty one.
    std::string text = selection.substr(1, selection.size() >= 2 ? selection.size() - 2 : 0);
    if (!AskSelection(call.s, caption, prompt, text))
        return false;
    selection = "[" + text + "]";
    return true;
}

bool ReaskNumber(MacroCall& call, std::int64_t& value, bool givenAsNumber,
                 const std::string& caption, const std::string& prompt) {
    if (!call.s.MacroMode || !givenAsNumber)
        return true;
    return InputInteger(call.s, caption, prompt, value);
}

void LogLineAsRead(MacroCall& call) {
    AppendLogLine(call.s, call.line);
}

const clu1* TakeSecondVertexIds(Session& s) {
    if (!LargeEdition)
        return nullptr;
    // Compares addresses, so an ordinary partition in the slot is left there and nullptr is
    // returned.
    for (const clu1* p = s.PermutationList; p != nullptr; p = p->nasl)
        if (p == s.SecondPartition) {
            s.SecondPartition = nullptr;
            return p;
        }
    return nullptr;
}

} // namespace vanzo
