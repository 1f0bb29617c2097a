#include "macro/defined_rows.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/text_case.h"
#include "draw/draw_window.h"
#include "macro/code_helpers.h"
#include "macro/draw_code_helpers.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"
#include "platform/dialogs.h"

#include <vector>

namespace vanzo {

namespace {

clu1* Numbered(clu1* head, std::int64_t number) {
    for (; head != nullptr; head = head->nasl)
        if (head->oznaka_tabele == number)
            return head;
    return nullptr;
}

// The object an argument names (the dispatcher mapped it); the current one
// of its kind when the list holds none of that number.
clu1* ObjectOfLine(MacroCall& c, const ObjectParam& o) {
    if (o.object == CommandObject::SecondVertexIds)
        return const_cast<clu1*>(TakeSecondVertexIds(c.s));
    const bool permutation =
        o.object == CommandObject::Permutation || o.object == CommandObject::SecondPermutation;
    clu1* named =
        Numbered(permutation ? c.s.PermutationList : c.s.PartitionList, c.arg(o.lineArg).whole);
    if (named != nullptr)
        return named;
    return permutation ? c.s.CurrentPermutation : c.s.CurrentPartition;
}

vec* VectorOfLine(MacroCall& c, const ObjectParam& o) {
    for (vec* v = c.s.VectorList; v != nullptr; v = v->nasl)
        if (v->oznaka_tabele == c.arg(o.lineArg).whole)
            return v;
    return c.s.CurrentVector;
}

// The network an argument names; null when the list holds none of that
// number.
net1* NetworkOfLine(MacroCall& c, const ObjectParam& o) {
    for (net1* n = c.s.NetworkList; n != nullptr; n = n->nasl)
        if (n->oznaka_tabele == c.arg(o.lineArg).whole)
            return n;
    return nullptr;
}

// The line's values asked again while a macro is played, the line's
// proposed, each with its own prompt where the replay's differs; whole
// numbers within their bounds for the width; false on Cancel.
bool AskedAgain(MacroCall& c, const CommandDefinition& d, std::vector<double>& values) {
    const std::string caption(d.caption);
    for (std::size_t i = 0; i < d.params.size(); ++i) {
        const CommandParam& p = d.params[i];
        // A value the dialog does not ask (a direction) is not asked again.
        if (p.prompt.empty() || p.kind == ParamKind::Flag || p.kind == ParamKind::Text ||
            IsYesNo(p.kind))
            continue;
        const std::string prompt(p.reaskPrompt.empty() ? p.prompt : p.reaskPrompt);
        if (IsReal(p.kind)) {
            if (!InputReal(c.s, caption, prompt, values[i], p.proposedDecimals))
                return false;
            continue;
        }
        const auto [low, high] = WholeNumberBounds(p);
        auto x = static_cast<std::int64_t>(values[i]);
        if (!InputWholeNumber(c.s, caption, prompt, x, low, high))
            return false;
        values[i] = static_cast<double>(x);
    }
    return true;
}

} // namespace

bool RunDefinedLine(MacroCall& c, const CommandDefinition& d) {
    std::vector<clu1*> objects;
    for (const ObjectParam& o : d.objects)
        objects.push_back(ObjectOfLine(c, o));
    std::vector<vec*> vectors;
    for (const ObjectParam& o : d.vectors)
        vectors.push_back(VectorOfLine(c, o));
    std::vector<net1*> networks;
    for (const ObjectParam& o : d.networks)
        networks.push_back(NetworkOfLine(c, o));
    std::vector<double> values;
    values.reserve(d.params.size());
    for (const CommandParam& p : d.params) {
        const MacroArg& a = c.arg(p.lineArg);
        if (p.codeDigitAt != 0)
            values.push_back(p.codeDigitAt < c.code.size() ? c.code[p.codeDigitAt] - '0' : 0);
        else if (IsReal(p.kind))
            values.push_back(a.real);
        else if (!p.lineWord.empty())
            values.push_back(UpperCase(a.text) == p.lineWord ? 1 : 0);
        else if (p.kind == ParamKind::YesNoByNumber)
            values.push_back(a.whole == 1 ? 1 : 0);
        else if (p.kind == ParamKind::YesNoByZero)
            values.push_back(a.whole == 0 ? 1 : 0);
        else if (p.kind == ParamKind::Flag || p.kind == ParamKind::YesNo)
            values.push_back(a.truth ? 1 : 0);
        else
            values.push_back(static_cast<double>(a.whole));
    }
    if (d.lineRangesFirst) {
        if (const std::optional<std::string> refusal = FirstRefusal(d, values)) {
            ShowWarning(c.s, *refusal);
            return false;
        }
    }
    if (const Need* missing = FirstMissingNeed(c.s, objects, vectors, networks, d.needs)) {
        const std::string_view message =
            missing->lineMessage.empty() ? missing->message : missing->lineMessage;
        if (!message.empty() && missing->plain)
            DialogsOf(c.s).ShowMessage(std::string(message));
        else if (!message.empty())
            ShowWarning(c.s, std::string(message));
        return false;
    }
    if (d.asksWhenPlayed && c.s.MacroMode && !AskedAgain(c, d, values))
        return false;
    std::vector<std::string> tokens;
    for (const CommandParam& p : d.params)
        tokens.push_back(p.codeDigitAt != 0 ? std::string() : c.arg(p.lineArg).text);
    if (d.lineAsks != nullptr && !d.lineAsks(c.s, values, tokens))
        return false;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < d.params.size(); ++i)
        if (d.params[i].kind == ParamKind::Text)
            texts.push_back(tokens[i]);
    if (const std::optional<std::string> refusal = FirstRefusal(d, values)) {
        ShowWarning(c.s, *refusal);
        return false;
    }
    if (d.newNetworkArg != 0)
        values.push_back(c.arg(d.newNetworkArg).truth ? 1 : 0);
    else if (d.newNetwork != NewNetworkChoice::None)
        values.push_back(LeadingWholeNumber(c.token2) != LeadingWholeNumber(c.arg(0).text) ? 1 : 0);
    std::vector<std::string> selections;
    for (const SelectionParam& p : d.selections) {
        selections.push_back(c.arg(p.lineArg).text);
        if (p.reaskedWhenPlayed &&
            !ReaskSelection(c, selections.back(), std::string(p.caption), std::string(p.prompt)))
            return false;
    }
    CommandRun run{c.s,      *c.ctx.random, objects, selections, vectors, c.ctx.services.DrawWindow,
                   networks, texts};
    if (d.result == CommandResult::LayoutShownFirst)
        ShowDrawWindowFirst(c);
    const bool ran = d.run(run, values);
    if (d.result == CommandResult::LayoutRedrawn && (ran || d.lineHoldsWhenFailed))
        ShowAndRedraw(c);
    if (ran)
        return true;
    if (!d.failedLineMessage.empty())
        DialogsOf(c.s).ShowMessage(std::string(d.failedLineMessage));
    if (!d.failedLineWarning.empty())
        ShowWarning(c.s, std::string(d.failedLineWarning));
    return d.lineHoldsWhenFailed;
}

} // namespace vanzo
