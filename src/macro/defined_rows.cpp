#include "macro/defined_rows.h"

#include "core/base/edition.h"
#include "core/frame/command_files.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/object_lists.h"
#include "core/report/object_combos.h"
#include "core/report/selector_append.h"
#include "core/text/number_text.h"
#include "core/text/text_case.h"
#include "core/text/token_readers.h"
#include "draw/draw_window.h"
#include "macro/code_helpers.h"
#include "macro/draw_code_helpers.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"
#include "macro/object_selectors.h"
#include "objects/vector_object.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace vanzo {

namespace {

// A line's whole number as a parameter's value. A number beyond what the
// program's vertex numbers and counts hold stands at the nearest one they
// hold, so that a run's conversion to them is defined; a range, or the
// network's size, then refuses it as it refuses any too large number.
double WholeLineValue(std::int64_t whole) {
    constexpr std::int64_t Largest =
        sizeof(vint) == 4 ? std::numeric_limits<std::int32_t>::max() : std::int64_t{1} << 53;
    return static_cast<double>(std::clamp<std::int64_t>(whole, -Largest, Largest));
}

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
    if (o.object == CommandObject::VertexIdsOfToken2) {
        if (!LargeEdition)
            return nullptr;
        clu1* const current = c.s.CurrentPermutation;
        const bool found = c.Resolve(MacroRole::Permutation, LeadingWholeNumber(c.token2)) != 0;
        clu1* const named = found ? c.s.CurrentPermutation : nullptr;
        if (o.mappedAside)
            c.s.CurrentPermutation = current;
        return named;
    }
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

// A replay's selector is missing when the run has none.
bool ShownSelector(const ComboBox* c) {
    return c != nullptr && c->Visible;
}
std::string_view SelectorText(const ComboBox* c) {
    return c != nullptr ? std::string_view(c->Text) : std::string_view();
}

// An object the line does not name (ObjectParam::takenFromSelectors): the
// current one of its kind, or the one the replay's second or third selector
// names while it is shown.
clu1* ObjectOfSelectors(MacroCall& c, const ObjectParam& o) {
    const ObjectSelectors& sel = c.ctx.selectors;
    switch (o.object) {
    case CommandObject::SecondPartition:
        return FindSecondPartition(c.s, ShownSelector(sel.Drugipart), SelectorText(sel.Drugipart));
    case CommandObject::ThirdPartition:
        return FindThirdPartition(c.s, ShownSelector(sel.TretjiPart), SelectorText(sel.TretjiPart));
    default:
        return c.s.CurrentPartition;
    }
}

vec* VectorOfSelectors(MacroCall& c, const ObjectParam& o) {
    const ObjectSelectors& sel = c.ctx.selectors;
    if (o.object == CommandObject::SecondVector)
        return FindSecondVector(c.s, ShownSelector(sel.Drugivekt), SelectorText(sel.Drugivekt));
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
bool AskedAgain(MacroCall& c, const CommandDefinition& d, std::span<const CommandParam> params,
                std::vector<double>& values) {
    const std::string caption(d.caption);
    for (std::size_t i = 0; i < params.size(); ++i) {
        const CommandParam& p = params[i];
        // A value the dialog does not ask (a direction) is not asked again.
        if (p.prompt.empty() || p.kind == ParamKind::Flag || IsYesNo(p.kind) || p.keptWhenPlayed)
            continue;
        if (p.reaskedOnlyAsNumber && c.arg(p.lineArg).dimKind != '\0')
            continue;
        const std::string prompt(p.reaskPrompt.empty() ? p.prompt : p.reaskPrompt);
        if (IsReal(p.kind)) {
            if (!InputReal(c.s, caption, prompt, values[i], p.proposedDecimals))
                return false;
            continue;
        }
        // A line that takes any value is asked any value of the kind's width.
        CommandParam bounds = p;
        bounds.ranged = bounds.ranged && !p.lineUnranged;
        const auto [low, high] = WholeNumberBounds(c.s, bounds);
        if (p.proposedFor != nullptr)
            values[i] = p.proposedFor(c.s, values[i]);
        auto x = static_cast<std::int64_t>(values[i]);
        if (!InputWholeNumber(c.s, caption, prompt, x, low, high))
            return false;
        values[i] = static_cast<double>(x);
    }
    return true;
}

// The menu's dialog asked again while a macro is played: the form of the
// fields proposing the line's values (as the state proposes them), each
// refused with its text until valid, then the Yes/No questions; false on
// Cancel.
bool AskedInDialog(MacroCall& c, const CommandDefinition& d, std::vector<double>& values) {
    std::vector<std::string> prompts;
    std::vector<std::string> texts;
    std::size_t fields = 0;
    for (; fields < d.params.size() && !IsYesNo(d.params[fields].kind); ++fields) {
        const CommandParam& p = d.params[fields];
        const double x =
            p.proposedFor != nullptr ? p.proposedFor(c.s, values[fields]) : values[fields];
        prompts.emplace_back(p.prompt);
        texts.push_back(IsReal(p.kind) ? RealToString(x, 0, p.proposedDecimals)
                                       : IntToString(static_cast<std::int64_t>(x)));
    }
    for (;;) {
        for (std::size_t i = 0; i < texts.size() && i < c.s.DialogValues.size(); ++i)
            c.s.DialogValues[i] = texts[i];
        if (!InputQueryDialog(c.s, std::string(d.caption), prompts, texts))
            return false;
        std::optional<std::string> refusal;
        for (std::size_t i = 0; i < fields && !refusal; ++i) {
            const CommandParam& p = d.params[i];
            refusal = RefuseText(c.s, p, texts[i], std::span<const double>(values).first(i));
            if (!refusal)
                values[i] = ValueOfText(p, texts[i]);
        }
        if (!refusal)
            break;
        ShowWarning(c.s, *refusal);
    }
    for (std::size_t i = fields; i < d.params.size(); ++i) {
        const CommandParam& p = d.params[i];
        if (IsYesNo(p.kind) && p.askedIn != nullptr && !p.askedIn(c.s))
            values[i] = p.proposed;
        else if (IsYesNo(p.kind))
            values[i] =
                (p.askedWhen == nullptr || p.askedWhen(std::span<const double>(values).first(i))) &&
                        AskYesNo(c.s, std::string(p.prompt))
                    ? 1
                    : 0;
    }
    return true;
}

template <class T> void ShowInSelector(ComboBox* selector, const T* object) {
    if (selector != nullptr && object != nullptr)
        AppendToSelector(*selector, object->vsebina);
}

// What a file chosen for a line's "?" made is shown in its kind's selector
// at once, as the menu item shows it.
void ShowReadObject(MacroCall& c, CommandResult result, std::size_t vectorsBefore,
                    const clu1* partitionBefore) {
    const ObjectSelectors& sel = c.ctx.selectors;
    Session& s = c.s;
    if (result == CommandResult::NewPartition)
        ShowInSelector(sel.Clustering, s.CurrentPartition);
    if (result == CommandResult::NewPermutation)
        ShowInSelector(sel.Permutation, s.CurrentPermutation);
    if (result == CommandResult::NewCluster)
        ShowInSelector(sel.Cluster, s.CurrentCluster);
    if (result == CommandResult::NewHierarchy)
        ShowInSelector(sel.Hierarchy, s.CurrentHierarchy);
    if (result == CommandResult::NewNetwork)
        ShowInSelector(sel.Relations, s.CurrentNetwork);
    if (result == CommandResult::NewVectors && ListLength(s.VectorList) == vectorsBefore + 1)
        ShowInSelector(sel.Vector, s.CurrentVector);
    else if (result == CommandResult::NewVectors && sel.Vector != nullptr)
        FillVectorCombo(s, s.CurrentVector, *sel.Vector);
    if (result == CommandResult::NetworksRead && sel.Relations != nullptr) {
        if (ListLength(s.NetworkList) == sel.Relations->Items.size() + 1)
            ShowInSelector(sel.Relations, s.CurrentNetwork);
        else
            FillNetworkCombo(s, s.CurrentNetwork, *sel.Relations);
    }
    if (result == CommandResult::NetworksRead &&
        (s.CurrentPartition != partitionBefore || ListLength(s.VectorList) != vectorsBefore)) {
        if (sel.Clustering != nullptr)
            FillPartitionCombo(s, s.CurrentPartition, *sel.Clustering, true);
        if (sel.Vector != nullptr)
            FillVectorCombo(s, s.CurrentVector, *sel.Vector);
    }
}

// An object the line may name with 0 for none: null for 0, else the one
// its number maps to in the object's role, made current; false (the line
// fails, saying what is missing) when it maps to none.
bool NamedOrNone(MacroCall& c, const ObjectParam& o, clu1*& named) {
    named = nullptr;
    const std::int64_t number = c.arg(o.lineArg).whole;
    if (number == 0 ||
        (o.noneWhenArgZero >= 0 && c.arg(static_cast<std::size_t>(o.noneWhenArgZero)).whole == 0))
        return true;
    const bool permutation =
        o.object == CommandObject::Permutation || o.object == CommandObject::SecondPermutation;
    const MacroRole role = permutation                                  ? MacroRole::Permutation
                           : o.object == CommandObject::SecondPartition ? MacroRole::SecondPartition
                           : o.object == CommandObject::ThirdPartition  ? MacroRole::ThirdPartition
                                                                        : MacroRole::FirstPartition;
    const std::int64_t mapped = c.Resolve(role, number);
    if (mapped == 0) {
        c.ctx.FailureReason = c.missing;
        return false;
    }
    named = Numbered(permutation ? c.s.PermutationList : c.s.PartitionList, mapped);
    return true;
}

// The object of a variant the line's code word does not carry, or that
// names no object in memory.
bool LeftOut(const MacroCall& c, const ObjectParam& o) {
    return !o.carriedWhen.text.empty() && c.arg(o.lineArg).whole == 0;
}

// The object parameter of a variant that names the argument `at`, if any.
const ObjectParam* VariantObjectAt(const CommandDefinition& d, std::size_t at) {
    for (std::span<const ObjectParam> list : {d.objects, d.vectors, d.networks})
        for (const ObjectParam& o : list)
            if (!o.carriedWhen.text.empty() && o.lineArg == at)
                return &o;
    return nullptr;
}

// The line's arguments by the definition's grammar, for a definition whose
// row reads none: an object of a variant the code word does not carry is
// left out (an empty argument), one it carries is mapped and made current
// when it is in memory (0 when it is not: the run decides).
bool ReadVariantArguments(MacroCall& c, const CommandDefinition& d) {
    const std::vector<GrammarItem> grammar = ParseGrammar(d.grammar);
    for (std::size_t i = 0; i < grammar.size(); ++i) {
        MacroArg a;
        a.kind = grammar[i].kind;
        a.role = grammar[i].role;
        if (const ObjectParam* o = VariantObjectAt(d, i)) {
            if (CarriedOnLine(*o, c.code)) {
                a.text = ReadToken(c.line, c.cursor);
                a.whole = c.Resolve(a.role, LeadingWholeNumber(a.text));
            }
        } else if (!ReadLineArgument(c, grammar[i], a)) {
            return false;
        }
        c.args.push_back(std::move(a));
    }
    return true;
}

} // namespace

bool LineAsksNewNetwork(const MacroCall& c) {
    return LeadingWholeNumber(c.token2) != LeadingWholeNumber(c.arg(0).text);
}

bool RunDefinedLine(MacroCall& c, const CommandDefinition& d) {
    if (d.lineDoneInLargeEditions && LargeEdition)
        return true;
    if (HasVariantObject(d) && !ReadVariantArguments(c, d))
        return false;
    std::vector<clu1*> objects;
    for (const ObjectParam& o : d.objects) {
        if (o.noneWhenZero) {
            clu1* named = nullptr;
            if (!NamedOrNone(c, o, named))
                return false;
            objects.push_back(named);
            continue;
        }
        if (o.takenFromSelectors) {
            objects.push_back(ObjectOfSelectors(c, o));
            continue;
        }
        objects.push_back(LeftOut(c, o) ? nullptr : ObjectOfLine(c, o));
    }
    std::vector<vec*> vectors;
    for (const ObjectParam& o : d.vectors)
        vectors.push_back(o.takenFromSelectors ? VectorOfSelectors(c, o)
                          : LeftOut(c, o)      ? nullptr
                                               : VectorOfLine(c, o));
    std::vector<net1*> networks;
    for (const ObjectParam& o : d.networks)
        networks.push_back(LeftOut(c, o) ? nullptr : NetworkOfLine(c, o));
    std::vector<double> values;
    values.reserve(d.params.size());
    // A line that carries "N" for a size runs as it is.
    bool sized = false;
    for (const CommandParam& p : d.params) {
        const MacroArg& a = c.arg(p.lineArg);
        if (p.lineLetter != 0) {
            const std::string& word = p.lineLetterOfWord ? a.text : c.code;
            const std::size_t at = p.lineLetterOfWord ? 0 : p.lineLetterAt;
            const bool letter = word.size() > at && word[at] == p.lineLetter;
            values.push_back(letter != p.lineLetterSaysNo ? 1 : 0);
        } else if (p.offLine) {
            values.push_back(p.proposed);
        } else if (p.lineSizeOrElse != 0 && a.dimKind == 'N') {
            sized = true;
            values.push_back(static_cast<double>(
                c.s.CurrentNetwork != nullptr ? c.s.CurrentNetwork->dimen : p.lineSizeOrElse));
        } else if (IsReal(p.kind))
            values.push_back(a.real);
        else if (!p.lineWord.empty())
            values.push_back(UpperCase(a.text) == p.lineWord ? 1 : 0);
        else if (p.kind == ParamKind::YesNoByNumber)
            values.push_back(a.whole == 1 ? 1 : 0);
        else if (p.kind == ParamKind::YesNoByZero)
            values.push_back(a.whole == 0 ? 1 : 0);
        else if (p.kind == ParamKind::Flag || p.kind == ParamKind::YesNo)
            values.push_back(a.truth ? 1 : 0);
        else if (a.kind == ArgKind::Word)
            // A number the line may spell otherwise (lineAsks reads the rest).
            values.push_back(WholeLineValue(LeadingWholeNumber(a.text)));
        else
            values.push_back(WholeLineValue(a.whole));
    }
    const SizedParams sizedParams(c.s, d.params);
    if (d.lineRangesFirst) {
        if (const std::optional<std::string> refusal =
                FirstRefusal(c.s, sizedParams.Params(), values)) {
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
    if (d.lineReads != nullptr)
        if (const std::optional<std::string> refusal = d.lineReads(c.line, c.cursor, values)) {
            ShowWarning(c.s, *refusal);
            return false;
        }
    // The files as the line names them; "?" chooses one in the menu's dialog.
    std::vector<std::string> files;
    for (const FileParam& p : d.files) {
        files.push_back(p.lineRestUpToCount ? NameUpToCount(c.line, c.cursor)
                                            : c.arg(p.lineArg).text);
        if (!p.askedOnLine || files.back() != "?")
            continue;
        int filterLine = 1;
        std::optional<std::string> chosen = ChooseCommandFile(c.s, p, &filterLine);
        if (!chosen)
            return false;
        files.back() = *chosen;
        // The chosen filter line gives its parameter's value, as on the menu.
        if (!p.filterValues.empty())
            values[p.filterParam] = ValueOfFilter(p, filterLine);
    }
    if (d.asksWhenPlayed && c.s.MacroMode && !sized &&
        !(d.asks != nullptr ? d.asks(c.s, values, true)
                            : AskedAgain(c, d, sizedParams.Params(), values)))
        return false;
    if (d.asksDialogWhenPlayed && c.s.MacroMode && !sized && !AskedInDialog(c, d, values))
        return false;
    std::vector<std::string> texts;
    for (const TextParam& p : d.texts)
        texts.push_back(c.arg(p.lineArg).text);
    if (d.lineAsks != nullptr) {
        std::vector<std::string> tokens;
        for (const CommandParam& p : d.params)
            tokens.push_back(c.arg(p.lineArg).text);
        if (!d.lineAsks(c.s, values, tokens, texts))
            return false;
    }
    if (const std::optional<std::string> refusal =
            FirstRefusal(c.s, sizedParams.Params(), values)) {
        ShowWarning(c.s, *refusal);
        return false;
    }
    if (d.lineRefusal != nullptr)
        if (const std::optional<std::string> refusal = d.lineRefusal(c.s, values)) {
            if (!refusal->empty())
                ShowWarning(c.s, *refusal);
            return false;
        }
    for (std::size_t i = 0; i < d.texts.size(); ++i)
        if (d.texts[i].refuses != nullptr)
            if (const std::optional<std::string> refusal = d.texts[i].refuses(texts[i])) {
                ShowWarning(c.s, *refusal);
                return false;
            }
    const std::vector<double> asRead = values;
    if (d.newNetworkArg != 0)
        values.push_back(c.arg(d.newNetworkArg).truth ? 1 : 0);
    else if (d.newNetwork != NewNetworkChoice::None)
        values.push_back(LineAsksNewNetwork(c) ? 1 : 0);
    std::vector<std::string> selections;
    for (const SelectionParam& p : d.selections) {
        selections.push_back(c.arg(p.lineArg).text);
        if (p.reaskedWhenPlayed &&
            !ReaskSelection(c, selections.back(), std::string(p.caption), std::string(p.prompt)))
            return false;
    }
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const TextParam& p = d.texts[i];
        if (p.reaskedWhenPlayed && c.s.MacroMode &&
            !InputQueryValue(c.s, std::string(p.caption), std::string(p.prompt), texts[i]))
            return false;
    }
    CommandRun run{c.s,      *c.ctx.random, objects, selections, vectors, c.ctx.services.DrawWindow,
                   networks, files,         c.line,  texts,      c.code};
    std::vector<std::string> valuesAsRead;
    for (const CommandParam& p : d.params)
        valuesAsRead.push_back(p.lineArg < c.args.size() ? c.args[p.lineArg].text : std::string());
    run.valuesAsRead = valuesAsRead;
    if (d.startsProgram && c.ctx.services.LocatedProgram)
        run.programPath = c.ctx.services.LocatedProgram(*d.startsProgram);
    run.blockmodelingRun = &c.ctx.services.RunBlockModel;
    if (d.result == CommandResult::LayoutShownFirst)
        ShowDrawWindowFirst(c);
    const std::size_t vectorsBefore = ListLength(c.s.VectorList);
    const clu1* partitionBefore = c.s.CurrentPartition;
    const bool ran = d.run(run, values);
    if (d.result == CommandResult::AllObjectsRefilled)
        RefreshObjectLists(c.s, c.ctx.selectors);
    if (d.result == CommandResult::LayoutRedrawn && (ran || d.lineHoldsWhenFailed))
        ShowAndRedraw(c);
    if (ran) {
        // Only a file chosen in the dialog moves the folder and shows what
        // it made.
        for (std::size_t i = 0; i < d.files.size(); ++i)
            if (d.files[i].askedOnLine && c.arg(d.files[i].lineArg).text == "?") {
                KeepCommandFileFolders(c.s, d.files.subspan(i, 1), std::span(files).subspan(i, 1));
                ShowReadObject(c, d.result, vectorsBefore, partitionBefore);
            }
        return true;
    }
    if (!d.failedLineMessage.empty())
        DialogsOf(c.s).ShowMessage(std::string(d.failedLineMessage));
    if (!d.failedLineWarning.empty())
        ShowWarning(c.s, std::string(d.failedLineWarning));
    if (d.failedLineWarningFor != nullptr)
        ShowWarning(c.s, d.failedLineWarningFor(asRead));
    return d.lineHoldsWhenFailed;
}

} // namespace vanzo
